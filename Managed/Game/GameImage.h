// The image of the game's own scripts, named as its assembly.
#pragma once

namespace Game {

inline constexpr const char* kGameImage = "Game";
inline constexpr const char* kGameAssembly = "Game.dll";

}  // namespace Game
