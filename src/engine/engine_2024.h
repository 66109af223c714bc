#pragma once

#include "engine/engine.h"

namespace zumar::engine {

// The engine of fiscal year 2024.
class TdmGerador24 : public MotorGerador {
public:
    TdmGerador24() : MotorGerador(2024) {}
};

} // namespace zumar::engine
