/*
 * Builds meshes made of many separate quads and hands finished meshes out in turn. A builder
 * allocates its arrays for a fixed number of quads, the caller fills them one quad at a time, and
 * Build assigns them to a new mesh. The quad count has to be settled before the builder is made,
 * since the arrays don't grow.
 */
#include "Managed/SecondaryScripts/QuadFieldMeshes.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Gizmos.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/QualityLevelManager.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace SecondaryGame {

using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

int32_t FieldQuadCount(int32_t quadCount) {
    // Integer division drops the odd quad: 7 becomes 3, and 1 becomes 0.
    return QualityLevelManager::currentLevel <= QualityLevel::Basic ? quadCount / 2 : quadCount;
}

ScriptRef<OrvexEngine::Mesh> NextFieldMesh(const FieldMeshArray& meshes, int32_t& meshCursor) {
    ORVEX_FRAME();
    // With 3 meshes a cursor of 4 picks mesh 1. The array must not be empty, because its length is
    // the divisor; the cursor belongs to the caller and isn't wrapped itself.
    ScriptRef<OrvexEngine::Mesh> mesh = meshes->Get(ScriptRemainder(meshCursor, meshes->GetLength()));
    ++meshCursor;
    return mesh;
}

void DrawFieldArea(const ScriptRef<OrvexEngine::Transform>& tile, float width, float height, OrvexEngine::Color color) {
    OrvexEngine::Gizmos::set_color(color);
    // Lifted by half the height because the cube is drawn around its centre.
    OrvexEngine::Gizmos::DrawWireCube(tile->get_position() + Vector3(0, height * 0.5f, 0), Vector3(width, height, width));
}

// The camera's direction is read once here, so a main camera must exist, and turning it later
// doesn't change the normals.
QuadFieldMeshBuilder::QuadFieldMeshBuilder(int32_t quadCount)
    : m_Vertices(ScriptArrayOf<Vector3>::Create(quadCount * 4)),
      m_Normals(ScriptArrayOf<Vector3>::Create(quadCount * 4)),
      m_FirstUvs(ScriptArrayOf<Vector2>::Create(quadCount * 4)),
      m_SecondUvs(ScriptArrayOf<Vector2>::Create(quadCount * 4)),
      m_Triangles(ScriptArrayOf<int32_t>::Create(quadCount * 6)),
      m_Normal(-OrvexEngine::Camera::get_main()->get_transform()->get_forward()) {}

void QuadFieldMeshBuilder::SetQuad(int32_t quad, const Vector3 (&corners)[4], Vector2 second) {
    static constexpr Vector2 kFirstUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Both triangles share the diagonal from corner 0 to corner 2, so the corners must run round
    // the quad's edge.
    static constexpr int32_t kCorners[6] = {0, 1, 2, 0, 2, 3};
    // Quad 2 fills vertices 8 to 11 and index slots 12 to 17, with the values 8, 9, 10, 8, 10, 11.
    const int32_t base = quad * 4;
    for (int32_t k = 0; k < 4; ++k) {
        (*m_Vertices)[base + k] = corners[k];
        (*m_Normals)[base + k] = m_Normal;
        (*m_FirstUvs)[base + k] = kFirstUvs[k];
        (*m_SecondUvs)[base + k] = second;
    }
    for (int32_t k = 0; k < 6; ++k) (*m_Triangles)[quad * 6 + k] = base + kCorners[k];
}

ScriptRef<OrvexEngine::Mesh> QuadFieldMeshBuilder::Build() {
    ORVEX_FRAME();
    ScriptRef<OrvexEngine::Mesh> mesh = New<OrvexEngine::Mesh>();
    // Vertices go in first, since the triangles index them and the other channels must match their
    // count.
    mesh->set_vertices(m_Vertices);
    mesh->set_triangles(m_Triangles);
    mesh->set_normals(m_Normals);
    mesh->set_uv(m_FirstUvs);
    mesh->set_uv2(m_SecondUvs);
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace SecondaryGame
