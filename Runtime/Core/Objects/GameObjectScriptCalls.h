// What the managed GameObject API's internal calls do between converting their arguments and
// their results: creating a game object, adding a component by class name or by managed class,
// and the start-up step of the script bindings. The callers turn the engine objects returned
// here into their managed objects.
#pragma once
#include "Runtime/Core/Objects/ObjectServices.h"

class Component;
class GameObject;

// An active game object with its Transform; named "New Game Object" when the name is null.
GameObject* CreateGameObjectForScript(const char* name);
// Null, with the reason as a log line, when the component cannot be added.
Component* AddComponentForScript(GameObject& gameObject, const char* className);
// Null without a message when `klass` is null (a type the script manager does not know).
Component* AddComponentWithTypeForScript(GameObject& gameObject, ScriptingClassPtr klass);
// Run when the root domain is set up. The engine's internal calls register themselves and are
// resolved by the domain's creation; this runs the modules' initialisers.
void InitializeScriptingBindings();
