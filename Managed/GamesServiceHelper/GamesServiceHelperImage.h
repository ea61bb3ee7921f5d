// The image of the games-service helper module: its own copy of the main-thread dispatcher.
#pragma once

namespace GamesServiceHelper {
inline constexpr const char* kGamesServiceHelperImage = "GamesServiceHelper";
inline constexpr const char* kGamesServiceHelperAssembly = "GamesServiceHelper.dll";
}  // namespace GamesServiceHelper
