/*
 * Forwards script calls on a mesh to engine functions chosen by name, and converts between typed
 * array handles and the raw array pointers those functions use. No mesh data is kept here, so a
 * getter asks the engine again each time it is called. The templates at the top cover whole-mesh
 * and per-sub-mesh arrays, while flags, counts, plain commands and bounds use the shared forms
 * from InternalCallForms. Names and signatures are written by hand and have to agree with the
 * engine's. The two registration blocks at the end make the topology values and the class visible
 * to scripts.
 */
#include "Managed/OrvexEngine/Mesh.h"

#include "Managed/OrvexEngine/InternalCallForms.h"
#include "Managed/OrvexEngine/MeshClasses.h"
#include "Managed/OrvexEngine/ScriptArrayCalls.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexEngine::ScriptArrayCalls;

// Calls the engine function called Name with the mesh as its one argument and wraps the returned
// array as a handle of E. Nothing ties E to Name, so a wrong pairing still compiles; check both
// when adding a channel.
template <class E, Orvex::Script::LiteralText Name> OrvexEngine::Mesh::Array<E> GetArray(ScriptObject* self) {
    return ResultOf<E>(ORVEX_ICALL(Name, ScriptArray*(ScriptObject*))(self));
}
// The reverse of GetArray: ArgumentOf turns the typed handle into the raw pointer the engine call
// takes. The element type is not part of the call signature, so it matters only on this side.
template <class E, Orvex::Script::LiteralText Name> void SetArray(ScriptObject* self, const OrvexEngine::Mesh::Array<E>& value) {
    ORVEX_ICALL(Name, void(ScriptObject*, ScriptArray*))(self, ArgumentOf(value));
}
// Index lists are int32_t throughout, so only the name varies. The sub-mesh number goes to the
// engine as given, with no range test here.
template <Orvex::Script::LiteralText Name> OrvexEngine::Mesh::Array<int32_t> GetOfSubMesh(ScriptObject* self, int32_t submesh) {
    return ResultOf<int32_t>(ORVEX_ICALL(Name, ScriptArray*(ScriptObject*, int32_t))(self, submesh));
}
// The array comes before the sub-mesh number, in the C++ parameters as well as in the engine
// signature.
template <Orvex::Script::LiteralText Name>
void SetOfSubMesh(ScriptObject* self, const OrvexEngine::Mesh::Array<int32_t>& value, int32_t submesh) {
    ORVEX_ICALL(Name, void(ScriptObject*, ScriptArray*, int32_t))(self, ArgumentOf(value), submesh);
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

using namespace InternalCallForms;
using ORVEX_FILE_ID::GetArray;
using ORVEX_FILE_ID::SetArray;

// An ordinary method that the registration below binds as the script constructor. The other
// members pass the same object to the engine, so this has to run before them.
void Mesh::ctor() { ORVEX_ICALL("OrvexEngine.Mesh::Internal_Create", void(ScriptObject*))(this); }
void Mesh::Clear(bool keepVertexLayout) { ORVEX_ICALL("OrvexEngine.Mesh::Clear", void(ScriptObject*, bool))(this, keepVertexLayout); }
// The short form keeps the vertex layout; pass false explicitly to drop it.
void Mesh::Clear() { Clear(true); }
bool Mesh::get_isReadable() { return FlagResult<"OrvexEngine.Mesh::get_isReadable">(this); }
// Registered below as Internal, whereas isReadable is Public.
bool Mesh::get_canAccess() { return FlagResult<"OrvexEngine.Mesh::get_canAccess">(this); }
// Changing an element of the returned array leaves the mesh as it was until the array goes back
// through set_vertices. In a loop, fetch the array once, since each call here is a new request to
// the engine.
Mesh::Array<Vector3> Mesh::get_vertices() { return GetArray<Vector3, "OrvexEngine.Mesh::get_vertices">(this); }
void Mesh::set_vertices(const Array<Vector3>& value) { SetArray<Vector3, "OrvexEngine.Mesh::set_vertices">(this, value); }
Mesh::Array<Vector3> Mesh::get_normals() { return GetArray<Vector3, "OrvexEngine.Mesh::get_normals">(this); }
void Mesh::set_normals(const Array<Vector3>& value) { SetArray<Vector3, "OrvexEngine.Mesh::set_normals">(this, value); }
Mesh::Array<Vector4> Mesh::get_tangents() { return GetArray<Vector4, "OrvexEngine.Mesh::get_tangents">(this); }
void Mesh::set_tangents(const Array<Vector4>& value) { SetArray<Vector4, "OrvexEngine.Mesh::set_tangents">(this, value); }
Mesh::Array<Vector2> Mesh::get_uv() { return GetArray<Vector2, "OrvexEngine.Mesh::get_uv">(this); }
void Mesh::set_uv(const Array<Vector2>& value) { SetArray<Vector2, "OrvexEngine.Mesh::set_uv">(this, value); }
Mesh::Array<Vector2> Mesh::get_uv2() { return GetArray<Vector2, "OrvexEngine.Mesh::get_uv2">(this); }
void Mesh::set_uv2(const Array<Vector2>& value) { SetArray<Vector2, "OrvexEngine.Mesh::set_uv2">(this, value); }
// Goes through get_uv2 instead of an engine name of its own, so the two properties cannot drift
// apart.
Mesh::Array<Vector2> Mesh::get_uv1() { return get_uv2(); }
void Mesh::set_uv1(const Array<Vector2>& value) { set_uv2(value); }
// Bounds is returned by value, so edit the result and hand it to set_bounds for the change to take
// effect. The engine names for this pair carry an INTERNAL_ prefix that the array channels do not
// have.
Bounds Mesh::get_bounds() { return GetValue<Bounds, "OrvexEngine.Mesh::INTERNAL_get_bounds">(this); }
void Mesh::set_bounds(Bounds value) { SetValue<Bounds, "OrvexEngine.Mesh::INTERNAL_set_bounds">(this, value); }
Mesh::Array<Color> Mesh::get_colors() { return GetArray<Color, "OrvexEngine.Mesh::get_colors">(this); }
void Mesh::set_colors(const Array<Color>& value) { SetArray<Color, "OrvexEngine.Mesh::set_colors">(this, value); }
// Color32 elements belong with the colors32 names and Color elements with the colors names;
// exchanging them would make the engine's array be read as the wrong type.
Mesh::Array<Color32> Mesh::get_colors32() { return GetArray<Color32, "OrvexEngine.Mesh::get_colors32">(this); }
void Mesh::set_colors32(const Array<Color32>& value) { SetArray<Color32, "OrvexEngine.Mesh::set_colors32">(this, value); }
// No setter in this class makes this call, nor the one for normals; a caller that wants them after
// changing vertices asks for them.
void Mesh::RecalculateBounds() { Command<"OrvexEngine.Mesh::RecalculateBounds">(this); }
void Mesh::RecalculateNormals() { Command<"OrvexEngine.Mesh::RecalculateNormals">(this); }
void Mesh::Optimize() { Command<"OrvexEngine.Mesh::Optimize">(this); }
// Takes no sub-mesh number, unlike GetTriangles below, and uses a separate engine function.
Mesh::Array<int32_t> Mesh::get_triangles() { return GetArray<int32_t, "OrvexEngine.Mesh::get_triangles">(this); }
void Mesh::set_triangles(const Array<int32_t>& value) { SetArray<int32_t, "OrvexEngine.Mesh::set_triangles">(this, value); }
Mesh::Array<int32_t> Mesh::GetTriangles(int32_t submesh) {
    return ORVEX_FILE_ID::GetOfSubMesh<"OrvexEngine.Mesh::GetTriangles">(this, submesh);
}
void Mesh::SetTriangles(const Array<int32_t>& triangles, int32_t submesh) {
    ORVEX_FILE_ID::SetOfSubMesh<"OrvexEngine.Mesh::SetTriangles">(this, triangles, submesh);
}
Mesh::Array<int32_t> Mesh::GetIndices(int32_t submesh) { return ORVEX_FILE_ID::GetOfSubMesh<"OrvexEngine.Mesh::GetIndices">(this, submesh); }
void Mesh::SetIndices(const Array<int32_t>& indices, MeshTopology topology, int32_t submesh) {
    // Written out because topology sits between the array and the sub-mesh number, an order
    // SetOfSubMesh does not offer. The enum travels as its int32_t value, so Lines arrives as 3.
    ORVEX_ICALL("OrvexEngine.Mesh::SetIndices", void(ScriptObject*, ScriptArray*, MeshTopology, int32_t))(
        this, ScriptArrayCalls::ArgumentOf(indices), topology, submesh);
}
MeshTopology Mesh::GetTopology(int32_t submesh) {
    // The engine's number is taken as a MeshTopology without a check, so the enum values have to
    // match on both sides.
    return ORVEX_ICALL("OrvexEngine.Mesh::GetTopology", MeshTopology(ScriptObject*, int32_t))(this, submesh);
}
int32_t Mesh::get_vertexCount() { return CountResult<"OrvexEngine.Mesh::get_vertexCount">(this); }
int32_t Mesh::get_subMeshCount() { return CountResult<"OrvexEngine.Mesh::get_subMeshCount">(this); }
// SetTriangles and SetIndices do not raise this count themselves here. A new mesh starts with one
// sub-mesh, so a caller wanting more sets the count first.
void Mesh::set_subMeshCount(int32_t value) { ORVEX_ICALL("OrvexEngine.Mesh::set_subMeshCount", void(ScriptObject*, int32_t))(this, value); }
// In a strip each index after the second adds a triangle: 5 indices describe 3 triangles, where a
// list would need 9.
void Mesh::SetTriangleStrip(const Array<int32_t>& triangles, int32_t submesh) {
    ORVEX_FILE_ID::SetOfSubMesh<"OrvexEngine.Mesh::SetTriangleStrip">(this, triangles, submesh);
}
Mesh::Array<int32_t> Mesh::GetTriangleStrip(int32_t submesh) {
    return ORVEX_FILE_ID::GetOfSubMesh<"OrvexEngine.Mesh::GetTriangleStrip">(this, submesh);
}
// The two flags are neighbouring bools, so swapping them compiles without complaint; merging comes
// first, matrices second.
void Mesh::CombineMeshes(const Array<CombineInstance>& combine, bool mergeSubMeshes, bool useMatrices) {
    ORVEX_ICALL("OrvexEngine.Mesh::CombineMeshes", void(ScriptObject*, ScriptArray*, bool, bool))(
        this, ScriptArrayCalls::ArgumentOf(combine), mergeSubMeshes, useMatrices);
}
// Both shorter forms end in the three-argument one, with matrices on by default and, in the
// shortest, merging as well.
void Mesh::CombineMeshes(const Array<CombineInstance>& combine, bool mergeSubMeshes) { CombineMeshes(combine, mergeSubMeshes, true); }
void Mesh::CombineMeshes(const Array<CombineInstance>& combine) { CombineMeshes(combine, true, true); }
Mesh::Array<BoneWeight> Mesh::get_boneWeights() { return GetArray<BoneWeight, "OrvexEngine.Mesh::get_boneWeights">(this); }
void Mesh::set_boneWeights(const Array<BoneWeight>& value) { SetArray<BoneWeight, "OrvexEngine.Mesh::set_boneWeights">(this, value); }
// Elements are 64-byte Matrix4x4 values laid out column by column, so changing that struct changes
// what is exchanged here.
Mesh::Array<Matrix4x4> Mesh::get_bindposes() { return GetArray<Matrix4x4, "OrvexEngine.Mesh::get_bindposes">(this); }
void Mesh::set_bindposes(const Array<Matrix4x4>& value) { SetArray<Matrix4x4, "OrvexEngine.Mesh::set_bindposes">(this, value); }
void Mesh::MarkDynamic() { Command<"OrvexEngine.Mesh::MarkDynamic">(this); }
// Passing true asks the engine to end read access, so fetch any channels still needed before the
// call.
void Mesh::UploadMeshData(bool markNoLongerReadable) {
    ORVEX_ICALL("OrvexEngine.Mesh::UploadMeshData", void(ScriptObject*, bool))(this, markNoLongerReadable);
}
int32_t Mesh::get_blendShapeCount() { return CountResult<"OrvexEngine.Mesh::get_blendShapeCount">(this); }
// The engine returns a raw string pointer, and FromObject puts it in a handle before it reaches
// the caller. The index is not tested here.
ScriptRef<ScriptString> Mesh::GetBlendShapeName(int32_t index) {
    return ScriptRef<ScriptString>::FromObject(
        ORVEX_ICALL("OrvexEngine.Mesh::GetBlendShapeName", ScriptString*(ScriptObject*, int32_t))(this, index));
}
int32_t Mesh::GetBlendShapeIndex(const ScriptRef<ScriptString>& blendShapeName) {
    // The caller's handle is taken by reference and outlives the call, so the raw pointer from Get
    // is backed by it meanwhile. The engine's result is returned unchanged, whatever it reports
    // for an unknown name.
    return ORVEX_ICALL("OrvexEngine.Mesh::GetBlendShapeIndex", int32_t(ScriptObject*, ScriptString*))(this, blendShapeName.Get());
}

}  // namespace OrvexEngine

