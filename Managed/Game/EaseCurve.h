// The curves an Easer evaluates, by number.
#pragma once
#include <cstdint>

namespace Game {

enum class EaseCurve : int32_t {
    BounceOut, SineIn, SineInOut, ExpoInOut, CircInOut, QuadInOut, QuadIn, QuadOut, CubicInOut, QuartInOut, QuintIn, QuintOut,
    QuintInOut, BackIn, BackOut, BackInOut, Spring, AngleLerp, Linear,
};
inline constexpr int32_t kEaseCurveCount = 19;

}  // namespace Game
