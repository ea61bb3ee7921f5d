// Internal calls of the managed Mesh: creation, the vertex channels, triangles, strips and
// indices, sub-mesh count, bounds, normals, clearing and combining. Data accessors refuse
// unreadable meshes.
#include <vector>

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector4.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshCombiner.h"
#include "Runtime/Graphics/MeshSkinData.h"
#include "Runtime/Graphics/TriangleStrips.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

// Raises a script exception instead of returning when the wrapper has no mesh behind it. Optimize
// calls it for that check alone.
Mesh& Self(ScriptObject* self) { return *ScriptingObjectToObjectOrThrow<Mesh>(self); }

// The mesh when scripts may touch its data; otherwise reported (`refusal` names the mesh), and null.
Mesh* Permitted(ScriptObject* self, const char* refusal, const char* what) {
    // `refusal` must hold two %s, first for `what` and then for the mesh name. A refusal is
    // logged, not thrown, so the script runs on: callers have to test for null, setters then
    // change nothing and getters return an empty array.
    Mesh& mesh = Self(self);
    if (mesh.CanAccess()) return &mesh;
    ErrorStringObject(FormatString(refusal, what, mesh.GetName()), mesh.GetInstanceID());
    return nullptr;
}
// Wording for properties, where `channel` is the name the script used; CallPermitted is the
// counterpart for methods.
Mesh* Accessible(ScriptObject* self, const char* channel) {
    return Permitted(self, "Not allowed to access %s on mesh '%s'", channel);
}
Mesh* CallPermitted(ScriptObject* self, const char* call) { return Permitted(self, "Not allowed to call %s() on mesh '%s'", call); }

// Strips skip the readability test, but a mesh that gave its indices up to the GPU when it was
// uploaded as unreadable has none left to read or replace.
Mesh* HoldingIndices(ScriptObject* self, const char* call) {
    Mesh& mesh = Self(self);
    if (mesh.CanAccess() || mesh.HoldsIndices()) return &mesh;
    // Readability has just been found false, so this call is certain to refuse; it is made for its
    // error message and its null result.
    return CallPermitted(self, call);
}

template <class T>
ScriptArray* ToArray(ScriptClass* elementClass, const T* values, size_t count) {
    // The reference holds the new array while it is filled. If creation yields nothing, the loop
    // condition stops before the first write and null is returned. `values` may be null when
    // `count` is 0, and sizeof(T) must equal the element size of the managed class.
    ScriptRef<ScriptArray> array = CreateScriptingArray(elementClass, int32_t(count));
    for (size_t i = 0; array && i < count; ++i)
        *static_cast<T*>(ScriptingArrayElementAddress(array.Get(), int32_t(i), sizeof(T))) = values[i];
    return array.Get();
}

template <class T>
ScriptArray* ToArray(int commonClass, const T* values, size_t count) {
    // Looks the element class up by its common-class number and leaves the copying to the overload
    // above.
    return ToArray(GetCommonScriptingClasses().Class(commonClass), values, count);
}

template <class T>
const T* ArrayData(ScriptArray* array, size_t& count) {
    // A null array and an empty one look the same to the caller: count 0 and a null pointer.
    // Otherwise the pointer leads straight into the managed array without a copy, so it is meant
    // for use within the current call only.
    count = array != nullptr ? size_t(GetScriptingArraySize(array)) : 0;
    return count > 0 ? static_cast<const T*>(ScriptingArrayElementAddress(array, 0, sizeof(T))) : nullptr;
}

// A vertex channel as a managed array: empty when the mesh lacks the channel or is refused.
template <class T, class Read>
ScriptArray* ChannelToArray(ScriptObject* self, const char* what, int channel, int commonClass, Read read) {
    Mesh* mesh = Accessible(self, what);
    const bool present = mesh != nullptr && mesh->IsAvailable(channel);
    // Sized before the read, because the mesh's getters take a bare pointer and no length. A
    // refused mesh or a missing channel leaves it empty, and the script gets an array of length 0
    // rather than null.
    std::vector<T> values(present ? mesh->GetVertexCount() : 0);
    if (present) read(*mesh, values.data());
    return ToArray(commonClass, values.data(), values.size());
}

