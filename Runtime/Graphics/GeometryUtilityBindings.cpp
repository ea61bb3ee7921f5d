// Internal calls of the managed GeometryUtility.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Plane.h"
#include "Runtime/Core/Math/AABBUtility.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingExceptions.h"

#include <cmath>

static_assert(sizeof(Plane) == 4 * sizeof(float), "a managed Plane is its normal and distance");

namespace { namespace ORVEX_FILE_ID {

constexpr int32_t kFrustumPlaneCount = 6;

// Refuses what is not an array of planes, so no read or write leaves the array.
void CheckPlanes(ScriptArray* planes) {
    if (planes == nullptr) RaiseNullException("planes");
    if (planes->GetElementSize() != sizeof(Plane)) RaiseArgumentException("The array does not hold planes");
}

// A row sum of no normal (a matrix left at zero, say) stays as it is: the sign of its distance
// alone then tells whether all of space or none lies inside, where 0 / 0 gave no number.
Plane NormalizedPlane(float a, float b, float c, float d) {
    const float length = std::sqrt(a * a + b * b + c * c);
    if (length == 0) return Plane(Vector3f(a, b, c), d);
    return Plane(Vector3f(a / length, b / length, c / length), d / length);
}

}}  // namespace ::ORVEX_FILE_ID

// Left, right, bottom, top, near, far: row 3 plus or minus rows 0, 1 and 2, normalised.
ORVEX_INTERNAL_CALL("OrvexEngine.GeometryUtility::INTERNAL_CALL_Internal_ExtractPlanes", void, (ScriptArray * planes, Matrix4x4f* m)) {
    ORVEX_FILE_ID::CheckPlanes(planes);
    if (GetScriptingArraySize(planes) < ORVEX_FILE_ID::kFrustumPlaneCount)
        RaiseIndexOutOfRangeException("Six planes are needed (given %d)", GetScriptingArraySize(planes));
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            const float sign = side == 0 ? 1.0f : -1.0f;
            auto element = [&](int column) { return m->Get(3, column) + sign * m->Get(axis, column); };
            *static_cast<Plane*>(ScriptingArrayElementAddress(planes, axis * 2 + side, sizeof(Plane))) =
                ORVEX_FILE_ID::NormalizedPlane(element(0), element(1), element(2), element(3));
        }
}

// Every plane of the array is tested, however many there are.
ORVEX_INTERNAL_CALL("OrvexEngine.GeometryUtility::INTERNAL_CALL_TestPlanesAABB", bool, (ScriptArray * planes, AABB* bounds)) {
    ORVEX_FILE_ID::CheckPlanes(planes);
    const int32_t count = GetScriptingArraySize(planes);
    const Plane* first = count > 0 ? static_cast<const Plane*>(ScriptingArrayElementAddress(planes, 0, sizeof(Plane))) : nullptr;
    return IntersectAABBPlaneBounds(*bounds, first, count);
}
