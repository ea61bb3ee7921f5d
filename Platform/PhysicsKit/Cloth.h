// Cloth on the collision library's soft bodies, with the kit's own tearing, attachments and
// receive buffers into which each step writes the simulated mesh.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/PhysicsKit/KitTypes.h"

class btRigidBody;
class btSoftBody;

namespace PhysicsKit {

class Actor;
class Scene;

class ClothMesh {
public:
    ClothMesh(std::vector<Vector3f> vertices, std::vector<uint32_t> indices)
        : m_Vertices(std::move(vertices)), m_Indices(std::move(indices)) {}
    const std::vector<Vector3f>& GetVertices() const { return m_Vertices; }
    const std::vector<uint32_t>& GetIndices() const { return m_Indices; }
    int referenceCount = 0;

private:
    std::vector<Vector3f> m_Vertices;
    std::vector<uint32_t> m_Indices;
};

enum ClothFlags : uint32_t {
    kClothPressure = 1,
    kClothStatic = 2,
    kClothDisableCollision = 4,
    kClothSelfCollision = 8,
    kClothGravity = 0x20,
    kClothBending = 0x40,
    kClothDamping = 0x100,
    kClothTwoWayCollision = 0x200,
    kClothTearable = 0x1000,
};

// How far a skinned particle may leave its constrain position (0 pins it there); the other three
// values are kept for the collision sphere the kit does not use.
struct ClothConstrainCoefficients {
    float maxDistance = 0.0f;
    float maxDistanceBias = 0.0f;
    float collisionSphereRadius = 0.0f;
    float collisionSphereDistance = 0.0f;
};

enum ClothAttachmentFlags : uint32_t { kAttachmentTwoWay = 1, kAttachmentTearable = 2 };

// Where the kit writes the simulated mesh after each step; counts are written through the pointers.
struct ClothReceiveBuffers {
    Vector3f* positions = nullptr;
    Vector3f* normals = nullptr;
    uint32_t maxVertices = 0;
    uint32_t* vertexCount = nullptr;
    uint16_t* indices = nullptr;
    uint32_t maxIndices = 0;
    uint32_t* indexCount = nullptr;
    uint16_t* parentIndices = nullptr;  // for each vertex, the vertex it tore from (itself when not torn)
    uint32_t maxParentIndices = 0;
    uint32_t* parentIndexCount = nullptr;
};

struct ClothDesc {
    Pose globalPose;
    float thickness = 0.01f;
    float density = 1.0f;
    float bendingStiffness = 1.0f;
    float stretchingStiffness = 1.0f;
    float dampingCoefficient = 0.5f;
    float friction = 0.5f;
    float pressure = 1.0f;
    float tearFactor = 1.5f;
    float collisionResponseCoefficient = 0.2f;
    float attachmentResponseCoefficient = 0.2f;
    float attachmentTearFactor = 1.5f;
    uint32_t solverIterations = 5;
    float wakeUpCounter = 0.4f;
    uint32_t flags = kClothGravity;
    ClothMesh* clothMesh = nullptr;
    uint16_t collisionGroup = 0;
    void* userData = nullptr;
    Vector3f externalAcceleration;
    ClothReceiveBuffers meshData;
    bool IsValid() const;
};

class Cloth {
public:
    Cloth(Scene& scene, const ClothDesc& desc);
    ~Cloth();
    Cloth(const Cloth&) = delete;
    Cloth& operator=(const Cloth&) = delete;

    void* userData = nullptr;
    Scene& GetScene() const { return m_Scene; }
    ClothMesh* GetClothMesh() const { return m_Desc.clothMesh; }

