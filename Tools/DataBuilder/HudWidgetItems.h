// The in-level item selector's slot: an unselected and a selected look, each a frame that holds
// its own copy of the item's preview, and a highlight the slot switches off at its start.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

class GameObject;
class UIPrefabBuild;
namespace Game { class UI_Gameplay_ItemSlot; }

// The slot's side, in the display's pixels.
inline constexpr float kItemSlotSize = 40.0f;

// The slot on `object`; null, logged, when it cannot be made.
ScriptRef<Game::UI_Gameplay_ItemSlot> AddItemSlot(UIPrefabBuild& build, GameObject& object);
