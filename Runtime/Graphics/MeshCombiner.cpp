/*
 * Joins several meshes into one target in two halves: triangle lists are collected from the inputs
 * first, and the target is cleared and refilled afterwards. CombineMeshes is the entry that runs
 * the checks, the collecting, the vertex pass and the index pass in that order, and then refreshes
 * bounds and device layout. The halves meet in the vertex offset: both walk the instances in array
 * order, skip by the same IsUsable test and advance by the mesh's full vertex count, so an index
 * lands on its own vertex. A watch built before the first log line lets the steps stop when a
 * script has destroyed a mesh.
 */
#include "Runtime/Graphics/MeshCombiner.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Runtime/Core/Math/Matrix3x3.h"
#include "Runtime/Core/Objects/ObjectDestroyWatches.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Graphics/Mesh.h"

namespace { namespace ORVEX_FILE_ID {

// Shared by the vertex count in Validate, both passes of CombineMeshVertices and the triangle
// collection. They must agree on what is skipped, or the offsets of later instances would point
// into the wrong vertices. The null test comes first because the others dereference the mesh.
bool IsUsable(const CombineInstance& instance) {
    const Mesh* mesh = instance.mesh;
    return mesh != nullptr && mesh->GetVertexData().GetDataPtr() != nullptr && instance.subMeshIndex >= 0 &&
           size_t(instance.subMeshIndex) < mesh->GetSubMeshCount();
}

// Exact comparison is enough here: (1, 1, 0, 0) is the default of CombineInstance, so an instance
// nobody changed compares equal and neither forces a second uv set nor has its uvs recomputed.
bool IsIdentityScaleOffset(const Vector4f& s) { return s.x == 1.0f && s.y == 1.0f && s.z == 0.0f && s.w == 0.0f; }

// How normals follow an instance matrix: the 3x3 part over the uniform scale, or under a
// non-uniform scale the inverse transpose with renormalisation.
struct NormalTransform {
    // Holds, after construction, the rotation part for unit and uniform scales, or the inverse
    // transpose for the rest.
    Matrix3x3f matrix;
    bool renormalize = false;

