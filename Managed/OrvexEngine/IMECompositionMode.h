// The input method's composition mode, kept by the input manager as the script gives it.
#pragma once
#include <cstdint>

namespace OrvexEngine {

enum class IMECompositionMode : int32_t { On = 1, Off = 2 };

}  // namespace OrvexEngine
