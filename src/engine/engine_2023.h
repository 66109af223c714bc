#pragma once

#include "engine/engine.h"

namespace zumar::engine {

// The engine of every fiscal year before 2024.
class TdmGerador : public MotorGerador {
public:
    TdmGerador() : MotorGerador(2023) {}
};

} // namespace zumar::engine