template <class T, class Write>
void StoreArrayInMesh(ScriptObject* self, ScriptArray* values, const char* what, Write write) {
    // `write` also runs for a null or empty array, with a null pointer and count 0; what that
    // means is left to the mesh's setter. On a refused mesh it does not run at all.
    if (Mesh* mesh = Accessible(self, what)) {
        size_t count = 0;
        const T* data = ArrayData<T>(values, count);
        write(*mesh, data, count);
    }
}

ScriptArray* IndicesToArray(const std::vector<uint32_t>& indices) {
    // The unsigned values are written into signed 32-bit elements of the same size. Stored indices
    // are 16 bits wide, so none can turn negative.
    return ToArray(kCommonInt32, indices.data(), indices.size());
}

// A script's sub-mesh index as the mesh compares it: unsigned, so a negative one is out of bounds.
size_t SubMeshIndex(int32_t subMesh) { return size_t(uint32_t(subMesh)); }

// 32-bit script indices stored as one sub-mesh's triangle list.
void SetTriangles(Mesh& mesh, const uint32_t* triangles, size_t count, int32_t subMesh) {
    // Without kIndices16Bit the input is read as 32-bit values, which matches a managed int array.
    // The script flag also marks the physics shapes stale. The bool result is dropped, so the
    // script gets no return value to test.
    mesh.SetIndices(triangles, count, SubMeshIndex(subMesh), kMeshTopologyTriangles, Mesh::kIndicesFromScript);
}

// A managed CombineInstance: the mesh by instance ID, the sub-mesh, the matrix (72 bytes).
struct ScriptCombineInstance {
    // The field order and sizes mirror the managed struct, because CombineMeshes reads array
    // elements through this type: 4 + 4 + 64 bytes for the matrix make 72.
    int32_t meshInstanceID;
    int32_t subMeshIndex;
    Matrix4x4f transform;
};
static_assert(sizeof(ScriptCombineInstance) == 72, "combine instances are 72-byte elements");

Mesh* MeshOfInstanceID(int instanceID) {
    Object* object = PPtr<Object>(instanceID).Get();
    // The class is tested before the cast, since an instance ID may belong to any kind of object.
    // An ID without an object gives null as well, and the caller passes that null on.
    return object != nullptr && object->IsDerivedFrom(kClassMesh) ? static_cast<Mesh*>(object) : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::Internal_Create", void, (ScriptObject* self)) {
    auto* mesh = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemDefault, kCreateDefault));
    // Default values are set before the wrapper is connected, and FinishLoad comes last, when the
    // mesh already has its script object.
    mesh->Reset();
    ConnectScriptingWrapper(self, mesh);
    mesh->FinishLoad(kAwakeFromInstantiate);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::get_vertexCount", int32_t, (ScriptObject* self)) {
    // Needs no readability: the count, like the sub-mesh count and the bounds, can be asked of a
    // mesh whose data is closed to scripts.
    return int32_t(ORVEX_FILE_ID::Self(self).GetVertexCount());
}
// `word` names the channel in the refusal: both colour forms say "colors".
#define ORVEX_MESH_CHANNEL_CALLS(name, word, Element, channel, commonClass, readExpression, writeExpression)    \
    ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::get_" name, ScriptArray*, (ScriptObject* self)) {                     \
        return ORVEX_FILE_ID::ChannelToArray<Element>(self, word, channel, commonClass,                         \
                                                      [](Mesh& mesh, Element* out) { readExpression; });        \
    }                                                                                                           \
    ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::set_" name, void, (ScriptObject* self, ScriptArray* values)) {        \
        ORVEX_FILE_ID::StoreArrayInMesh<Element>(self, values, word,                                              \
                                               [](Mesh& mesh, const Element* in, size_t count) { writeExpression; }); \
    }