    // Picks the case from the lengths of the three matrix columns, which are the scales along the
    // axes. Scale (2, 2, 2) has a ratio of 1, so the matrix is divided by 2 and keeps normals at
    // unit length. Scale (1, 2, 1) has a ratio of 2 and becomes diag(1, 0.5, 1): the normal
    // (0.707, 0.707, 0) turns into (0.707, 0.354, 0) and is renormalised to about (0.894, 0.447,
    // 0).
    explicit NormalTransform(const Matrix4x4f& m) : matrix(m) {
        float lengths[3];
        for (int c = 0; c < 3; ++c) lengths[c] = Magnitude(Vector3f(m.Get(0, c), m.Get(1, c), m.Get(2, c)));
        const float shortest = std::min({lengths[0], lengths[1], lengths[2]});
        const float longest = std::max({lengths[0], lengths[1], lengths[2]});
        constexpr float kTolerance = 1e-5f;
        const bool none = std::all_of(lengths, lengths + 3, [](float l) { return std::fabs(l - 1.0f) <= kTolerance; });
        if (none) return;
        // The zero test guards the division; a matrix with a collapsed axis goes on to the inverse
        // transpose.
        if (shortest != 0.0f && longest / shortest < 1.0f + kTolerance) {
            for (float& e : matrix.m_Data) e /= shortest;
            return;
        }
        matrix.InvertAndTranspose();
        renormalize = true;
    }
    // Serves the xyz of tangents as well as normals. The length is corrected just in the inverse
    // transpose case, since the other two already preserve it.
    Vector3f Apply(const Vector3f& n) const {
        const Vector3f out = matrix.MultiplyVector3(n);
        return renormalize ? NormalizeSafe(out) : out;
    }
    // A zero vector comes back unchanged, where dividing by its length would give NaN.
    static Vector3f NormalizeSafe(const Vector3f& v) {
        const float length = Magnitude(v);
        return length > 0.0f ? v / length : v;
    }
};

// A script told of a line the combining logs may destroy the target or any input.
class CombineWatch {
public:
    // Must be built before anything is logged, while the pointers are still known to be alive.
    // Null inputs have nothing to watch and are passed over.
    CombineWatch(const CombineInstance* instances, size_t count, const Mesh& target) : m_Target(target) {
        for (size_t i = 0; i < count; ++i)
            if (instances[i].mesh != nullptr) m_Inputs.Add(*instances[i].mesh);
    }
    bool TargetGone() const { return m_Target.Gone(); }
    // Needed as long as inputs are still to be read. Once the triangles are collected and the
    // vertices copied, TargetGone is enough.
    bool AnyGone() const {
        return m_Target.Gone() || m_Inputs.AnyGone();
    }

private:
    ObjectDestroyWatch m_Target;
    ObjectDestroyWatches m_Inputs;
};

// Returns true when combining may go ahead. Null meshes and bad sub-mesh indices just warn, so the
// watch is asked after each such warning before another mesh is touched; the errors return at once
// and need no such question. A mesh with a bad sub-mesh index still goes through the access and
// self-input checks, and can refuse the whole call.
bool Validate(const CombineInstance* instances, size_t count, const Mesh& target, const CombineWatch& watch) {
    if (!target.CanAccess()) {
        ErrorStringObject(FormatString("Cannot combine into mesh that does not allow access: %s", target.GetName()),
                          target.GetInstanceID());
        return false;
    }
    // Summed in 64 bits so that many large inputs cannot wrap the total below the limit.
    uint64_t vertices = 0;
    for (size_t i = 0; i < count; ++i) {
        const CombineInstance& instance = instances[i];
        const Mesh* mesh = instance.mesh;
        if (mesh == nullptr) {
            WarningString(FormatString("Combine mesh instance %zu is null.", i));
            if (watch.AnyGone()) return false;
            continue;
        }
        if (instance.subMeshIndex < 0 || size_t(instance.subMeshIndex) >= mesh->GetSubMeshCount()) {
            WarningStringObject(FormatString("Submesh index %d is invalid for mesh %s.", (int)instance.subMeshIndex,
                                             mesh->GetName()),
                                mesh->GetInstanceID());
            if (watch.AnyGone()) return false;
        }
        if (!mesh->CanAccess()) {
            ErrorStringObject(FormatString("Cannot combine mesh that does not allow access: %s", mesh->GetName()),
                              mesh->GetInstanceID());
            return false;
        }
        // Combining clears the target before the inputs' vertices are read, so a target among the
        // inputs would lose its own data.
        if (mesh == &target) {
            ErrorStringObject(FormatString("Cannot combine into a mesh that is also in the CombineInstances input: %s",
                                           target.GetName()),
                              target.GetInstanceID());
            return false;
        }
        // Counts whole meshes, not the chosen sub-mesh, because the vertex pass copies whole
        // meshes. Two instances of one 40,000 vertex mesh count as 80,000 and are refused, however
        // few triangles they use.
        if (IsUsable(instance)) vertices += mesh->GetVertexCount();
    }
    // Indices are 16 bits wide: more vertices would wrap them.
    if (vertices > kMeshMaxVertexCount) {
        ErrorStringObject(FormatString("Cannot combine meshes into %s: the result would have %llu vertices, more than "
                                       "the 65535 a mesh can hold.",
                                       target.GetName(), (unsigned long long)vertices),
                          target.GetInstanceID());
        return false;
    }
    // The combined channels are written as full floats.
    if (target.GetStreamCompression() != 0) {
        ErrorStringObject(FormatString("Cannot combine into mesh with compressed vertex streams: %s", target.GetName()),
                          target.GetInstanceID());
        return false;
    }
    return true;
}

// Expanded along the first row in double, because the sign decides the winding. A scale of -1e-16
// on three axes gives -1e-48, which a float would flush to zero and so miss the mirroring.
double Determinant3x3(const Matrix4x4f& m) {
    auto e = [&](int r, int c) { return double(m.Get(r, c)); };
    return e(0, 0) * (e(1, 1) * e(2, 2) - e(1, 2) * e(2, 1)) - e(0, 1) * (e(1, 0) * e(2, 2) - e(1, 2) * e(2, 0)) +
           e(0, 2) * (e(1, 0) * e(2, 1) - e(1, 1) * e(2, 0));
}

template <class T>
void Fill(const StrideIterator<T>& out, uint32_t first, uint32_t count, const T& value) {
    for (uint32_t v = 0; v < count; ++v) out.Set(first + v, value);
}

}}  // namespace ::ORVEX_FILE_ID

