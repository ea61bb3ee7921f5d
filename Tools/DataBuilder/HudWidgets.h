// The head-up display's widget prefabs, which the display's behaviours clone or pool: the step slot
// and the unit-status icon, the counter pip, the wave marker, the objective toast, both kinds of
// enemy edge indicator, the radar's two blips, the floating reward score, the item selector's
// slot, and the tutorial pop-up. The battle scene finds them in the shared assets by name.
#pragma once

class BuildObjectTable;
class GameObject;
class UIPrefabBuild;
struct GameUIKit;

struct HudWidgetPrefabs {
    GameObject* stepSlot = nullptr;
    GameObject* unitStatusIcon = nullptr;
    GameObject* counterPip = nullptr;
    GameObject* waveMarker = nullptr;
    GameObject* objectiveToast = nullptr;
    GameObject* basicIndicator = nullptr;
    GameObject* alertIndicator = nullptr;
    GameObject* blip = nullptr;
    GameObject* taggedBlip = nullptr;
    GameObject* floatingScore = nullptr;
    GameObject* itemSlot = nullptr;
    GameObject* tutorialPopup = nullptr;
};

// Makes every widget prefab with the build (in the shared assets, from kHudWidgetsPathID on);
// false, logged, when one cannot be made.
bool AddHudWidgets(UIPrefabBuild& build);

// The widget prefabs and the interface kit that the screens' content placed in level 0's shared
// assets; false, logged, when one is missing.
bool FindHudWidgets(const BuildObjectTable& table, HudWidgetPrefabs& found);
bool FindGameUIKit(const BuildObjectTable& table, GameUIKit& kit);
