// What the touch pick readouts share: the object under a screen point and where its name goes.
#pragma once
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine { class GameObject; class TextMesh; }

namespace SecondaryGame {

// The object whose collider the main camera's ray through the point hits first, else none.
ScriptRef<OrvexEngine::GameObject> PickObjectAt(OrvexEngine::Vector2 screenPosition);
// Into the text mesh as text when there is one, else to the log.
void ShowPickMessage(const ScriptRef<OrvexEngine::TextMesh>& readout, const ScriptRef<ScriptObject>& message);
// The picked object's name, or the miss text.
void ShowPickAt(const ScriptRef<OrvexEngine::TextMesh>& readout, OrvexEngine::Vector2 screenPosition);

}  // namespace SecondaryGame
