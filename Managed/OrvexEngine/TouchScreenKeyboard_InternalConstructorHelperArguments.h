// The options the on-screen keyboard's constructor hands the engine, by reference.
#pragma once
#include <cstdint>

namespace OrvexEngine {

// The kind as given; the four flags are 0 or 1.
struct TouchScreenKeyboard_InternalConstructorHelperArguments {
    uint32_t keyboardType, autocorrection, multiline, secure, alert;
};

}  // namespace OrvexEngine
