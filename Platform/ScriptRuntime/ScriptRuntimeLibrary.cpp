#include "Platform/ScriptRuntime/ScriptRuntimeLibrary.h"

int OrvexScriptAnchor() { return 1; }
