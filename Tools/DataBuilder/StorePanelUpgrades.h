// The store's upgrade view: a row of weapon entries on a grid inside a clipped, sideways draggable
// panel that keeps one entry centred, with arrows that step through them; and the entry the list
// clones per weapon (name, tier badge, icon, level, two stats, price, buy button).
#pragma once
#include "Runtime/Core/Math/Vector2.h"

class GameObject;
class UIPrefabBuild;

// The view under `parent`; null, logged, when a piece cannot be made.
GameObject* AddStoreUpgradeView(UIPrefabBuild& ui, GameObject& parent, int layer);

// The list's first entry lies at the view's centre once the list is built, selected, so scaled by
// `kStoreSelectedEntryScale`; its buy button sits this far below the entry's centre at unit scale.
inline constexpr float kStoreSelectedEntryScale = 1.1f;
inline const Vector2f kStoreBuyButtonPlace(75, -110);
// The entry's name across its top.
inline const Vector2f kStoreEntryNamePlace(0, 120);
