// Managed handles of native engine objects that are no engine objects themselves (downloads,
// asynchronous operations): the native address sits in the handle's first pointer field.
#pragma once

class ScriptObject;

// The address of that field; null for a null handle or a class without one.
char* ScriptingNativeHandleField(ScriptObject* handle);
// The native address, null when there is none.
void* GetScriptingNativeHandle(ScriptObject* handle);
// Stores a new address and answers the old one.
void* ExchangeScriptingNativeHandle(ScriptObject* handle, void* replacement);
