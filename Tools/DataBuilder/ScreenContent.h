// The screens' records and sets that the data builds beside their prefabs: the name generator's
// word lists, the store's weapon icons and the resolution selector's sets.
#pragma once

class BuildObjectTable;
class BuildObjects;
class BuildScripts;
struct GameUIKit;

// In level 0's shared assets from the group's path-ID base; false, logged, when a piece cannot be
// made.
bool AddScreenContent(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, const GameUIKit& kit);
