// The store's upgrade view: a row of weapon entries on a grid inside a clipped, sideways draggable
// panel that keeps one entry centred, with arrows that step through them; and the entry the list
// clones per weapon (name, tier badge, icon, level, two stats, price, buy button).
#pragma once

class GameObject;
class UIPrefabBuild;

// The view under `parent`; null, logged, when a piece cannot be made.
GameObject* AddStoreUpgradeView(UIPrefabBuild& ui, GameObject& parent, int layer);
