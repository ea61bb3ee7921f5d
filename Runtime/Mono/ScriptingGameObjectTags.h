// A game object's tag as scripts read and write it, shared by the GameObject and Component calls.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

class GameObject;

// An unnamed tag raises "GameObject has undefined tag!".
ScriptRef<ScriptString> GameObjectTagForScript(GameObject& gameObject);
// An undefined name raises (or, without the raiser, leaves the tag as it is).
void SetGameObjectTagForScript(GameObject& gameObject, const ScriptString* tag);