    uint32_t GetFlags() const { return m_Desc.flags; }
    void SetFlags(uint32_t flags);
    const ClothDesc& GetDesc() const { return m_Desc; }
    void SetThickness(float value);
    void SetBendingStiffness(float value);
    void SetStretchingStiffness(float value);
    void SetDampingCoefficient(float value);
    void SetFriction(float value);
    void SetPressure(float value);
    void SetTearFactor(float value);
    void SetAttachmentTearFactor(float value);
    // The share of the contact impulse passed to touched rigid bodies with two-way collision, 0 or more.
    void SetCollisionResponseCoefficient(float value);
    // The share of the cloth's pull that two-way attachments pass to their bodies, 0 to 1.
    void SetAttachmentResponseCoefficient(float value);
    // One that is not finite would carry every particle away; the one before stays.
    void SetExternalAcceleration(const Vector3f& acceleration) {
        if (IsFinite(acceleration)) m_Desc.externalAcceleration = acceleration;
    }
    Vector3f GetExternalAcceleration() const { return m_Desc.externalAcceleration; }
    float GetDensity() const { return m_Desc.density; }

    // Moves the particles (count of them at most, at stride bytes) and stops them; the cloth takes
    // the shape they make as its rest.
    void SetPositions(const Vector3f* positions, uint32_t count, uint32_t stride);
    // Per-particle constraints around points that move with a skinned mesh; each step keeps a
    // constrained particle within its coefficients' maxDistance of its constrain position.
    void SetConstrainPositions(const Vector3f* positions, uint32_t count, uint32_t stride);
    void SetConstrainNormals(const Vector3f* normals, uint32_t count, uint32_t stride);
    void SetConstrainCoefficients(const ClothConstrainCoefficients* coefficients, uint32_t count, uint32_t stride);
    const std::vector<ClothConstrainCoefficients>& GetConstrainCoefficients() const { return m_Coefficients; }

    // Pins every particle inside the shape to it.
    void AttachToShape(const Shape& shape, uint32_t attachmentFlags);
    // Whether the cloth holds an attachment to the shape.
    bool IsAttachedTo(const Shape& shape) const;
    void WakeUp(float wakeCounter = 0.4f);
    void PutToSleep();
    bool IsSleeping() const { return m_Sleeping; }
    uint32_t GetNumberOfParticles() const { return (uint32_t)m_Positions.size(); }
    Vector3f GetPosition(uint32_t particle) const;

    // Internal, called by the scene around its steps.
    void PrepareStep(float dt);
    // Around the cloth's solve in each sub-step: the rigid bodies it touches take only the share of
    // the contact impulse the collision response coefficient allows.
    void PrepareRigidContacts();
    void FinishRigidContacts();
    void FinishStep();
    void ForgetShape(const Shape& shape);

private:
    struct Attachment {
        const Shape* shape;
        uint32_t flags;
        std::vector<uint32_t> particles;
    };
    struct ContactStandIn {
        btRigidBody* body;
        std::unique_ptr<btRigidBody> standIn;
        Vector3f linear, angular;  // the body's velocities when the stand-in took its place
    };
    void Build();
    void Remove();
    void ReadBack();
    void KeepWithinReach(float dt);
    bool TearOnce();
    bool TearAttachments();
    void WriteBuffers() const;
    void ApplyConstraints();
    bool PressureInUse() const;
    float RestLength(uint32_t a, uint32_t b) const;
    // Pins the particles held by shapes without a body (toBodies false), or ties those held by a
    // body's shapes to the body where they lie now (true).
    void AttachParticles(btSoftBody& body, bool toBodies);

    Scene& m_Scene;
    ClothDesc m_Desc;
    std::unique_ptr<btSoftBody> m_Body;
    std::vector<Vector3f> m_Positions;
    // Where each particle lies in the cooked cloth; a torn copy's is its parent's.
    std::vector<Vector3f> m_RestPositions;
    std::vector<Vector3f> m_Velocities;
    std::vector<uint32_t> m_Triangles;
    std::vector<uint16_t> m_Parents;
    std::vector<Attachment> m_Attachments;
    std::vector<ContactStandIn> m_StandIns;
    // A particle a body carries without the cloth pulling back: pinned, and put at its place on the
    // body (in the actor's frame) before each step.
    struct CarriedParticle {
        int node;
        const Actor* actor;
        Vector3f local;
    };
    std::vector<CarriedParticle> m_Carried;
    std::vector<Vector3f> m_ConstrainPositions;
    std::vector<Vector3f> m_ConstrainNormals;
    std::vector<ClothConstrainCoefficients> m_Coefficients;
    bool m_Sleeping = false;
    bool m_InWorld = false;
};

}  // namespace PhysicsKit
