// The on-screen keyboard's kind, 0-7, handed to the platform keyboard unchanged.
#pragma once
#include <cstdint>

namespace OrvexEngine {

enum class KeyboardKind : int32_t {};

}  // namespace OrvexEngine
