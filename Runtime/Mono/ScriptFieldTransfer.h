// The script fields of a script component's managed instance, after the component's own fields:
// one cached command list per script class and transfer kind, run over the instance. Nothing
// happens without an instance.
#pragma once

class BinaryReadTransfer;
class BinaryWriteTransfer;
class ReferenceRemapTransfer;
class ScriptClass;
class ScriptObject;
class TypeTreeTransfer;
struct MonoScriptCache;

void TransferScriptFields(BinaryWriteTransfer& transfer, ScriptObject* instance, ScriptClass* klass, MonoScriptCache* cache);
void TransferScriptFields(BinaryReadTransfer& transfer, ScriptObject* instance, ScriptClass* klass, MonoScriptCache* cache);
void TransferScriptFields(ReferenceRemapTransfer& transfer, ScriptObject* instance, ScriptClass* klass, MonoScriptCache* cache);
void TransferScriptFields(TypeTreeTransfer& transfer, ScriptObject* instance, ScriptClass* klass, MonoScriptCache* cache);
