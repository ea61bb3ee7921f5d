// Lets the vertices of a skinned mesh swing as cloth around their skinned positions: the
// renderer hands over its freshly skinned vertices, the kit keeps each particle within its
// coefficients around them, and the cloth job writes the simulated ones back before drawing. The
// character's own motion comes in as wind and inertia.
#pragma once
#include "Runtime/Core/Math/Matrix3x3.h"
#include "Runtime/Physics/Cloth.h"

class SkinnedMeshRenderer;

struct ClothConstrainCoefficients {
    float maxDistance = 0.05f;
    float maxDistanceBias = 0.0f;
    float collisionSphereRadius = 0.5f;
    float collisionSphereDistance = 0.0f;
    static const char* GetTypeString() { return "ClothConstrainCoefficients"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(maxDistance, "maxDistance");
        transfer.Transfer(maxDistanceBias, "maxDistanceBias");
        transfer.Transfer(collisionSphereRadius, "collisionSphereRadius");
        transfer.Transfer(collisionSphereDistance, "collisionSphereDistance");
    }
};

class SkinnedCloth : public Cloth {
public:
    explicit SkinnedCloth(MemoryLabel label) : Cloth(label), m_Coefficients(kMemPhysics) {}
    ~SkinnedCloth() override;

    void Reset() override;
    int GetClassID() const override { return kClassSkinnedCloth; }
    void LateUpdate() override;
    void AddToManager() override;
    void RemoveFromManager() override;
    void SetEnabled(bool enabled) override;
    void CreateCloth() override;
    void ReleaseCloth() override;

    // The renderer's freshly skinned vertices (normals and tangents may be null), each at `stride`
    // bytes; they are remembered as the buffers the simulated vertices go back into.
    void SetSkinnedVertices(void* positions, void* normals, void* tangents, int stride);
    // Called by the cloth job after the cloth's scene stepped; the remembered buffers are then
    // forgotten, so a frame without a hand-over writes nothing.
    void WriteBackSkinnedVertices();
    void ApplyCoefficients();

    float GetWorldVelocityScale() const { return m_WorldVelocityScale; }
    void SetWorldVelocityScale(float value) { m_WorldVelocityScale = value; }
    float GetWorldAccelerationScale() const { return m_WorldAccelerationScale; }
    void SetWorldAccelerationScale(float value) { m_WorldAccelerationScale = value; }
    dynamic_array<ClothConstrainCoefficients>& GetCoefficients() { return m_Coefficients; }
    float GetBlend() const { return m_Blend; }

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(SkinnedCloth)

private:
    SkinnedMeshRenderer* GetRenderer();
    void ConnectRenderer(bool connected);

    float m_WorldVelocityScale = 0.5f;
    float m_WorldAccelerationScale = 1.0f;
    dynamic_array<ClothConstrainCoefficients> m_Coefficients;
    float m_Blend = 0.0f;
    float m_TargetBlend = 1.0f;
    float m_FadeTime = 0.1f;
    bool m_FirstPositions = true;
    uint8_t* m_OutPositions = nullptr;
    uint8_t* m_OutNormals = nullptr;
    uint8_t* m_OutTangents = nullptr;
    int m_OutStride = 0;
    Matrix3x3f m_InverseRootRotation;
    Vector3f m_PreviousRootPosition;
    Vector3f m_PreviousRootVelocity;
    int m_ConnectedRenderer = 0;  // the renderer that holds this cloth, by instance ID
    uint32_t m_PreparedVertexCount = 0;  // of the source mesh as the cloth was last made from it
    BehaviourListNode m_LateUpdateNode{this};
};
