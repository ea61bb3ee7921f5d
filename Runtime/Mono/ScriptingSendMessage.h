// Calling a method by name on every script behaviour of a game object (SendMessage), of its
// children (BroadcastMessage) or of its parents (SendMessageUpwards), with one optional argument.
// A called method that returns an enumerator becomes a coroutine. Each answers whether any
// behaviour had the method.
#pragma once

class GameObject;
class ScriptObject;

// An inactive game object has no receivers; disabled behaviours receive the call.
bool SendMessageToBehaviours(GameObject& gameObject, const char* methodName, ScriptObject* argument);
// The game object, then each child's subtree in child order.
bool BroadcastMessageToBehaviours(GameObject& gameObject, const char* methodName, ScriptObject* argument);
// The game object, then each parent up to the root.
bool SendMessageUpwardsToBehaviours(GameObject& gameObject, const char* methodName, ScriptObject* argument);
