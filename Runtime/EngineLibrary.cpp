/*
 * Ties this library's anchor to the script runtime's by calling it.
 */
#include "Runtime/EngineLibrary.h"
#include "Platform/ScriptRuntime/ScriptRuntimeLibrary.h"

int OrvexEngineAnchor() { return OrvexScriptAnchor() + 1; }
