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

// The options value of a script's send: whether a send that finds no receiver is an error.
enum SendMessageOptions { kSendMessageRequireReceiver = 0, kSendMessageDontRequireReceiver = 1 };

// Logs the error of a send (named by `call`) that found no receiver although its options require one.
void ReportMissingReceiver(const char* call, GameObject& gameObject, const char* methodName, bool found, int options);
