// The sprites demonstration, one level seen head-on: a ring sprite's mesh and its outline, both
// generated from the sprite's texture (the ring's hole found by hole detection), and a square
// polygon with two square holes filled by the tessellator.
#pragma once
#include <string>

#include "Runtime/Core/Math/Vector2.h"

inline constexpr const char* kSpritesDemoScene = "SpritesDemo";

// The centres of the shapes' holes on the default 320x480 screen, in pixels from the top left.
Vector2f SpritesDemoPolygonHolePoint(int hole);
Vector2f SpritesDemoSpriteHolePoint();
Vector2f SpritesDemoOutlineHolePoint();

// Writes the folder; false, logged, when it cannot be built.
bool RunSpritesDemoDataFolderBuild(const std::string& folder);
