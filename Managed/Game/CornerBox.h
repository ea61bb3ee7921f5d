// A box that knows its eight corners, kept by the mesh deformation kit's components.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace Game {

class CornerBox final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(CornerBox);
public:
    using Vector3 = OrvexEngine::Vector3;
    static constexpr int32_t kCornerCount = 8;

    // A cache of the corners computed from center, min and max. Writing those fields directly
    // leaves it unchanged until UpdateCorners runs.
    ScriptRef<ScriptArrayOf<Vector3>> corners;
    Vector3 center;
    Vector3 min;
    Vector3 max;
    float extentLength;

    void ctor();
    void SetSize(Vector3 size);
    Vector3 get_Size();
    float get_ExtentLength();
    Vector3 GetCorner(int32_t index);
    static Vector3 CornerOf(Vector3 boxCenter, Vector3 halfSize, int32_t index);
    void UpdateCorners();
    Vector3 CornerAt(int32_t index);
    // The stored corner lasts until the next UpdateCorners or SetSize, which rewrite the whole
    // array; min, max and GetCorner do not take it into account.
    void SetCornerAt(int32_t index, Vector3 corner);
    ScriptRef<ScriptString> ToString() override;
};

}  // namespace Game
