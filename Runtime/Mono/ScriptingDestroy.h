// Destroying objects from scripts: at once, or through the delayed-call manager at the first
// fixed-step or after-update pass once the delay has passed.
#pragma once

class GameObject;
class Object;

// Refused (with an error) while the world is not playing. With a delay of 0 or less the object's
// behaviours (a game object's and its direct children's) are disabled at once. Both refuse (with an
// error) the engine's game managers (ScriptingManagerGuard.h).
void ScriptingDestroy(Object* object, float delay);
void ScriptingDestroyImmediate(Object* object);
// SetEnabled(false) on every Behaviour of the game object, in component order.
void DisableBehavioursOfGameObject(GameObject& gameObject);
