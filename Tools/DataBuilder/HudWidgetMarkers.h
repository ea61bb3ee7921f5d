// The display's enemy markers: the plain and the alert edge indicators that the edge indicator
// manager pools, and the radar's plain blip and the tagged blip that flips through its frames.
#pragma once

class GameObject;
class UIPrefabBuild;

// The prefabs' roots, on the display's layer; null, logged, when one cannot be made.
GameObject* AddBasicIndicatorPrefab(UIPrefabBuild& build, const char* name);
GameObject* AddAlertIndicatorPrefab(UIPrefabBuild& build, const char* name);
GameObject* AddBlipPrefab(UIPrefabBuild& build, const char* name);
GameObject* AddTaggedBlipPrefab(UIPrefabBuild& build, const char* name);
