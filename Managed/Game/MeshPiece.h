// One piece of a mesh merge: a sub-mesh of a source mesh and where it sits in the merged mesh's space.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine { class Mesh; }

namespace Game {

struct MeshPiece {
    ScriptRef<OrvexEngine::Mesh> mesh;
    int32_t subMesh;
    OrvexEngine::Matrix4x4 toRootMatrix;
};

}  // namespace Game
