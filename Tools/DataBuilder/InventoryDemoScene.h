// The example inventory's demonstration, one level on the interface toolkit: a hero's equipment
// row (weapon, shield, body, helmet) with the weapon and the helmet worn from the start, a storage
// grid of eight places below it, and the drag cursor that shows the carried item's icon. Items
// are dragged between the equipment and the storage with a finger; a place sounds a short high
// tone for a pick-up, a middle one for a put-down and a low one for a refusal.
#pragma once
#include <string>

#include "Runtime/Core/Math/Vector2.h"

inline constexpr const char* kInventoryDemoScene = "InventoryDemo";

// Screen points (pixels from the top left of a screen of `screen` pixels, the default 320 x 480
// one's as the event file's touches take them) of an equipment place (0 weapon, 1 shield, 2 body,
// 3 helmet) and of a storage place (row by row from the top left).
Vector2f InventoryDemoEquipmentPoint(int place, const Vector2f& screen = Vector2f(320, 480));
Vector2f InventoryDemoStoragePoint(int place, const Vector2f& screen = Vector2f(320, 480));

// Writes the folder; false, logged, when it cannot be built.
bool RunInventoryDemoDataFolderBuild(const std::string& folder);
