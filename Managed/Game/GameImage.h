// The image of the game's own scripts, named as its assembly: the one the tween library below the
// game lives in.
#pragma once
#include "Managed/Tween/TweenImage.h"

namespace Game {

inline constexpr const char* kGameImage = Tween::kTweenImage;
inline constexpr const char* kGameAssembly = "Game.dll";

}  // namespace Game
