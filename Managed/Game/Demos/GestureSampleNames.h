// The level names of the gesture samples: the menu the frame's back button returns to, and the
// sample scenes the data builder writes.
#pragma once

namespace Game::GestureSampleNames {

inline constexpr char kMenuScene[] = "GestureSampleMenu";

}  // namespace Game::GestureSampleNames
