// Shared float constants of the maths code.
#pragma once

inline constexpr float kPI = 3.1415927f;
inline constexpr float kTwoPI = 6.2831855f;
inline constexpr float kHalfPI = 1.5707964f;
