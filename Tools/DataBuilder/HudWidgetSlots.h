// The display's timed slots: the step slot of the step bar and the unit-status icon of the unit
// row, each an icon in its idle look over a dim overlay, with a round countdown fill on top.
#pragma once

class GameObject;
class UIPrefabBuild;

// The prefabs' roots, on the display's layer; null, logged, when one cannot be made.
GameObject* AddStepSlotPrefab(UIPrefabBuild& build, const char* name);
GameObject* AddUnitStatusIconPrefab(UIPrefabBuild& build, const char* name);
