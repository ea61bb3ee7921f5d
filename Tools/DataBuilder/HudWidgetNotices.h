// The display's notices that come and go: the floating reward score that rises from a fallen enemy
// in the world, and the tutorial pop-up that the tutorial's steps open under the display.
#pragma once
#include "Runtime/Core/Math/Vector2.h"

class GameObject;
class UIPrefabBuild;

// The prefabs' roots; null, logged, when one cannot be made. The score is drawn by the world's
// camera, on the default layer, through a panel of its own.
GameObject* AddFloatingScorePrefab(UIPrefabBuild& build, const char* name);
GameObject* AddTutorialPopupPrefab(UIPrefabBuild& build, const char* name);

// Where the pop-up's card and text stand in the display's panels: above the vehicle, clear of the
// battle round it.
inline const Vector2f kTutorialPopupPlace(0.0f, 200.0f);
