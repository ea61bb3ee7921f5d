// The display's notices that come and go: the floating reward score that rises from a fallen enemy
// in the world, and the tutorial pop-up that the tutorial's steps open under the display.
#pragma once

class GameObject;
class UIPrefabBuild;

// The prefabs' roots; null, logged, when one cannot be made. The score is drawn by the world's
// camera, on the default layer, through a panel of its own.
GameObject* AddFloatingScorePrefab(UIPrefabBuild& build, const char* name);
GameObject* AddTutorialPopupPrefab(UIPrefabBuild& build, const char* name);