// Runs over the instances twice: first to size the target and find the union of channels, then to
// write the data. It checks neither the vertex limit nor whether the target is an input, so
// callers must have done so, as CombineMeshes does through Validate.
void CombineMeshVertices(const CombineInstance* instances, size_t count, Mesh& target, bool useMatrices) {
    using namespace ORVEX_FILE_ID;
    uint32_t total = 0, bindPoseTotal = 0;
    uint32_t channels = kChannelMaskPosition;
    bool skin = false;
    for (size_t i = 0; i < count; ++i) {
        if (!IsUsable(instances[i])) continue;
        const Mesh& mesh = *instances[i].mesh;
        total += mesh.GetVertexCount();
        // A channel that one input has exists for the whole result; inputs lacking it are filled
        // with defaults below.
        channels |= mesh.GetAvailableChannels() & kChannelMaskAll;
        // A scale and offset needs a second uv set to be stored in, even when no input brings one.
        if (!IsIdentityScaleOffset(instances[i].lightmapScaleOffset)) channels |= kChannelMaskTexCoord1;
        // One skinned input makes the result skinned. Bind poses are counted for the other usable
        // inputs too, matching the copy loop further down.
        skin = skin || (!mesh.GetBindposes().empty() && mesh.IsSkinned());
        bindPoseTotal += uint32_t(mesh.GetBindposes().size());
    }
    target.Clear(true);
    target.ResizeVertices(total, channels);
    dynamic_array<BoneInfluence> influences(kMemTempAlloc);
    dynamic_array<Matrix4x4f> bindPoses(kMemTempAlloc);
    dynamic_array<uint32_t> hashes(kMemTempAlloc);
    if (skin) {
        // Vertices of inputs without bone weights keep this default influence, and hashes that are
        // not copied stay 0.
        influences.resize(total, BoneInfluence());
        bindPoses.resize(bindPoseTotal);
        hashes.resize(bindPoseTotal, 0u);
    }

    const VertexData& to = target.GetVertexData();
    const auto positions = to.GetChannelStrideIterator<Vector3f>(kChannelPosition);
    const auto normals = to.GetChannelStrideIterator<Vector3f>(kChannelNormal);
    const auto tangents = to.GetChannelStrideIterator<Vector4f>(kChannelTangent);
    const auto uvs = to.GetChannelStrideIterator<Vector2f>(kChannelTexCoord0);
    const auto uv2s = to.GetChannelStrideIterator<Vector2f>(kChannelTexCoord1);
    const auto colors = to.GetChannelStrideIterator<ColorRGBA32>(kChannelColor);
    uint32_t offset = 0, bindPoseOffset = 0;
    std::vector<Vector3f> vec3;
    std::vector<Vector4f> vec4;
    std::vector<Vector2f> vec2;
    std::vector<ColorRGBA32> bytes;
    for (size_t i = 0; i < count; ++i) {
        const CombineInstance& instance = instances[i];
        if (!IsUsable(instance)) continue;
        const Mesh& mesh = *instance.mesh;
        const uint32_t n = mesh.GetVertexCount();
        const NormalTransform normalTransform(instance.transform);
        vec3.resize(n);
        mesh.GetVertices(vec3.data());
        // Positions have to be written before the normals are read, because both go through the
        // same scratch array.
        for (uint32_t v = 0; v < n; ++v)
            positions.Set(offset + v, useMatrices ? instance.transform.MultiplyPoint3(vec3[v]) : vec3[v]);
        if (normals.pointer != nullptr) {
            if (!mesh.IsAvailable(kChannelNormal)) {
                // The default normal is written as it stands, without the instance matrix.
                Fill(normals, offset, n, Vector3f(0, 1, 0));
            } else {
                mesh.GetNormals(vec3.data());
                for (uint32_t v = 0; v < n; ++v)
                    normals.Set(offset + v, useMatrices ? normalTransform.Apply(vec3[v]) : vec3[v]);
            }
        }
        if (tangents.pointer != nullptr) {
            if (!mesh.IsAvailable(kChannelTangent)) {
                Fill(tangents, offset, n, Vector4f(1, 0, 0, 1));
            } else {
                vec4.resize(n);
                mesh.GetTangents(vec4.data());
                for (uint32_t v = 0; v < n; ++v) {
                    const Vector4f& t = vec4[v];
                    const Vector3f xyz(t.x, t.y, t.z);
                    // The xyz part follows the same transform as normals, while w is carried over
                    // untouched.
                    const Vector3f moved = useMatrices ? normalTransform.Apply(xyz) : xyz;
                    tangents.Set(offset + v, Vector4f(moved.x, moved.y, moved.z, t.w));
                }
            }
        }
        vec2.resize(n);
        if (uvs.pointer != nullptr) {
            mesh.GetUv(0, vec2.data());  // zeros without the channel
            for (uint32_t v = 0; v < n; ++v) uvs.Set(offset + v, vec2[v]);
        }
        if (uv2s.pointer != nullptr) {
            // An input without a second uv set lends its first one. With scale 0.5, 0.5 and offset
            // 0.25, 0, the uv (1, 1) becomes (0.75, 0.5). This happens whether or not matrices are
            // used.
            mesh.GetUv(mesh.IsAvailable(kChannelTexCoord1) ? 1 : 0, vec2.data());
            const Vector4f& s = instance.lightmapScaleOffset;
            const bool identity = IsIdentityScaleOffset(s);
            for (uint32_t v = 0; v < n; ++v)
                uv2s.Set(offset + v, identity ? vec2[v] : Vector2f(vec2[v].x * s.x + s.z, vec2[v].y * s.y + s.w));
        }
        if (colors.pointer != nullptr) {
            if (!mesh.IsAvailable(kChannelColor)) {
                Fill(colors, offset, n, ColorRGBA32(255, 255, 255, 255));
            } else {
                bytes.resize(n);
                mesh.GetColors32(bytes.data());
                for (uint32_t v = 0; v < n; ++v) colors.Set(offset + v, bytes[v]);
            }
        }
        if (skin) {
            const dynamic_array<BoneInfluence>& from = mesh.GetBoneWeights();
            // Bounded by both sizes, so a mesh with fewer weights than vertices leaves the
            // remainder at the default.
            for (size_t v = 0; v < from.size() && v < n; ++v) {
                BoneInfluence influence = from[v];
                // Bones are renumbered past the bind poses of earlier inputs: after a first input
                // with 20 poses, bone 3 of the second becomes bone 23.
                for (int32_t& bone : influence.boneIndex) bone += int32_t(bindPoseOffset);
                influences[offset + v] = influence;
            }
            const dynamic_array<Matrix4x4f>& poses = mesh.GetBindposes();
            std::copy(poses.begin(), poses.end(), bindPoses.begin() + bindPoseOffset);
            const dynamic_array<uint32_t>& names = mesh.GetBoneNameHashes();
            // Hashes are taken just when there is one per pose, which keeps the two arrays
            // parallel.
            if (names.size() == poses.size()) std::copy(names.begin(), names.end(), hashes.begin() + bindPoseOffset);
            bindPoseOffset += uint32_t(poses.size());
        }
        offset += n;
    }
    // The channels were written through iterators rather than the mesh's setters, so the mesh is
    // told here what changed.
    target.SetChannelsDirty(channels, false);
    if (skin) {
        target.SetBoneWeights(influences.data(), influences.size());
        target.SetBindposes(bindPoses.data(), bindPoses.size());
        target.GetBoneNameHashes().assign(hashes.begin(), hashes.end());
        if (count != 0 && instances[0].mesh != nullptr)
            target.SetRootBoneNameHash(instances[0].mesh->GetRootBoneNameHash());
    }
}

