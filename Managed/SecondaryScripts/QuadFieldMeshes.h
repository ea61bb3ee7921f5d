// What the streak and splat fields share: the quad count by quality, handing meshes out in turn,
// the one layout of a scattered-quad mesh, and the tiles' gizmo box.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class Mesh; class Transform; }

namespace SecondaryGame {

using FieldMeshArray = ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Mesh>>>;

// Halved (downwards) at the basic quality level and below.
int32_t FieldQuadCount(int32_t quadCount);
// The mesh at the cursor modulo the array's length; the cursor then moves on by one.
ScriptRef<OrvexEngine::Mesh> NextFieldMesh(const FieldMeshArray& meshes, int32_t& meshCursor);
// The wire box of a field's area, width x height x width, standing on the tile.
void DrawFieldArea(const ScriptRef<OrvexEngine::Transform>& tile, float width, float height, OrvexEngine::Color color);

// n quads of 4 corners and 2 triangles each, all facing against the main camera's forward axis.
class QuadFieldMeshBuilder {
public:
    explicit QuadFieldMeshBuilder(int32_t quadCount);
    // Corners in order: the first uvs (0,0), (1,0), (1,1), (0,1); one second uv for all four.
    void SetQuad(int32_t quad, const OrvexEngine::Vector3 (&corners)[4], OrvexEngine::Vector2 second);
    // The channels in the order the shaders' data was built with, then the bounds.
    ScriptRef<OrvexEngine::Mesh> Build();

private:
    ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>> m_Vertices;
    ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>> m_Normals;
    ScriptRef<ScriptArrayOf<OrvexEngine::Vector2>> m_FirstUvs;
    ScriptRef<ScriptArrayOf<OrvexEngine::Vector2>> m_SecondUvs;
    ScriptRef<ScriptArrayOf<int32_t>> m_Triangles;
    OrvexEngine::Vector3 m_Normal;
};

}  // namespace SecondaryGame
