// Rectangle helpers shared by cameras, the render manager and the render loops.
#pragma once
#include "Runtime/Core/Math/Rect.h"

struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
};

// Rounded half up toward +infinity (negative values too); no number gives 0, and values past the
// int range its nearest end.
int RoundHalfUp(float value);
// x and y rounded half up (negative values too); width and height from the rounded far edges.
RectInt RoundRectToInt(const Rectf& rect);
// Flips a window rectangle for a device that draws upside down into the back buffer.
RectInt FlipRectForDevice(const RectInt& rect);
