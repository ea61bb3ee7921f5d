// The display's level-complete panel: the planet's title band and the currency, the list of the
// objectives completed (rows of the row prefab), the tally, and the quit, retry and continue
// buttons, the last shown at the end of the reveal.
#pragma once
#include "Runtime/Core/Math/Vector2.h"

class BuildObjectTable;
class GameObject;
class UIPrefabBuild;
struct ScreenLayout;

// The panel filed under its layout resource, its list cloning `rowPrefab`; false when a piece
// cannot be made.
bool AddHudLevelComplete(UIPrefabBuild& build, const BuildObjectTable& table, const ScreenLayout& layout, GameObject& rowPrefab);

// Where the continue button, the quit button, which leaves for the map, and the retry button sit
// on the panel's root, in the interface's pixels.
inline constexpr Vector2f kLevelCompleteContinuePlace(240, -270);
inline constexpr Vector2f kLevelCompleteMapPlace(-360, -270);
inline constexpr Vector2f kLevelCompleteRetryPlace(-120, -270);
