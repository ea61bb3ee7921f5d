// The image of the first-pass game script module: the libraries the game is built on (gestures,
// constraints, noise, debug aids) and the service bindings.
#pragma once

namespace Plugins {
inline constexpr const char* kPluginsImage = "Game-firstpass";
inline constexpr const char* kPluginsAssembly = "Game-firstpass.dll";
}  // namespace Plugins
