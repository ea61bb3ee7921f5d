// The store's icon of each sold weapon at each of its tiers: the weapon's mark, with one lit pip
// a tier below it, as the small prefab the upgrade list puts in an entry.
#pragma once

class BuildObjectTable;
class UIPrefabBuild;

// Files every icon under its resource path; false, logged, when one cannot be made.
bool AddWeaponIcons(UIPrefabBuild& ui, const BuildObjectTable& table);
