// The managed classes of the mesh components, so the engine can hand them to scripts (their
// members come with the managed API of each class), and the inputs of mesh combining.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/ValueTypes.h"

namespace OrvexEngine {

class MeshFilter final : public Component { ORVEX_SCRIPT_CLASS(MeshFilter); };
class Renderer : public Component { ORVEX_SCRIPT_CLASS(Renderer); };
class MeshRenderer final : public Renderer { ORVEX_SCRIPT_CLASS(MeshRenderer); };
class SkinnedMeshRenderer final : public Renderer { ORVEX_SCRIPT_CLASS(SkinnedMeshRenderer); };

// One input of Mesh.CombineMeshes: 72 bytes, the mesh by its instance ID.
struct CombineInstance {
    int32_t m_MeshInstanceID;
    int32_t m_SubMeshIndex;
    Matrix4x4 m_Transform;
};
static_assert(sizeof(CombineInstance) == 72, "the engine reads combine instances as 72-byte elements");

}  // namespace OrvexEngine
