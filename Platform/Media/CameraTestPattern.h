// What the cameras show: four quadrants in 32-bit BGRA, rows top-down as a camera gives them.
// Top left red, top right green, bottom left blue, bottom right white, all opaque.
#pragma once
#include <cstdint>

void FillCameraTestPattern(uint8_t* bgra, int width, int height, int rowBytes);
