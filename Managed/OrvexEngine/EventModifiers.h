// The modifier bits of a GUI event; key descriptions set the first four and the function-key bit.
#pragma once
#include <cstdint>

namespace OrvexEngine {

enum class EventModifiers : int32_t {
    Modifier1 = 1,
    Modifier2 = 2,
    Modifier4 = 4,
    Modifier8 = 8,
    Modifier16 = 16,
    Modifier32 = 32,
    FunctionKey = 64,
};

}  // namespace OrvexEngine
