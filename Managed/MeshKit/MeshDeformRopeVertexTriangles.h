// The triangles whose face normals make up one vertex's normal in the rope's bent mesh.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace MeshKit {

class MeshDeformRopeVertexTriangles final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformRopeVertexTriangles);
public:
    ScriptRef<ScriptArrayOf<int32_t>> triangles;
};

}  // namespace MeshKit
