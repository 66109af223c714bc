#pragma once

#include "engine/engine.h"

namespace zumar::engine {

// The engine of fiscal years from 2026 on.
class TdmGerador26 : public MotorGerador {
public:
    TdmGerador26() : MotorGerador(2026) {}
};

} // namespace zumar::engine