// Each use defines a get_ and a set_ call. The two expressions become bodies of lambdas without
// captures, so they can use only the names `mesh`, `out`, `in` and `count`. The colour pair shares
// one channel: writing colors32 also changes what colors returns, and the reverse.
ORVEX_MESH_CHANNEL_CALLS("vertices", "vertices", Vector3f, kChannelPosition, kCommonVector3, mesh.GetVertices(out),
                         mesh.SetVertices(in, count))
ORVEX_MESH_CHANNEL_CALLS("normals", "normals", Vector3f, kChannelNormal, kCommonVector3, mesh.GetNormals(out),
                         mesh.SetNormals(in, count))
ORVEX_MESH_CHANNEL_CALLS("tangents", "tangents", Vector4f, kChannelTangent, kCommonVector4, mesh.GetTangents(out),
                         mesh.SetTangents(in, count))
ORVEX_MESH_CHANNEL_CALLS("uv", "uv", Vector2f, kChannelTexCoord0, kCommonVector2, mesh.GetUv(0, out), mesh.SetUv(0, in, count))
ORVEX_MESH_CHANNEL_CALLS("uv2", "uv2", Vector2f, kChannelTexCoord1, kCommonVector2, mesh.GetUv(1, out), mesh.SetUv(1, in, count))
ORVEX_MESH_CHANNEL_CALLS("colors", "colors", Vector4f, kChannelColor, kCommonColor, mesh.GetColors(out), mesh.SetColors(in, count))
ORVEX_MESH_CHANNEL_CALLS("colors32", "colors", ColorRGBA32, kChannelColor, kCommonColor32, mesh.GetColors32(out),
                         mesh.SetColors32(in, count))
