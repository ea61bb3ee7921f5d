// Internal calls of the managed GeometryUtility.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Math/Plane.h"
#include "Runtime/Core/Math/AABBUtility.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingExceptions.h"

static_assert(sizeof(Plane) == 4 * sizeof(float), "a managed Plane is its normal and distance");

ORVEX_INTERNAL_CALL("OrvexEngine.GeometryUtility::INTERNAL_CALL_TestPlanesAABB", bool, (ScriptArray * planes, AABB* bounds)) {
    if (planes == nullptr) RaiseNullException("planes");
    const int32_t count = GetScriptingArraySize(planes);
    const Plane* first = count > 0 ? static_cast<const Plane*>(ScriptingArrayElementAddress(planes, 0, sizeof(Plane))) : nullptr;
    return TestPlanesAABB(first, count, *bounds);
}
