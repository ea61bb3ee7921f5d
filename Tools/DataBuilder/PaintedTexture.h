// A square RGBA texture the builder paints pixel by pixel, bilinear, clamped or repeating.
#pragma once
#include <cstdint>
#include <functional>

class BuildObjects;
class Texture2D;

// Writes the four bytes of the pixel at column x, row y.
using TexturePainter = std::function<void(int x, int y, uint8_t* rgba)>;

// Null, logged, when it cannot be made.
Texture2D* MakePaintedTexture(BuildObjects& objects, const char* name, int size, bool repeat, const TexturePainter& paint);
