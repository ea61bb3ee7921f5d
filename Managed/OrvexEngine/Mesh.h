// The managed face of the engine's mesh: per-vertex channels, index lists per sub-mesh with a
// topology, bounds, skinning data and combining. Every array crosses as a copy; all checks are
// the engine's.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/ValueTypes.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {

// Declares the script class for meshes and the topology enum that tells how an index list is to be
// read. Vertex channels are exchanged whole, while index lists can also be reached one sub-mesh at
// a time. This type needs only a forward declaration, because it appears here solely as the
// element type of an array handle.
struct CombineInstance;

// Passed to the engine unchanged.
enum class MeshTopology : int32_t { Triangles = 0, TriangleStrip = 1, Quads = 2, Lines = 3, LineStrip = 4, Points = 5 };

// Declares no data members of its own; a new accessor also needs an entry in the registration in
// Mesh.cpp before scripts can call it.
class Mesh final : public Object {
    ORVEX_SCRIPT_CLASS(Mesh);
public:
    // A handle to a script array: const on a setter's parameter protects the handle, not the
    // elements.
    template <class E> using Array = ScriptRef<ScriptArrayOf<E>>;

    // A readable engine mesh with no vertices and one empty triangle-list sub-mesh.
    void ctor();
    void Clear(bool keepVertexLayout);
    void Clear();
    bool get_isReadable();
    bool get_canAccess();
    Array<Vector3> get_vertices();
    void set_vertices(const Array<Vector3>& value);
    Array<Vector3> get_normals();
    void set_normals(const Array<Vector3>& value);
    Array<Vector4> get_tangents();
    void set_tangents(const Array<Vector4>& value);
    Array<Vector2> get_uv();
    void set_uv(const Array<Vector2>& value);
    Array<Vector2> get_uv2();
    void set_uv2(const Array<Vector2>& value);
    // The same channel as uv2.
    Array<Vector2> get_uv1();
    // Replaces whatever set_uv2 stored earlier.
    void set_uv1(const Array<Vector2>& value);
    Bounds get_bounds();
    void set_bounds(Bounds value);
    Array<Color> get_colors();
    void set_colors(const Array<Color>& value);
    Array<Color32> get_colors32();
    void set_colors32(const Array<Color32>& value);
    void RecalculateBounds();
    void RecalculateNormals();
    void Optimize();
    Array<int32_t> get_triangles();
    void set_triangles(const Array<int32_t>& value);
    Array<int32_t> GetTriangles(int32_t submesh);
    void SetTriangles(const Array<int32_t>& triangles, int32_t submesh);
    // Read the result together with GetTopology: 12 indices make 4 triangles, 3 quads or 6
    // separate lines.
    Array<int32_t> GetIndices(int32_t submesh);
    void SetIndices(const Array<int32_t>& indices, MeshTopology topology, int32_t submesh);
    MeshTopology GetTopology(int32_t submesh);
    int32_t get_vertexCount();
    int32_t get_subMeshCount();
    void set_subMeshCount(int32_t value);
    void SetTriangleStrip(const Array<int32_t>& triangles, int32_t submesh);
    Array<int32_t> GetTriangleStrip(int32_t submesh);
    // useMatrices is true in the shorter forms, so pass false here to leave the matrices out.
    void CombineMeshes(const Array<CombineInstance>& combine, bool mergeSubMeshes, bool useMatrices);
    void CombineMeshes(const Array<CombineInstance>& combine, bool mergeSubMeshes);
    void CombineMeshes(const Array<CombineInstance>& combine);
    Array<BoneWeight> get_boneWeights();
    void set_boneWeights(const Array<BoneWeight>& value);
    Array<Matrix4x4> get_bindposes();
    void set_bindposes(const Array<Matrix4x4>& value);
    void MarkDynamic();
    void UploadMeshData(bool markNoLongerReadable);
    int32_t get_blendShapeCount();
    // Takes an index and gives a name; GetBlendShapeIndex goes the other way.
    ScriptRef<ScriptString> GetBlendShapeName(int32_t index);
    int32_t GetBlendShapeIndex(const ScriptRef<ScriptString>& blendShapeName);
};

}  // namespace OrvexEngine
