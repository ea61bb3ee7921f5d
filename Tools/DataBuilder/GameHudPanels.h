// The head-up display's panel prefabs for a screen layout, filed under its folders, where the display
// loads them: the notice, the pause menu, the level-complete panel (with the objective row prefab
// its list clones), the level-failed panel, the pause menu's confirmation prompt and the hint
// pop-up. The panels wait hidden until the display shows them.
#pragma once
#include "Runtime/Core/Math/Vector2.h"

class BuildObjectTable;
class UIPrefabBuild;
struct ScreenLayout;

// Where the level-failed panel's map button sits on the panel, whose root the display centres.
inline constexpr Vector2f kRetryPanelMapPlace(130, -70);
// Where the pause menu's confirmation prompt places its two answers.
inline constexpr Vector2f kPromptYesPlace(-120, -60);
inline constexpr Vector2f kPromptNoPlace(120, -60);
// The notice's card, centred on the display.
inline constexpr Vector2f kNoticeCardSize(640, 96);

// False, logged, when a panel cannot be made.
bool AddGameHudPanels(UIPrefabBuild& build, const BuildObjectTable& table, const ScreenLayout& layout);
