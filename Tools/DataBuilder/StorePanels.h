// The store's layout resources on the interface layer, where the sector map's interface camera
// picks: the store screen (its tab bar, three views, four sliding panels, the turning display with
// the weapon showroom, its camera, the upgrade list and the loadout row) with the prefabs it
// clones, and the backdrop the sector map hands it as its host.
#pragma once

class BuildObjectTable;
class UIPrefabBuild;
struct ScreenLayout;

// The store laid out for `layout`, filed under its folders; false, logged, when a piece cannot be made.
bool AddStorePanels(UIPrefabBuild& ui, const BuildObjectTable& table, const ScreenLayout& layout);
