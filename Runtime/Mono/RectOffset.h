// Four edge widths of a GUI rectangle (a style's border, margin, padding and overflow).
#pragma once
#include <cstdint>

struct RectOffset {
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;
};
