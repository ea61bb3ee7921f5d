// The title menu's data folder that orvex-title-data writes and the whole-player runs play: the
// scenes the title leaves for, the arrival objects that name themselves in the log, and where the
// play button shows on the default screen.
#pragma once

namespace TitleMenuData {

inline constexpr char kTitleScene[] = "Title";
// The scene the title's changer is aimed at; the first-play scene is the game's sector map.
inline constexpr char kTargetScene[] = "Hangar";
// The objects carrying the loaded listener in the target and the first-play scene.
inline constexpr char kTargetArrival[] = "HangarArrival";
inline constexpr char kFirstPlayArrival[] = "FirstPlayArrival";
// The play button lies straight ahead of the menu camera, at the centre of the 320x480 screen.
inline constexpr int kPlayButtonX = 160;
inline constexpr int kPlayButtonY = 240;

}  // namespace TitleMenuData
