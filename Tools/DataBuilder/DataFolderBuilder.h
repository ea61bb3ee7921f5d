// Builds a player's data folder from engine objects made in code. So far it holds the global
// managers file "mainData" with the managers this builder makes (the build settings), each at
// the path ID of its manager slot + 1.
#pragma once
#include <string>

// Creates `folder` (its parent must exist) when missing; false, logged, when it or a file
// cannot be written.
bool BuildDataFolder(const std::string& folder);
