// Running an arrived remote call on the scripts of a view's game object: the first script, in
// component order, whose class has the method with the RPC attribute and whose call succeeds.
#pragma once
#include <string>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include "Runtime/Network/NetworkCallArguments.h"

namespace NetKit {
class BitStream;
}
class GameObject;
class MonoBehaviour;
class NetworkView;
class ScriptArray;
class ScriptMethod;
struct NetworkMessageInfo;
struct ScriptingMethod;

// Invokes a method of the behaviour's instance with arguments of the caller's making (values by
// address, objects as themselves); an exception is logged with the script as context and answers
// false.
bool InvokeScriptMethod(MonoBehaviour& behaviour, const ScriptingMethod& method, void** arguments, ScriptRef<ScriptObject>* result);

// The argument type of a declared parameter; unsupported for anything a call cannot carry.
CallArgumentType CallArgumentTypeOf(const ScriptMethod& method, int parameter);

// Writes a script's arguments by their classes; false, with why, at the first one a call cannot
// carry whole.
bool WriteCallArguments(NetKit::BitStream& stream, ScriptArray* arguments, std::string& refusal);

// Decodes the arguments from the stream's position and invokes the method on the behaviour's
// instance; a returned enumerator runs as its coroutine. False on a mismatch or an exception;
// the mismatch is logged against the context object.
bool InvokeCallOnScript(MonoBehaviour& behaviour, const ScriptingMethod& method, NetKit::BitStream& stream, const NetworkMessageInfo& info,
                        int contextID);

// True when a script took the call.
bool InvokeCallOnGameObject(GameObject& gameObject, const std::string& name, NetKit::BitStream& stream, const NetworkMessageInfo& info,
                            NetworkView& view);
