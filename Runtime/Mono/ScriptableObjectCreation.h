// Creating scriptable objects (script behaviours without a game object whose script derives from
// ScriptableObject) from a managed type, or for an object that managed code made with `new`.
#pragma once

class ScriptObject;

// The new object's managed instance, or null when the type has no managed class.
ScriptObject* CreateScriptableObjectFromType(ScriptObject* type);
// From the managed ScriptableObject constructor: an object the engine did not make gets its
// engine object (with a warning) and adopts the managed one.
void CreateScriptableObjectFromConstructor(ScriptObject* object);
