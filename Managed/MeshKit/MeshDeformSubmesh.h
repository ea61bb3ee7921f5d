// One sub-mesh of a source mesh that a layer copies: the source's indices for it and the layer's
// output indices, filled copy by copy through a write cursor.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace MeshKit {

class MeshDeformSubmesh final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformSubmesh);
public:
    ScriptRef<ScriptArrayOf<int32_t>> sourceTriangles;
    ScriptRef<ScriptArrayOf<int32_t>> triangles;
    int32_t filled;

    // The source's indices, each raised by `raise`, at the cursor; the cursor moves past them.
    void Append(int32_t raise);

    using Records = ScriptRef<System::List<ScriptRef<MeshDeformSubmesh>>>;
    // Sub-mesh `submesh` counted through the start, middle and end pieces' records, a piece whose
    // switch is off passed over; null past the end's.
    static ScriptRef<ScriptArrayOf<int32_t>> PieceTriangles(const Records& start, bool useStart, const Records& middle, bool useMiddle,
                                                            const Records& end, int32_t submesh);
};

}  // namespace MeshKit
