// The managed GUI style registers its class for the unused-asset collection's scan.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Objects/UnusedAssetCollection.h"

ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::RegisterObjectForAssetGarbageCollection", void, (ScriptObject* self)) {
    RegisterObjectForAssetGarbageCollection(self);
}
