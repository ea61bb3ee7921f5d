// The behaviours written in the second script language live in their own image.
#pragma once

namespace SecondaryGame {
inline constexpr const char* kSecondaryScriptsImage = "SecondaryScripts";
inline constexpr const char* kSecondaryScriptsAssembly = "SecondaryScripts.dll";
}  // namespace SecondaryGame
