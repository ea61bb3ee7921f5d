// The sprites demonstration, one level seen head-on: a ring sprite's mesh and its outline, both
// generated from the sprite's texture (the ring's hole found by hole detection), a row of the ring
// sprite drawn by sprite renderers through the sprite batch, each in its own tint, and a square
// polygon with two square holes filled by the tessellator.
#pragma once
#include <string>

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Vector2.h"

inline constexpr const char* kSpritesDemoScene = "SpritesDemo";

// The centres of the shapes' holes on the default 320x480 screen, in pixels from the top left.
Vector2f SpritesDemoPolygonHolePoint(int hole);
Vector2f SpritesDemoSpriteHolePoint();
Vector2f SpritesDemoOutlineHolePoint();

// The row of sprite renderers: their number, the centre of each one's ring and its tint.
inline constexpr int kSpritesDemoBatchedSprites = 3;
Vector2f SpritesDemoBatchedSpritePoint(int sprite);
ColorRGBAf SpritesDemoBatchedSpriteTint(int sprite);

// Writes the folder; false, logged, when it cannot be built.
bool RunSpritesDemoDataFolderBuild(const std::string& folder);
