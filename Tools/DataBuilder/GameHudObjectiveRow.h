// One row of the display's objective lists: the level-complete panel's list clones the row prefab,
// and the pause menu's summary holds three rows of the same make.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

class AnimationClip;
class GameObject;
class UIPrefabBuild;
namespace Game { class UI_Gameplay_ObjectiveElement; }

// The clips every row plays: the show clip ends by marking the row ready, the complete clip by
// announcing that the row is done, and the hide clip folds it away.
struct ObjectiveRowClips {
    AnimationClip* show = nullptr;
    AnimationClip* complete = nullptr;
    AnimationClip* hide = nullptr;
};
// Null members when a clip cannot be made.
ObjectiveRowClips MakeObjectiveRowClips(UIPrefabBuild& build);

// Makes `row` an objective row (its widgets from `depth` on), asking for its objective to be
// completed when tapped; null when a piece cannot be made.
ScriptRef<Game::UI_Gameplay_ObjectiveElement> AddObjectiveRow(UIPrefabBuild& build, GameObject& row, const ObjectiveRowClips& clips,
                                                              int depth);
// The row prefab on the display's layer, under this name; null when it cannot be made.
inline constexpr char kHudObjectiveRowPrefab[] = "HUD_ObjectiveRow";
GameObject* AddObjectiveRowPrefab(UIPrefabBuild& build, const ObjectiveRowClips& clips, int depth);
