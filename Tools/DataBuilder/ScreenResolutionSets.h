// The sets a resolution selector chooses among: under each screen-size folder, an atlas and a
// font that stand for the kit's own, so that a scene's reference atlas and font take them as
// their replacements.
#pragma once

class BuildObjectTable;
class UIPrefabBuild;

// Files the small, medium and large sets; false, logged, when one cannot be made.
bool AddResolutionSets(UIPrefabBuild& ui, const BuildObjectTable& table);
