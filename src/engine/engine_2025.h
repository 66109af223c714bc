#pragma once

#include "engine/engine.h"

namespace zumar::engine {

// The engine of fiscal year 2025.
class TdmGerador25 : public MotorGerador {
public:
    TdmGerador25() : MotorGerador(2025) {}
};

} // namespace zumar::engine
