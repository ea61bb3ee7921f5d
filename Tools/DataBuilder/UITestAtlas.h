// The UI toolkit's test atlas: a 32 x 32 sheet of flat-coloured images for sprites of every kind,
// one with a border for slicing, one of two stripes for tiling and one with a transparent margin
// (padding), and the atlas records that name them.
#pragma once
#include "Runtime/Core/Math/ColorRGBA32.h"

class BuildObjects;
class Material;
class Texture2D;

namespace UIToolkit { class UIAtlas; }

constexpr int kUITestAtlasSize = 32;

// The images' colours; everything between them is transparent.
constexpr ColorRGBA32 kUITestAtlasRed(255, 0, 0, 255);
constexpr ColorRGBA32 kUITestAtlasFrameBorder(0, 0, 255, 255);
constexpr ColorRGBA32 kUITestAtlasFrameCentre(0, 255, 0, 255);
constexpr ColorRGBA32 kUITestAtlasStripeLeft(255, 255, 0, 255);
constexpr ColorRGBA32 kUITestAtlasStripeRight(255, 0, 255, 255);
constexpr ColorRGBA32 kUITestAtlasWhite(255, 255, 255, 255);

// "Red": 8 x 8; "Frame": 12 x 12 with a 4-pixel border; "Stripes": 8 x 8, its left half the
// first stripe colour; "Padded": 8 x 8 white, padded a quarter of its size left and right and an
// eighth at the top and the bottom. Pixel rectangles, y down from the top edge.
Texture2D* MakeUITestAtlasTexture(BuildObjects& objects);
// Gives the atlas the material, whose main texture becomes the sheet, and the four records.
void FillUITestAtlas(UIToolkit::UIAtlas& atlas, Material& material, Texture2D& sheet);