#undef ORVEX_MESH_CHANNEL_CALLS

ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::get_subMeshCount", int32_t, (ScriptObject* self)) {
    return int32_t(ORVEX_FILE_ID::Self(self).GetSubMeshCount());
}
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::set_subMeshCount", void, (ScriptObject* self, int32_t count)) {
    Mesh& mesh = ORVEX_FILE_ID::Self(self);
    // Tested while still signed; converted to size_t first, -1 would become an enormous count.
    if (count < 0) {
        ErrorStringObject("subMeshCount can't be set to negative value", mesh.GetInstanceID());
        return;
    }
    mesh.SetSubMeshCount(size_t(count));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::get_triangles", ScriptArray*, (ScriptObject* self)) {
    std::vector<uint32_t> triangles;
    // Covers all sub-meshes in one list, while GetTriangles below reads a single one.
    if (Mesh* mesh = ORVEX_FILE_ID::Accessible(self, "triangles")) mesh->GetTriangles(triangles);
    return ORVEX_FILE_ID::IndicesToArray(triangles);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::set_triangles", void, (ScriptObject* self, ScriptArray* values)) {
    if (Mesh* mesh = ORVEX_FILE_ID::Accessible(self, "triangles")) {
        size_t count = 0;
        const uint32_t* triangles = ORVEX_FILE_ID::ArrayData<uint32_t>(values, count);
        // Comes first so that sub-mesh 0 exists and is the only one left: assigning triangles to a
        // mesh with three sub-meshes discards the other two. A null array still leaves one
        // sub-mesh, given an empty list.
        mesh->SetSubMeshCount(1);
        ORVEX_FILE_ID::SetTriangles(*mesh, triangles, count, 0);
    }
}
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::GetTriangles", ScriptArray*, (ScriptObject* self, int32_t subMesh)) {
    std::vector<uint32_t> triangles;
    if (Mesh* mesh = ORVEX_FILE_ID::CallPermitted(self, "GetTriangles"))
        mesh->GetTrianglesOfSubmesh(triangles, ORVEX_FILE_ID::SubMeshIndex(subMesh));
    return ORVEX_FILE_ID::IndicesToArray(triangles);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::SetTriangles", void, (ScriptObject* self, ScriptArray* values, int32_t subMesh)) {
    // Unlike the triangles property, this does not touch the sub-mesh count, so the index has to
    // name a sub-mesh that already exists.
    if (Mesh* mesh = ORVEX_FILE_ID::CallPermitted(self, "SetTriangles")) {
        size_t count = 0;
        const uint32_t* triangles = ORVEX_FILE_ID::ArrayData<uint32_t>(values, count);
        ORVEX_FILE_ID::SetTriangles(*mesh, triangles, count, subMesh);
    }
}
// Stored as the triangle list the strip stands for.
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::SetTriangleStrip", void, (ScriptObject* self, ScriptArray* values, int32_t subMesh)) {
    Mesh* mesh = ORVEX_FILE_ID::HoldingIndices(self, "SetTriangleStrip");
    if (mesh == nullptr) return;
    size_t count = 0;
    const uint32_t* strip = ORVEX_FILE_ID::ArrayData<uint32_t>(values, count);
    dynamic_array<uint32_t> triangles(kMemTempAlloc);
    // A strip of n indices stands for at most n - 2 triangles, so 5 indices give up to 9 list
    // indices. The sub-mesh is then stored with triangle topology, which is also what GetTopology
    // reports.
    AppendTrianglesFromStrip32(strip, count, triangles);
    ORVEX_FILE_ID::SetTriangles(*mesh, triangles.data(), triangles.size(), subMesh);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::GetTriangleStrip", ScriptArray*, (ScriptObject* self, int32_t subMesh)) {
    std::vector<uint32_t> triangles;
    dynamic_array<uint32_t> strip(kMemTempAlloc);
    Mesh* mesh = ORVEX_FILE_ID::HoldingIndices(self, "GetTriangleStrip");
    // The strip is built anew from the triangle list, so it need not match the one passed to
    // SetTriangleStrip. If the mesh is refused or the sub-mesh cannot be read as triangles,
    // `strip` stays empty and so does the returned array.
    if (mesh != nullptr && mesh->GetTrianglesOfSubmesh(triangles, ORVEX_FILE_ID::SubMeshIndex(subMesh)))
        BuildSingleStrip(triangles.data(), triangles.size(), strip);
    return ORVEX_FILE_ID::ToArray(kCommonInt32, strip.data(), strip.size());
}
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::INTERNAL_get_bounds", void, (ScriptObject* self, AABB* out)) {
    *out = ORVEX_FILE_ID::Self(self).GetBounds();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::INTERNAL_set_bounds", void, (ScriptObject* self, AABB* bounds)) {
    // Replaces the bounds without looking at the vertices, so no access is needed;
    // RecalculateBounds reads them and therefore asks for permission.
    ORVEX_FILE_ID::Self(self).SetBounds(*bounds);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::RecalculateBounds", void, (ScriptObject* self)) {
    if (Mesh* mesh = ORVEX_FILE_ID::CallPermitted(self, "RecalculateBounds")) mesh->RecalculateBounds();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::Clear", void, (ScriptObject* self, bool keepVertexLayout)) {
    // Works on an unreadable mesh too, as no data is handed to the script.
    ORVEX_FILE_ID::Self(self).Clear(keepVertexLayout);
}
// Kept for scripts that call it; the stored order is drawn as it is.
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::Optimize", void, (ScriptObject* self)) { ORVEX_FILE_ID::Self(self); }
// The second uv set is combined unscaled.
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::CombineMeshes", void,
                    (ScriptObject* self, ScriptArray* combine, bool mergeSubMeshes, bool useMatrices)) {
    using ORVEX_FILE_ID::ScriptCombineInstance;
    Mesh& target = ORVEX_FILE_ID::Self(self);
    if (combine == nullptr) RaiseNullException("combine");
    // Must precede the loop, which reinterprets each element as a ScriptCombineInstance; with
    // another element size the fields would be read from the wrong places.
    if (combine->GetElementSize() != sizeof(ScriptCombineInstance)) RaiseArgumentException("combine");
    const int32_t count = GetScriptingArraySize(combine);
    std::vector<CombineInstance> instances(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const auto& from = *static_cast<const ScriptCombineInstance*>(
            ScriptingArrayElementAddress(combine, i, sizeof(ScriptCombineInstance)));
        CombineInstance& to = instances[size_t(i)];
        // An entry whose ID finds no mesh is kept with a null mesh, so the list handed to
        // CombineMeshes has as many entries as the script's array.
        to.mesh = ORVEX_FILE_ID::MeshOfInstanceID(from.meshInstanceID);
        to.subMeshIndex = from.subMeshIndex;
        to.transform = from.transform;
    }
    CombineMeshes(instances.data(), instances.size(), target, mergeSubMeshes, useMatrices);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::GetIndices", ScriptArray*, (ScriptObject* self, int32_t subMesh)) {
    std::vector<uint32_t> indices;
    // The sub-mesh index goes through the unsigned conversion, so -1 arrives as 4294967295 and
    // cannot pass for an existing sub-mesh.
    if (Mesh* mesh = ORVEX_FILE_ID::CallPermitted(self, "GetIndices")) mesh->GetIndices(indices, ORVEX_FILE_ID::SubMeshIndex(subMesh));
    return ORVEX_FILE_ID::IndicesToArray(indices);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::SetIndices", void,
                    (ScriptObject* self, ScriptArray* values, int32_t topology, int32_t subMesh)) {
    Mesh* mesh = ORVEX_FILE_ID::CallPermitted(self, "SetIndices");
    if (mesh == nullptr) return;
    size_t count = 0;
    const uint32_t* indices = ORVEX_FILE_ID::ArrayData<uint32_t>(values, count);
    // The script passes topology before sub-mesh, the mesh takes them the other way round; both
    // are integers, so a swap would compile unnoticed.
    mesh->SetIndices(indices, count, ORVEX_FILE_ID::SubMeshIndex(subMesh), topology, Mesh::kIndicesFromScript);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::GetTopology", int32_t, (ScriptObject* self, int32_t subMesh)) {
    Mesh& mesh = ORVEX_FILE_ID::Self(self);
    // One comparison rejects both ends, since a negative index converts to a value above any real
    // count. Past this point `subMesh` is known to be non-negative, which the plain cast below
    // relies on.
    if (ORVEX_FILE_ID::SubMeshIndex(subMesh) >= mesh.GetSubMeshCount()) {
        ErrorStringObject("Failed getting topology. Submesh index is out of bounds.", mesh.GetInstanceID());
        // 0 is also the value of kMeshTopologyTriangles, so only the logged error tells a bad
        // index from a triangle sub-mesh.
        return 0;
    }
    return mesh.GetSubMesh(size_t(subMesh)).topology;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::RecalculateNormals", void, (ScriptObject* self)) {
    if (Mesh* mesh = ORVEX_FILE_ID::CallPermitted(self, "RecalculateNormals")) mesh->RecalculateNormals();
}
// Both are ignored on an unreadable mesh.
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::MarkDynamic", void, (ScriptObject* self)) {
    Mesh& mesh = ORVEX_FILE_ID::Self(self);
    // Tests access directly instead of through CallPermitted, so an unreadable mesh is passed over
    // without an error message.
    if (mesh.CanAccess()) mesh.MarkDynamic();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::UploadMeshData", void, (ScriptObject* self, bool markNoLongerReadable)) {
    Mesh& mesh = ORVEX_FILE_ID::Self(self);
    if (mesh.CanAccess()) mesh.UploadMeshData(markNoLongerReadable);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::get_isReadable", bool, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).CanAccess();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::get_canAccess", bool, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).CanAccess();
}

