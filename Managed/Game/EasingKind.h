// The easing functions of the game's own interpolation library, by number.
#pragma once
#include <cstdint>

namespace Game {

enum class EasingKind : int32_t {
    Linear, QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut, CubicInOut, QuartIn, QuartOut, QuartInOut, QuintIn, QuintOut,
    QuintInOut, SineIn, SineOut, SineInOut, ExpoIn, ExpoOut, ExpoInOut, CircIn, CircOut, CircInOut,
};
inline constexpr int32_t kEasingKindCount = 22;

}  // namespace Game
