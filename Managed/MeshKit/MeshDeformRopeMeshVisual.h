// Draws a rope as a source mesh bent along it: the mesh's length axis follows the rope's curve,
// its cross-section is carried by a frame that turns without twisting, and its normals are
// recomputed after every bend with the smoothing of the source's shared positions and normals.
#pragma once
#include "Managed/MeshKit/MeshDeformRopeVisual.h"
#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Matrix4x4.h"

namespace OrvexEngine {
class GameObject;
class Mesh;
}

namespace MeshKit {

class MeshDeformRopeVertexTriangles;

class MeshDeformRopeMeshVisual final : public MeshDeformRopeVisual {
    ORVEX_SCRIPT_CLASS(MeshDeformRopeMeshVisual);
public:
    using Vector3 = OrvexEngine::Vector3;
    using Matrix4x4 = OrvexEngine::Matrix4x4;
    using Rope = ScriptRef<MeshDeformRope>;
    using Points = ScriptRef<ScriptArrayOf<Vector3>>;

    ScriptRef<OrvexEngine::GameObject> source;
    Points sourceVertices;
    Points bentVertices;
    ScriptRef<ScriptArrayOf<Matrix4x4>> frames;
    ScriptRef<ScriptArrayOf<ScriptRef<MeshDeformRopeVertexTriangles>>> vertexTriangles;
    ScriptRef<ScriptArrayOf<int32_t>> sourceTriangles;
    Points faceNormals;
    Points normals;
    int32_t axis;
    Vector3 scale;
    bool stretch;
    OrvexEngine::Bounds bounds;
    Matrix4x4 frame;
    Matrix4x4 startRotation;
    Vector3 tangent;
    Vector3 normal;
    Vector3 binormal;
    int32_t segments;

    void ctor();
    void Refresh(const Rope& rope) override;
    // Also drops the bent vertices, so that the next refresh sets the mesh up from the source again.
    void Empty(const Rope& rope) override;
    void Prepare(const Rope& rope);
    void BuildVertexTriangles(const ScriptRef<OrvexEngine::Mesh>& mesh, bool force);
    // The triangles that meet at this position with this very normal: a hard edge stays hard.
    ScriptRef<ScriptArrayOf<int32_t>> CollectTriangles(Vector3 position, Vector3 vertexNormal);
    void RecomputeNormals(const ScriptRef<OrvexEngine::Mesh>& mesh, const Points& bent);
};

}  // namespace MeshKit
