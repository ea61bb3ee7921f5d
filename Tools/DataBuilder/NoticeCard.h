// The card on which the map and the store show the progress manager's notices: a button-like card
// across the screen's middle, hidden until a notice comes, put away by a tap.
#pragma once
#include "Runtime/Core/Math/Vector3.h"

class GameObject;
class UIPrefabBuild;

// The notice's own panel under `parent` at `place`, its widgets drawn from `depth` on; null, logged,
// when a widget cannot be made.
GameObject* AddNoticeCard(UIPrefabBuild& ui, GameObject& parent, int depth, const Vector3f& place);
