// Searches by tag for scripts: game objects with a tag, the main camera, and script tag names.
#pragma once
#include <string>
#include <vector>

class Behaviour;
class GameObject;
class ScriptString;

// The first active game object with the tag, null when none; tag 0 is never found (the active
// tagged list holds only non-zero tags).
GameObject* FindGameObjectWithTag(int tag);
// Appends every active game object with the tag, in list order.
void FindGameObjectsWithTag(int tag, std::vector<GameObject*>& out);
// The enabled Camera component of the first "MainCamera" game object that has one, else null.
Behaviour* FindMainCamera();
// The tag of a script's tag name; an undefined name raises "Tag: %s is not defined!" into the
// calling script.
int ScriptStringToTag(const ScriptString* name);

// Raises the engine's exception into the calling script; the scripting bridge installs it when
// its library loads. Without it an undefined tag name is logged and answers -1.
using TagErrorRaiser = void (*)(const std::string& message);
void SetTagErrorRaiser(TagErrorRaiser raise);
