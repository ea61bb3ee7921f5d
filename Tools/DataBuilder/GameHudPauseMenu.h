// The display's pause menu: the level's title, three objective rows mirroring the active
// objectives, the music and sound switches, and resume, restart and quit.
#pragma once
#include "Runtime/Core/Math/Vector2.h"

class BuildObjectTable;
class UIPrefabBuild;
struct ObjectiveRowClips;
struct ScreenLayout;

// Where the menu's switches and buttons sit on it, whose root the display centres.
inline constexpr Vector2f kPauseMusicPlace(-150, -172);
inline constexpr Vector2f kPauseSoundPlace(150, -172);
inline constexpr Vector2f kPauseResumePlace(-240, -262);
inline constexpr Vector2f kPauseRestartPlace(0, -262);
inline constexpr Vector2f kPauseQuitPlace(240, -262);
// The centre of its objective row 0, 1 or 2, from the top.
inline constexpr Vector2f PauseRowPlace(int row) { return Vector2f(0, 148 - 116 * float(row)); }

// The menu filed under its layout resource; false when a piece cannot be made.
bool AddHudPauseMenu(UIPrefabBuild& build, const BuildObjectTable& table, const ScreenLayout& layout, const ObjectiveRowClips& rowClips);
