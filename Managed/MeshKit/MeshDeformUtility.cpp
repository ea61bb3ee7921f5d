/*
 * Finds the mesh a game object shows, measures point sets, computes tangents and answers small
 * numeric questions, all in static functions that share no state. Both GetBounds forms feed one
 * template through a lambda that reads the i-th point, so array and list follow the same rules.
 * CalculateTangents works on the mesh itself: it reads triangles, vertices, texture coordinates
 * and normals and writes tangents back, so those four have to be set first. The registration at
 * the end exposes the functions to scripts.
 */
#include "Managed/MeshKit/MeshDeformUtility.h"

#include <cmath>

#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/SkinnedMeshRenderer.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;

// Starts from the first point and not from zero, so the origin does not creep into the box: (2, 0,
// 0) and (5, 1, 0) give a size of (3, 1, 0). No points give zero for all three results.
template <class Source> Vector3 BoundsOf(int32_t count, Source at, Vector3& min, Vector3& max) {
    min = max = Vector3(0, 0, 0);
    if (count == 0) return Vector3(0, 0, 0);
    min = max = at(0);
    for (int32_t i = 1; i < count; ++i) {
        min = Vector3::Min(min, at(i));
        max = Vector3::Max(max, at(i));
    }
    return max - min;
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using namespace ORVEX_FILE_ID;
using OrvexEngine::Mathf;

// A MeshFilter wins over a SkinnedMeshRenderer, even when the filter's own mesh is null.
ScriptRef<OrvexEngine::Mesh> MeshDeformUtility::GetSharedMesh(const ScriptRef<OrvexEngine::GameObject>& gameObject) {
    if (const ScriptRef<OrvexEngine::MeshFilter> filter = gameObject->GetComponent<OrvexEngine::MeshFilter>()) return filter->get_sharedMesh();
    if (const ScriptRef<OrvexEngine::SkinnedMeshRenderer> skin = gameObject->GetComponent<OrvexEngine::SkinnedMeshRenderer>())
        return skin->get_sharedMesh();
    return nullptr;
}

// In play mode a filter answers with get_mesh instead of the shared mesh. A skinned renderer
// answers with its shared mesh in both modes, so an edit there reaches whatever else uses that
// mesh.
ScriptRef<OrvexEngine::Mesh> MeshDeformUtility::GetEditableMesh(const ScriptRef<OrvexEngine::GameObject>& gameObject) {
    if (!OrvexEngine::Application::get_isPlaying()) return GetSharedMesh(gameObject);
    if (const ScriptRef<OrvexEngine::MeshFilter> filter = gameObject->GetComponent<OrvexEngine::MeshFilter>()) return filter->get_mesh();
    if (const ScriptRef<OrvexEngine::SkinnedMeshRenderer> skin = gameObject->GetComponent<OrvexEngine::SkinnedMeshRenderer>())
        return skin->get_sharedMesh();
    return nullptr;
}

// A null array counts as empty.
OrvexEngine::Vector3 MeshDeformUtility::GetBounds(const Points& points, Vector3& min, Vector3& max) {
    return BoundsOf(points ? points->GetLength() : 0, [&](int32_t i) { return (*points)[i]; }, min, max);
}

OrvexEngine::Vector3 MeshDeformUtility::GetBounds(const ScriptRef<System::List<Vector3>>& points, Vector3& min, Vector3& max) {
    return BoundsOf(points ? points->get_Count() : 0, [&](int32_t i) { return points->get_Item(i); }, min, max);
}

// Sums the texture directions of each triangle at its corners, then squares each sum with the
// vertex normal. Texture coordinates and normals need an entry for every vertex that is used.
void MeshDeformUtility::CalculateTangents(const ScriptRef<OrvexEngine::Mesh>& mesh) {
    const ScriptRef<ScriptArrayOf<int32_t>> triangles = mesh->get_triangles();
    const ScriptRef<ScriptArrayOf<Vector3>> vertices = mesh->get_vertices();
    const ScriptRef<ScriptArrayOf<OrvexEngine::Vector2>> uv = mesh->get_uv();
    const ScriptRef<ScriptArrayOf<Vector3>> normals = mesh->get_normals();
    const int32_t count = vertices->GetLength();
    const ScriptRef<ScriptArrayOf<Vector3>> s = ScriptArrayOf<Vector3>::Create(count);
    const ScriptRef<ScriptArrayOf<Vector3>> t = ScriptArrayOf<Vector3>::Create(count);
    const ScriptRef<ScriptArrayOf<OrvexEngine::Vector4>> result = ScriptArrayOf<OrvexEngine::Vector4>::Create(count);
    for (int32_t k = 0; k < triangles->GetLength(); k += 3) {
        const int32_t i1 = (*triangles)[k], i2 = (*triangles)[k + 1], i3 = (*triangles)[k + 2];
        const Vector3 p1 = (*vertices)[i1], p2 = (*vertices)[i2], p3 = (*vertices)[i3];
        const OrvexEngine::Vector2 w1 = (*uv)[i1], w2 = (*uv)[i2], w3 = (*uv)[i3];
        const float x1 = p2.x - p1.x, x2 = p3.x - p1.x, y1 = p2.y - p1.y, y2 = p3.y - p1.y, z1 = p2.z - p1.z, z2 = p3.z - p1.z;
        const float s1 = w2.x - w1.x, s2 = w3.x - w1.x, t1 = w2.y - w1.y, t2 = w3.y - w1.y;
        // The divisor is twice the triangle's signed area in texture space. For coordinates (0,
        // 0), (1, 0) and (0, 1) it is 1, so sdir is p2 - p1 and tdir is p3 - p1.
        const float r = 1 / (s1 * t2 - s2 * t1);
        // Texture coordinates of no area give no direction; 1 / 0 would spread no number to the neighbours.
        if (!std::isfinite(r)) continue;
        const Vector3 sdir((t2 * x1 - t1 * x2) * r, (t2 * y1 - t1 * y2) * r, (t2 * z1 - t1 * z2) * r);
        const Vector3 tdir((s1 * x2 - s2 * x1) * r, (s1 * y2 - s2 * y1) * r, (s1 * z2 - s2 * z1) * r);
        // Adding at all three corners blends the directions of triangles that share a vertex.
        for (const int32_t i : {i1, i2, i3}) {
            (*s)[i] = (*s)[i] + sdir;
            (*t)[i] = (*t)[i] + tdir;
        }
    }
    for (int32_t a = 0; a < count; ++a) {
        Vector3 n = (*normals)[a], tangent = (*s)[a];
        Vector3::OrthoNormalize(n, tangent);
        // The sign turns negative where the texture is mirrored, that is where the summed t
        // direction runs against the cross of normal and tangent.
        const float w = Vector3::Dot(Vector3::Cross(n, tangent), (*t)[a]) < 0 ? -1.0f : 1.0f;
        (*result)[a] = OrvexEngine::Vector4(tangent.x, tangent.y, tangent.z, w);
    }
    mesh->set_tangents(result);
}

// Repeated interpolation between the first four points, which must exist; t is not clamped. Values
// 0, 0, 1, 1 at t = 0.5 give 0, 0.5, 1, then 0.25, 0.75, then 0.5.
OrvexEngine::Vector3 MeshDeformUtility::CubicBezier(Points& points, float t) {
    ScriptArrayOf<Vector3>& p = *points;
    const Vector3 a = Lerp(p[0], p[1], t), b = Lerp(p[1], p[2], t), c = Lerp(p[2], p[3], t);
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

// The phase counts whole waves, so 0.25 gives the full amplitude at x = 0. The decay uses the
// distance from zero, so the envelope is the same on both sides.
float MeshDeformUtility::DampedWave(float x, float, float amplitude, float wavelength, float phase, float decay) {
    if (wavelength == 0) wavelength = 1e-7f;
    return amplitude * Mathf::Sin(6.2831855f * (x / wavelength + phase)) * Mathf::Exp(-decay * Mathf::Abs(x));
}

// Ties go to the later index: three equal values give 2, and 5, 5, 1 gives 1.
int32_t MeshDeformUtility::LargestIndex(float a, float b, float c) {
    if (b >= a) return c >= b ? 2 : 1;
    return c >= a ? 2 : 0;
}

float MeshDeformUtility::Largest(float a, float b, float c) { return Mathf::Max(Mathf::Max(a, b), c); }

// Compares without sign but returns the value with its sign: -5, 3, 2 gives -5.
float MeshDeformUtility::LargestMagnitude(float a, float b, float c) {
    if (Mathf::Abs(a) <= Mathf::Abs(b)) return Mathf::Abs(b) <= Mathf::Abs(c) ? c : b;
    return Mathf::Abs(a) <= Mathf::Abs(c) ? c : a;
}

// The query is mirrored, swapped and divided by scale to match the points, which stay as they are.
// The limit is therefore squared in the points' units, and scale must not be zero: (4, 0, 0) at
// scale 2 is compared as (2, 0, 0).
int32_t MeshDeformUtility::FindNearestPoint(Vector3 query, const ScriptRef<System::List<Vector3>>& points, float limit, float scale,
                                            bool swapYZ, bool negateX, int32_t) {
    if (points->get_Count() == 0) return -1;
    if (negateX) query.x = -query.x;
    if (swapYZ) query = Vector3(query.x, query.z, query.y);
    query = query / scale;
    float best = (points->get_Item(0) - query).get_sqrMagnitude();
    int32_t bestIndex = 0;
    for (int32_t i = 0; i < points->get_Count(); ++i) {
        const float d = (points->get_Item(i) - query).get_sqrMagnitude();
        // The strict comparison keeps the lowest index among equally near points.
        if (d < best) {
            best = d;
            bestIndex = i;
        }
    }
    // A point exactly at the limit still counts.
    return limit < best ? -1 : bestIndex;
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformUtility, MeshKit::kMeshKitImage, "", "MeshDeformUtility") {
    using OrvexEngine::Vector3;
    // GetBounds is overloaded, so each form is registered by its full signature.
    c.method(ORVEX_STATIC_METHOD(Public, GetSharedMesh), {"gameObject"})
     .method(ORVEX_STATIC_METHOD(Public, GetEditableMesh), {"gameObject"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetBounds, Vector3(const Self::Points&, Vector3&, Vector3&)), {"points", "min", "max"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetBounds, Vector3(const ScriptRef<System::List<Vector3>>&, Vector3&, Vector3&)),
             {"points", "min", "max"})
     .method(ORVEX_STATIC_METHOD(Public, CalculateTangents), {"mesh"})
     .method(ORVEX_STATIC_METHOD(Public, CubicBezier), {"points", "t"})
     .method(ORVEX_STATIC_METHOD(Public, DampedWave), {"x", "unused", "amplitude", "wavelength", "phase", "decay"})
     .method(ORVEX_STATIC_METHOD(Public, LargestIndex), {"a", "b", "c"}).method(ORVEX_STATIC_METHOD(Public, Largest), {"a", "b", "c"})
     .method(ORVEX_STATIC_METHOD(Public, LargestMagnitude), {"a", "b", "c"})
     .method(ORVEX_STATIC_METHOD(Public, FindNearestPoint), {"query", "points", "limit", "scale", "swapYZ", "negateX", "unused"});
}
