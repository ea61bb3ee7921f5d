// The display's pause menu: the level's title, three objective rows mirroring the active
// objectives, the music and sound switches, and resume, restart and quit.
#pragma once

class BuildObjectTable;
class UIPrefabBuild;
struct ObjectiveRowClips;

// The menu filed under its layout resource; false when a piece cannot be made.
bool AddHudPauseMenu(UIPrefabBuild& build, const BuildObjectTable& table, const ObjectiveRowClips& rowClips);
