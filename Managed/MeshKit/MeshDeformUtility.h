// The kit's static helpers: the mesh an object shows, point bounds, per-vertex tangents and a
// few small numeric functions.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {
class GameObject;
class Mesh;
}

namespace MeshKit {

class MeshDeformUtility final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformUtility);
public:
    using Vector3 = OrvexEngine::Vector3;
    using Points = ScriptRef<ScriptArrayOf<Vector3>>;

    static ScriptRef<OrvexEngine::Mesh> GetSharedMesh(const ScriptRef<OrvexEngine::GameObject>& gameObject);
    static ScriptRef<OrvexEngine::Mesh> GetEditableMesh(const ScriptRef<OrvexEngine::GameObject>& gameObject);
    static Vector3 GetBounds(const Points& points, Vector3& min, Vector3& max);
    static Vector3 GetBounds(const ScriptRef<System::List<Vector3>>& points, Vector3& min, Vector3& max);
    // Tangents along growing u, the handedness in w; the mesh's normals must be set.
    static void CalculateTangents(const ScriptRef<OrvexEngine::Mesh>& mesh);
    static Vector3 CubicBezier(Points& points, float t);
    static float DampedWave(float x, float unused, float amplitude, float wavelength, float phase, float decay);
    static int32_t LargestIndex(float a, float b, float c);
    static float Largest(float a, float b, float c);
    static float LargestMagnitude(float a, float b, float c);
    // The index of the nearest point within the squared-distance limit, else -1; an empty list has none.
    static int32_t FindNearestPoint(Vector3 query, const ScriptRef<System::List<Vector3>>& points, float limit, float scale, bool swapYZ,
                                    bool negateX, int32_t unused);
};

}  // namespace MeshKit
