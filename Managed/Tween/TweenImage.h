// The tween library's classes live in the image of the game's own scripts, named as its assembly;
// the game's code builds on the library and takes the name from here.
#pragma once

namespace Tween {

inline constexpr const char* kTweenImage = "Game";

}  // namespace Tween