// Four 4-byte weights and four 4-byte indices make 32 bytes. The bone weight calls copy whole
// elements between managed arrays and the mesh, which works only while both sizes agree.
static_assert(sizeof(BoneInfluence) == 32, "a managed BoneWeight is four weights and four bone indices");

ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::get_boneWeights", ScriptArray*, (ScriptObject* self)) {
    Mesh* mesh = ORVEX_FILE_ID::Accessible(self, "boneWeights");
    MonoManager* manager = GetMonoManagerPtr();
    // Not one of the common classes, so it is looked up by name on every call. This happens before
    // the refusal is handled because even the empty array needs an element class.
    ScriptClass* boneWeight = manager != nullptr ? manager->FindClass("", "OrvexEngine", "BoneWeight") : nullptr;
    if (mesh == nullptr) return ORVEX_FILE_ID::ToArray<BoneInfluence>(boneWeight, nullptr, 0);
    return ORVEX_FILE_ID::ToArray(boneWeight, mesh->GetBoneWeights().data(), mesh->GetBoneWeights().size());
}
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::set_boneWeights", void, (ScriptObject* self, ScriptArray* values)) {
    ORVEX_FILE_ID::StoreArrayInMesh<BoneInfluence>(
        self, values, "boneWeights", [](Mesh& mesh, const BoneInfluence* in, size_t count) { mesh.SetBoneWeights(in, count); });
}
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::get_bindposes", ScriptArray*, (ScriptObject* self)) {
    Mesh* mesh = ORVEX_FILE_ID::Accessible(self, "bindposes");
    // The element type is spelled out because it cannot be deduced from a null pointer.
    if (mesh == nullptr) return ORVEX_FILE_ID::ToArray<Matrix4x4f>(kCommonMatrix4x4, nullptr, 0);
    return ORVEX_FILE_ID::ToArray(kCommonMatrix4x4, mesh->GetBindposes().data(), mesh->GetBindposes().size());
}
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::set_bindposes", void, (ScriptObject* self, ScriptArray* values)) {
    // The script's array is passed on with its own length, which is not compared with the bone
    // weights here.
    ORVEX_FILE_ID::StoreArrayInMesh<Matrix4x4f>(
        self, values, "bindposes", [](Mesh& mesh, const Matrix4x4f* in, size_t count) { mesh.SetBindposes(in, count); });
}
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::get_blendShapeCount", int32_t, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).GetBlendShapeCount();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::GetBlendShapeName", ScriptString*, (ScriptObject* self, int32_t index)) {
    const Mesh& mesh = ORVEX_FILE_ID::Self(self);
    // A bad index raises an exception here, where GetTopology logs and returns 0. The test also
    // protects the unchecked access to `channels` below.
    if (index < 0 || index >= mesh.GetBlendShapeCount()) RaiseArgumentException("Blend shape data index out of range.");
    return CreateScriptingStringFromStdString(mesh.GetBlendShapeData().channels[size_t(index)].name).Get();
}
// The first channel of that name; -1 when none.
ORVEX_INTERNAL_CALL("OrvexEngine.Mesh::GetBlendShapeIndex", int32_t, (ScriptObject* self, ScriptString* name)) {
    const Mesh& mesh = ORVEX_FILE_ID::Self(self);
    // Converted once, ahead of the loop; the comparison is exact, so upper and lower case differ.
    const std::string wanted = ScriptingStringToCpp(name);
    const auto& channels = mesh.GetBlendShapeData().channels;
    for (size_t i = 0; i < channels.size(); ++i)
        if (channels[i].name == wanted) return int32_t(i);
    // GetBlendShapeName raises on -1, so a script has to test this result before passing it on.
    return -1;
}