// Expects an instance that passes IsUsable; mesh and sub-mesh index are used unchecked. The offset
// grows by the full vertex count even though one sub-mesh is read, in step with
// CombineMeshVertices. Reversal works on the whole list: (0, 1, 2, 2, 1, 3) becomes (3, 1, 2, 2,
// 1, 0), which flips both triangles and also swaps their order.
void AppendInstanceTriangles(const CombineInstance& instance, uint32_t& vertexOffset, dynamic_array<uint16_t>& out) {
    const uint32_t offset = vertexOffset;
    vertexOffset += instance.mesh->GetVertexCount();
    std::vector<uint32_t> triangles;
    instance.mesh->GetTrianglesOfSubmesh(triangles, size_t(instance.subMeshIndex));
    // A mirroring matrix turns every triangle over; reversing the list turns them back.
    if (ORVEX_FILE_ID::Determinant3x3(instance.transform) < 0.0) std::reverse(triangles.begin(), triangles.end());
    // With 100 vertices before it, index 2 becomes 102. The narrowing is lossless while the total
    // stays within the limit Validate enforces.
    for (uint32_t index : triangles) out.push_back(uint16_t(index + offset));
}

namespace { namespace ORVEX_FILE_ID {

// Returns false as soon as a watched mesh is gone, before the next input is read. The result has
// one list per instance, empty for skipped ones, so list i still belongs to instance i.
bool CollectInstanceTriangles(const CombineInstance* instances, size_t count,
                              std::vector<dynamic_array<uint16_t>>& triangles, const CombineWatch& watch) {
    triangles.assign(count, dynamic_array<uint16_t>(kMemTempAlloc));
    uint32_t offset = 0;
    for (size_t i = 0; i < count; ++i) {
        if (!IsUsable(instances[i])) continue;
        AppendInstanceTriangles(instances[i], offset, triangles[i]);
        if (watch.AnyGone()) return false;
    }
    return true;
}

void CombineMeshIndices(const std::vector<dynamic_array<uint16_t>>& triangles, Mesh& target, bool mergeSubMeshes,
                        const CombineWatch& watch) {
    // Without merging, the sub-mesh number equals the instance number, and an instance that was
    // left out becomes an empty sub-mesh.
    target.SetSubMeshCount(mergeSubMeshes ? 1 : triangles.size());
    if (!mergeSubMeshes) {
        // The target is checked before each call because setting indices may log and so run a
        // script.
        for (size_t i = 0; i < triangles.size() && !watch.TargetGone(); ++i)
            target.SetIndices(triangles[i].data(), triangles[i].size(), i, kMeshTopologyTriangles, Mesh::kIndices16Bit);
        return;
    }
    dynamic_array<uint16_t> indices(kMemTempAlloc);
    // The lists already carry their vertex offsets, so joining them in instance order is all
    // merging takes.
    for (const dynamic_array<uint16_t>& list : triangles) indices.insert(indices.end(), list.begin(), list.end());
    target.SetIndices(indices.data(), indices.size(), 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
}

}}  // namespace ::ORVEX_FILE_ID

// With no instances the checks on the target still apply, and passing them leaves it emptied.
void CombineMeshes(const CombineInstance* instances, size_t count, Mesh& target, bool mergeSubMeshes,
                   bool useMatrices) {
    using namespace ORVEX_FILE_ID;
    // The inputs are read, with what they log, before the target changes: a script told of a line
    // may destroy the target or an input, and then nothing is combined.
    const CombineWatch watch(instances, count, target);
    std::vector<dynamic_array<uint16_t>> triangles;
    if (!Validate(instances, count, target, watch) || !CollectInstanceTriangles(instances, count, triangles, watch))
        return;
    CombineMeshVertices(instances, count, target, useMatrices);
    CombineMeshIndices(triangles, target, mergeSubMeshes, watch);
    // Setting the indices is the last step that can lose the target, and the calls below would
    // touch it.
    if (watch.TargetGone()) return;
    target.RecalculateBounds();
    target.RelayoutForDevice();
}
