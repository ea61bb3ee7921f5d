// What the text generator does with a text that does not fit its box.
#pragma once
#include <cstdint>

namespace OrvexEngine {

enum class TextWrapMode : int32_t { WrapAndClip = 0, Overflow = 1, ShrinkToFit = 2, GrowToFit = 3, BestFit = 4 };

}  // namespace OrvexEngine
