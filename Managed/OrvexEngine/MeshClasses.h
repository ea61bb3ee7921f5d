// The inputs of mesh combining, with (through their own headers) the managed mesh components.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/SkinnedMeshRenderer.h"
#include "Managed/OrvexEngine/ValueTypes.h"

namespace OrvexEngine {

// One input of Mesh.CombineMeshes: 72 bytes, the mesh by its instance ID.
struct CombineInstance {
    int32_t m_MeshInstanceID;
    int32_t m_SubMeshIndex;
    Matrix4x4 m_Transform;
};
static_assert(sizeof(CombineInstance) == 72, "the engine reads combine instances as 72-byte elements");

}  // namespace OrvexEngine