// These numbers repeat the MeshTopology enum by hand; a new or changed value has to be entered in
// both places.
ORVEX_REGISTER(OrvexEngine::MeshTopology, kEngineImage, "OrvexEngine", "MeshTopology") {
    c.constant("Triangles", 0).constant("TriangleStrip", 1).constant("Quads", 2).constant("Lines", 3).constant("LineStrip", 4)
     .constant("Points", 5);
}
// kNoAccessor in the setter position makes a property read-only, as for vertexCount. Clear and
// CombineMeshes name their signatures to select an overload, and the Combine alias only shortens
// those. Names in braces follow the order of the C++ parameters.
ORVEX_REGISTER(OrvexEngine::Mesh, kEngineImage, "OrvexEngine", "Mesh") {
    using namespace OrvexEngine;
    using Combine = const Mesh::Array<CombineInstance>&;
    c.ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_OVERLOAD(Public, Clear, void(bool)), {"keepVertexLayout"})
     .method(ORVEX_OVERLOAD(Public, Clear, void()))
     .property("isReadable", ORVEX_METHOD(Public, get_isReadable), kNoAccessor)
     .property("canAccess", ORVEX_METHOD(Internal, get_canAccess), kNoAccessor)
     .property("vertices", ORVEX_METHOD(Public, get_vertices), ORVEX_METHOD(Public, set_vertices))
     .property("normals", ORVEX_METHOD(Public, get_normals), ORVEX_METHOD(Public, set_normals))
     .property("tangents", ORVEX_METHOD(Public, get_tangents), ORVEX_METHOD(Public, set_tangents))
     .property("uv", ORVEX_METHOD(Public, get_uv), ORVEX_METHOD(Public, set_uv))
     .property("uv2", ORVEX_METHOD(Public, get_uv2), ORVEX_METHOD(Public, set_uv2))
     .property("uv1", ORVEX_METHOD(Public, get_uv1), ORVEX_METHOD(Public, set_uv1))
     .property("bounds", ORVEX_METHOD(Public, get_bounds), ORVEX_METHOD(Public, set_bounds))
     .property("colors", ORVEX_METHOD(Public, get_colors), ORVEX_METHOD(Public, set_colors))
     .property("colors32", ORVEX_METHOD(Public, get_colors32), ORVEX_METHOD(Public, set_colors32))
     .method(ORVEX_METHOD(Public, RecalculateBounds)).method(ORVEX_METHOD(Public, RecalculateNormals))
     .method(ORVEX_METHOD(Public, Optimize))
     .property("triangles", ORVEX_METHOD(Public, get_triangles), ORVEX_METHOD(Public, set_triangles))
     .method(ORVEX_METHOD(Public, GetTriangles), {"submesh"})
     .method(ORVEX_METHOD(Public, SetTriangles), {"triangles", "submesh"})
     .method(ORVEX_METHOD(Public, GetIndices), {"submesh"})
     .method(ORVEX_METHOD(Public, SetIndices), {"indices", "topology", "submesh"})
     .method(ORVEX_METHOD(Public, GetTopology), {"submesh"})
     .property("vertexCount", ORVEX_METHOD(Public, get_vertexCount), kNoAccessor)
     .property("subMeshCount", ORVEX_METHOD(Public, get_subMeshCount), ORVEX_METHOD(Public, set_subMeshCount))
     .method(ORVEX_METHOD(Public, SetTriangleStrip), {"triangles", "submesh"})
     .method(ORVEX_METHOD(Public, GetTriangleStrip), {"submesh"})
     .method(ORVEX_OVERLOAD(Public, CombineMeshes, void(Combine, bool, bool)), {"combine", "mergeSubMeshes", "useMatrices"})
     .method(ORVEX_OVERLOAD(Public, CombineMeshes, void(Combine, bool)), {"combine", "mergeSubMeshes"})
     .method(ORVEX_OVERLOAD(Public, CombineMeshes, void(Combine)), {"combine"})
     .property("boneWeights", ORVEX_METHOD(Public, get_boneWeights), ORVEX_METHOD(Public, set_boneWeights))
     .property("bindposes", ORVEX_METHOD(Public, get_bindposes), ORVEX_METHOD(Public, set_bindposes))
     .method(ORVEX_METHOD(Public, MarkDynamic))
     .method(ORVEX_METHOD(Public, UploadMeshData), {"markNoLongerReadable"})
     .property("blendShapeCount", ORVEX_METHOD(Public, get_blendShapeCount), kNoAccessor)
     .method(ORVEX_METHOD(Public, GetBlendShapeName), {"index"})
     .method(ORVEX_METHOD(Public, GetBlendShapeIndex), {"blendShapeName"});
}
