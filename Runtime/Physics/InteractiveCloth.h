// A free-standing cloth made from any mesh: simulated in world space in the main physics scene,
// with density, pressure, friction, tearing and attachments to colliders.
#pragma once
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Physics/Cloth.h"

class Collider;

struct ClothAttachment {
    PPtr<Collider> collider;
    bool twoWayInteraction = false;
    bool tearable = false;
    static const char* GetTypeString() { return "ClothAttachment"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(collider, "m_Collider");
        transfer.Transfer(twoWayInteraction, "m_TwoWayInteraction");
        transfer.Transfer(tearable, "m_Tearable");
        transfer.Align();
    }
};

class InteractiveCloth : public Cloth {
public:
    explicit InteractiveCloth(MemoryLabel label) : Cloth(label), m_AttachedColliders(kMemPhysics) {}

    void FinishLoad(int awakeMode) override;
    void Reset() override;
    int GetClassID() const override { return kClassInteractiveCloth; }
    void FixedUpdate() override;
    void SyncTornVertices() override;
    void PauseCloth() override;
    void ResumeCloth() override;
    void CreateCloth() override;

    PPtr<Mesh> GetMesh() const { return m_Mesh; }
    void SetMesh(PPtr<Mesh> mesh) { m_Mesh = mesh; }
    float GetFriction() const { return m_Friction; }
    void SetFriction(float value);
    float GetDensity() const { return m_Density; }
    void SetDensity(float value);
    float GetPressure() const { return m_Pressure; }
    void SetPressure(float value);
    float GetCollisionResponse() const { return m_CollisionResponse; }
    void SetCollisionResponse(float value);
    float GetTearFactor() const { return m_TearFactor; }
    void SetTearFactor(float value);
    float GetAttachmentTearFactor() const { return m_AttachmentTearFactor; }
    void SetAttachmentTearFactor(float value);
    float GetAttachmentResponse() const { return m_AttachmentResponse; }
    void SetAttachmentResponse(float value);
    dynamic_array<ClothAttachment>& GetAttachedColliders() { return m_AttachedColliders; }
    // The attachment's collider; null when the reference names nothing or an object of another class.
    Collider* GetAttachedCollider(size_t index) const;
    bool IsTorn() const { return m_Torn; }
    // A collider's shape made anew (the collider switched on again, or rebuilt) has lost the
    // attachments of its old one: the main scene's cloths that name it take hold of it again, by the
    // particles that lie in it now.
    static void AttachClothsTo(Collider& collider);

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(InteractiveCloth)

private:
    // A torn cloth keeps no pressure.
    void DetectTear();
    // Attaches the cloth to the collider's shape for each attachment naming it, unless it holds it.
    void AttachTo(Collider& collider);
    void ApplyPressure();

    PPtr<Mesh> m_Mesh;
    float m_Friction = 0.5f;
    float m_Density = 1.0f;
    float m_Pressure = 0.0f;
    float m_CollisionResponse = 0.0f;
    float m_TearFactor = 0.0f;
    float m_AttachmentTearFactor = 0.5f;
    float m_AttachmentResponse = 0.2f;
    dynamic_array<ClothAttachment> m_AttachedColliders;
    bool m_Torn = false;
    int m_BuiltFromMesh = 0;
};
