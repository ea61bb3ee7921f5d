// The display's level-complete panel: the planet's title band and the currency, the list of the
// objectives completed (rows of the row prefab), the tally, and the quit, retry and continue
// buttons, the last shown at the end of the reveal.
#pragma once

class BuildObjectTable;
class GameObject;
class UIPrefabBuild;

// The panel filed under its layout resource, its list cloning `rowPrefab`; false when a piece
// cannot be made.
bool AddHudLevelComplete(UIPrefabBuild& build, const BuildObjectTable& table, GameObject& rowPrefab);
