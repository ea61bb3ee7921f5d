/*
 * Gives the linker one symbol whose value also pulls in the script runtime's anchor.
 */
#include "Managed/ManagedLibrary.h"
#include "Platform/ScriptRuntime/ScriptRuntimeLibrary.h"

int OrvexManagedAnchor() { return OrvexScriptAnchor() + 2; }
