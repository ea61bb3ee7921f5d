// The engine refuses to repeat a call more often than every 0.00001 s: a period set at or below
// the least one here (or of no number) repeats at that least period, once a frame.
#pragma once

namespace Game {

inline constexpr float kLeastRepeatInterval = 0.0001f;

inline float RepeatableInterval(float seconds) { return seconds > kLeastRepeatInterval ? seconds : kLeastRepeatInterval; }

}  // namespace Game
