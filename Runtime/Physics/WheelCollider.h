// A vehicle wheel: a kit wheel shape on its Rigidbody's actor that casts along its suspension,
// with a spring and two tire-friction curves. Lengths scale with the transform's y scale.
#pragma once
#include "Runtime/Physics/Collider.h"
#include "Runtime/Physics/JointSettings.h"

namespace PhysicsKit {
// A declaration is enough, since this header only takes the struct by reference.
struct WheelDesc;
}

// Tire force against slip: rises to the extremum, falls to the asymptote.
struct WheelFrictionCurve {
    float extremumSlip = 1.0f;
    float extremumValue = 0.02f;
    float asymptoteSlip = 2.0f;
    float asymptoteValue = 0.01f;
    // Goes with the small values above: 0.02 * 1000000 is 20000 and 0.01 * 1000000 is 10000, the
    // same products as the authored curve has with a stiffness of 1.
    float stiffnessFactor = 1000000.0f;
    // Compares each field exactly, so two curves with equal products but different stiffness count
    // as different.
    bool operator==(const WheelFrictionCurve&) const = default;
    static const char* GetTypeString() { return "WheelFrictionCurve"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(extremumSlip, "extremumSlip");
        transfer.Transfer(extremumValue, "extremumValue");
        transfer.Transfer(asymptoteSlip, "asymptoteSlip");
        transfer.Transfer(asymptoteValue, "asymptoteValue");
        transfer.Transfer(stiffnessFactor, "stiffnessFactor");
    }
};

// All settings are kept unscaled in local space and can be set at any time, with or without a
// shape. They outlive the shape, which CreateShape builds anew from them.
class WheelCollider : public Collider {
public:
    explicit WheelCollider(MemoryLabel label) : Collider(label) {}

    void FinishLoad(int awakeMode) override;
    void Reset() override;
    void ResetWithAuthoredDefaults() override;
    int GetClassID() const override { return kClassWheelCollider; }

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(WheelCollider)

    bool SupportsMaterial() const override { return false; }
    // Leaves the wheel without a shape when no Rigidbody owns it, so m_Shape has to be tested
    // before use.
    void CreateShape(Rigidbody* ignore) override;
    void ScaleChanged() override;
    bool GetRelativePose(Transform& colliderTransform, Transform& bodyTransform, Matrix4x4f& out) override;
    void GetShapeWorldPose(Vector3f& position, Quaternionf& rotation) override;
    // Can end in the destruction of this wheel, so a caller that goes on afterwards needs its own
    // watch.
    void TransformChanged(int mask) override;

    const Vector3f& GetCenter() const { return m_Center; }
    void SetCenter(const Vector3f& center);
    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius);
    float GetSuspensionDistance() const { return m_SuspensionDistance; }
    void SetSuspensionDistance(float distance);
    const JointSpring& GetSuspensionSpring() const { return m_SuspensionSpring; }
    void SetSuspensionSpring(const JointSpring& spring);
    const WheelFrictionCurve& GetForwardFriction() const { return m_ForwardFriction; }
    void SetForwardFriction(const WheelFrictionCurve& curve);
    const WheelFrictionCurve& GetSidewaysFriction() const { return m_SidewaysFriction; }
    void SetSidewaysFriction(const WheelFrictionCurve& curve);
    float GetMass() const { return m_Mass; }
    void SetMass(float mass);

    float GetWorldRadius();
    float GetWorldSuspensionTravel();

private:
    // The radius is not part of these settings: it belongs to the shape itself and is set apart
    // from them.
    void FillWheelDesc(PhysicsKit::WheelDesc& wheel);
    // Changes the live shape's wheel settings, then wakes the body.
    template <class Change>
    void ApplyToShape(Change change);
    // Needs a live shape. After false the caller must not touch any member.
    bool ApplyWorldRadius();
    void WakeBody();

    Vector3f m_Center;
    JointSpring m_SuspensionSpring{1.0f, 0.0f, 0.0f};
    WheelFrictionCurve m_ForwardFriction;
    WheelFrictionCurve m_SidewaysFriction;
    // Radius and suspension distance are lengths before the y scale is applied; their sign is
    // dropped in the world values.
    float m_Radius = 1.0f;
    float m_SuspensionDistance = 0.1f;
    // The kit is given the inverse: a mass of 2 is passed on as 0.5.
    float m_Mass = 1.0f;
};
