// The base of the joint components: ties the body on its own game object to a connected body, or
// to the world when there is none, through one kit joint of the main scene. The base keeps the
// joint frame, the break limits and the collision switch; each kind fills the rest of its kit
// descriptor and creates the kit joint.
#pragma once
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/Component.h"
#include "Runtime/Core/Objects/PPtr.h"

namespace PhysicsKit {
class Joint;
struct JointDesc;
}
class Rigidbody;
class Transform;

namespace Orvex {

// Degrees to the kit's radians.
constexpr float DegreesToKit(float degrees) { return degrees / 360.0f * 2.0f * 3.1415927f; }

class Joint : public Component {
public:
    enum FrameChange : int { kChangeAxes = 1, kChangeAnchors = 2 };

    explicit Joint(MemoryLabel label);
    ~Joint() override;

    void FinishLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override;
    void Deactivate(int operation) override;
    int GetClassID() const override { return kClassJoint; }

    static void RegisterClass();

    virtual void SetAxis(const Vector3f& axis);
    virtual void SetAnchor(const Vector3f& anchor);
    virtual void SetConnectedAnchor(const Vector3f& anchor);
    virtual void SetAutoConfigureConnectedAnchor(bool value);
    virtual void SetEnableCollision(bool enable) { m_EnableCollision = enable; }
    virtual void GetWorldFrame(Vector3f& anchor, Vector3f& axis, Vector3f& normal);
    // Makes and places the bodies' actors, then the kit joint: placing a body may log, and a script
    // told of the line may destroy this joint, which then makes nothing.
    void CreateOrUpdateKitJoint();
    // Flags: kChangeAxes, kChangeAnchors.
    virtual void ApplyFrameChange(int flags) = 0;

    const Vector3f& GetAxis() const { return m_Axis; }
    const Vector3f& GetAnchor() const { return m_Anchor; }
    const Vector3f& GetConnectedAnchor() const { return m_ConnectedAnchor; }
    bool GetAutoConfigureConnectedAnchor() const { return m_AutoConfigureConnectedAnchor; }
    bool GetEnableCollision() const { return m_EnableCollision; }
    float GetBreakForce() const { return m_BreakForce; }
    void SetBreakForce(float force) { m_BreakForce = force; }
    float GetBreakTorque() const { return m_BreakTorque; }
    void SetBreakTorque(float torque) { m_BreakTorque = torque; }
    Rigidbody* GetConnectedBody() const;
    void SetConnectedBody(Rigidbody* body) { m_ConnectedBody = body; }

    // The kit joint, or null. The kit also releases a joint with either of its actors, so the
    // pointer is checked against the main scene's joints before it is used.
    PhysicsKit::Joint* GetKitJoint();
    // The break report: the kit releases the broken joint itself.
    void ForgetKitJoint() { m_KitJoint = nullptr; }

protected:
    // The shared part of the kit descriptor; ownIndex is the own body's actor (0, or 1 when swapped).
    // Releases the kit joint when either actor changed. Answers whether the local frames were
    // computed anew (else the saved descriptor's are kept).
    bool FillCommonDesc(PhysicsKit::JointDesc& desc, int ownIndex);
    // Local frames of actor 0 (the own body) and actor 1 (the connected body, or the world).
    void ComputeLocalFrames(PhysicsKit::JointDesc& desc, int flags);
    // Exchanges the local frames of the two actors, for a joint whose own body is actor 1.
    static void ExchangeFrames(PhysicsKit::JointDesc& desc);
    void ReleaseKitJoint();
    bool IsGameObjectActive();
    // The kit joint from the settings, the bodies' actors made and placed.
    virtual void MakeKitJoint() = 0;
    // The kind's shared steps over its own kit descriptor type.
    template <class Desc>
    void SaveIfSimulating(Desc& desc);
    // Answers whether this joint is still there.
    template <class Desc>
    bool LoadOrCreate(const Desc& desc);
    template <class Desc>
    void UpdateFrames(int flags, void (*adjust)(Desc&) = nullptr, bool exchanged = false);
    template <class Desc>
    void UpdateCollisionFlag(bool enable, void (*adjust)(Desc&) = nullptr);

    template <class TransferFunction>
    void TransferConnection(TransferFunction& transfer, bool withAxis);
    template <class TransferFunction>
    void TransferBreaking(TransferFunction& transfer);

    Vector3f m_Anchor;
    Vector3f m_ConnectedAnchor;
    Vector3f m_Axis;
    float m_BreakForce;
    float m_BreakTorque;
    PPtr<Rigidbody> m_ConnectedBody;
    bool m_AutoConfigureConnectedAnchor = true;
    bool m_FrameComputed = false;
    bool m_EnableCollision = false;

private:
    Rigidbody* ActiveConnectedBody() const;
    Transform* ConnectedTransform() const;

    PhysicsKit::Joint* m_KitJoint = nullptr;
};

// The connection part shared by the kinds (the fixed joint stores only the connected body).
template <class TransferFunction>
void Joint::TransferConnection(TransferFunction& transfer, bool withAxis) {
    Component::Transfer(transfer);
    transfer.Transfer(m_ConnectedBody, "m_ConnectedBody");
    transfer.Transfer(m_Anchor, "m_Anchor");
    if (withAxis) transfer.Transfer(m_Axis, "m_Axis");
    transfer.Transfer(m_AutoConfigureConnectedAnchor, "m_AutoConfigureConnectedAnchor");
    transfer.Align();
    transfer.Transfer(m_ConnectedAnchor, "m_ConnectedAnchor");
}

template <class TransferFunction>
void Joint::TransferBreaking(TransferFunction& transfer) {
    transfer.Transfer(m_BreakForce, "m_BreakForce");
    transfer.Transfer(m_BreakTorque, "m_BreakTorque");
    transfer.Transfer(m_EnableCollision, "m_EnableCollision");
    transfer.Align();
}

}  // namespace Orvex
