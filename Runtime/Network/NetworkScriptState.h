// The state of a view observed by a script: the script writes and reads it itself in its
// "OnSerializeNetworkView", through a managed BitStream over the packer that lives for the call.
#pragma once

class MonoBehaviour;
class ScriptObject;
class StatePacker;
struct NetworkMessageInfo;

// Calls the script's "OnSerializeNetworkView" when its game object is active and the class has
// one; nothing otherwise.
void SerializeScriptState(MonoBehaviour& behaviour, StatePacker& packer, const NetworkMessageInfo& info);

// The packer a managed BitStream stands for; null outside its call.
StatePacker* GetBitStreamPacker(ScriptObject* stream);
