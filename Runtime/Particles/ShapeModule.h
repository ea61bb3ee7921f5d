// Where a new particle starts and which way it flies: spheres and hemispheres (volume or
// surface), cones (base, rim, volume, lateral surface), a box, or a mesh's vertices, edges or
// triangles. Also the shape's share of a procedural system's bounds.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Core/Objects/UserList.h"
#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleSystemModule.h"

class Matrix4x4f;
class Mesh;
class Object;
class ParticleBuffer;
struct ParticleSystemMainSettings;
struct ParticleSystemRunState;

enum ParticleShapeType : int32_t {
    kShapeSphere = 0,
    kShapeSphereShell = 1,
    kShapeHemisphere = 2,
    kShapeHemisphereShell = 3,
    kShapeCone = 4,
    kShapeBox = 5,
    kShapeMesh = 6,
    kShapeConeShell = 7,
    kShapeConeVolume = 8,
    kShapeConeVolumeShell = 9,
};

enum MeshPlacementMode : int32_t { kPlaceOnVertex = 0, kPlaceOnEdge = 1, kPlaceOnTriangle = 2 };

struct ShapeMeshVertex {
    Vector3f position;
    Vector3f normal;
    ColorRGBA32 color;
};

struct ShapeMeshTriangle {
    float area;
    uint16_t indices[3];
};

class ShapeModule : public ParticleSystemModule {
public:
    explicit ShapeModule(Object* owner);
    ~ShapeModule() override;

    void CheckConsistency();
    // Resolves and follows the mesh, builds its caches and reseeds.
    void AwakeFromLoad(const ParticleSystemMainSettings& settings);
    void ResetSeed(const ParticleSystemMainSettings& settings);
    void BuildMeshCache();
    // The mesh is going away: nothing is emitted from it any more.
    void OnMeshDeleted() { m_CachedMesh = nullptr; }
    // Places and aims the particles [from, count) that the initial module has just written.
    void Start(const ParticleSystemRunState& state, ParticleBuffer& particles, const Matrix4x4f& emitter, size_t from);
    // The box particles can reach; minDistance and maxDistance are start speed × lifetime bounds.
    void CalculateProceduralBounds(Vector3f& boundsMin, Vector3f& boundsMax, const Vector3f& scale, float minDistance,
                                   float maxDistance) const;

    static const char* GetTypeString() { return "ShapeModule"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

    int32_t type = kShapeCone;
    float radius = 1.0f;
    float angle = 25.0f;
    float length = 5.0f;
    float boxX = 1.0f, boxY = 1.0f, boxZ = 1.0f;
    int32_t placementMode = kPlaceOnVertex;
    PPtr<Mesh> m_Mesh;
    bool randomDirection = false;

    const dynamic_array<ShapeMeshVertex>& GetVertexCache() const { return m_Vertices; }
    const dynamic_array<ShapeMeshTriangle>& GetTriangleCache() const { return m_Triangles; }
    float GetTotalArea() const { return m_TotalArea; }

private:
    float RangedRandom(float minimum, float maximum);
    void DiscPoint(float& x, float& y);
    Vector3f UnitSpherePoint();
    // The offset, direction and whether to randomise the direction of one particle.
    bool SampleShape(Vector3f& offset, Vector3f& direction, ColorRGBA32& tint, bool& tinted);
    void SampleMeshSurface(Vector3f& offset, Vector3f& direction, ColorRGBA32& tint);

    XorShift128 m_Random;
    UserListNode m_MeshNode;
    Mesh* m_CachedMesh = nullptr;
    dynamic_array<ShapeMeshVertex> m_Vertices;
    dynamic_array<ShapeMeshTriangle> m_Triangles;
    float m_TotalArea = 0.0f;
};
