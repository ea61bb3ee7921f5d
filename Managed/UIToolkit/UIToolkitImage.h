// The UI toolkit's classes live in the image of the game's own scripts, named as its assembly.
#pragma once

namespace UIToolkit {

inline constexpr const char* kUIToolkitImage = "Game";
inline constexpr const char* kUIToolkitAssembly = "Game.dll";

}  // namespace UIToolkit
