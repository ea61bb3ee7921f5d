// The store's loadout view: the view that announces its opening and closing, and the row of weapon
// slots it builds then, under a backing scaled to the row's width, from the two slot prefabs (a
// weapon slot whose holder plays a clip as a weapon goes in or comes out, and the unlock slot that
// shows and buys the next slot's price).
#pragma once
#include "Runtime/Core/Math/Vector2.h"

class GameObject;
class UIPrefabBuild;
namespace Game { class StoreView_Loadout; }
template <class T> class ScriptRef;

// The view under `parent`; null, logged, when a piece cannot be made.
ScriptRef<Game::StoreView_Loadout> AddStoreLoadoutView(UIPrefabBuild& ui, GameObject& parent, int layer);

// Where in the view, once the row of `slots` slots is laid out, the model in weapon slot `slot`
// shows, and a point of that slot's frame below the model.
Vector2f StoreLoadoutModelPlace(int slot, int slots);
Vector2f StoreLoadoutSlotFramePlace(int slot, int slots);
