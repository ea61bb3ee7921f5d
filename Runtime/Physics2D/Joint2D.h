// The base of the 2-D joint components: owns at most one joint of the world between the body of
// its own Rigidbody2D and the connected one (or the ground), built while it is enabled on an
// active object and rebuilt from scratch whenever something changes.
#pragma once
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Objects/Behaviour.h"
#include "Runtime/Core/Objects/PPtr.h"

class Rigidbody2D;
class p2Body;
class p2Joint;
struct p2JointDef;

class Joint2D : public Behaviour {
public:
    explicit Joint2D(MemoryLabel label) : Behaviour(label) {}
    ~Joint2D() override;

    int GetClassID() const override { return kClassJoint2D; }
    void Reset() override;
    void FinishLoad(int awakeMode) override;
    void Deactivate(int operation) override;
    void AddToManager() override { RecreateJoint(); }
    void RemoveFromManager() override { DestroyLibraryJoint(false); }

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(Joint2D)

    void RecreateJoint();
    // Forgetting also drops what a hinge or slider remembers of its first build.
    virtual void DestroyLibraryJoint(bool forget);
    // The world destroyed the joint with a body.
    void ForgetLibraryJoint() { m_Joint = nullptr; }
    p2Joint* GetLibraryJoint() const { return m_Joint; }

    Rigidbody2D* GetConnectedBody() const;
    void SetConnectedBody(Rigidbody2D* body);
    void SetCollideConnected(bool collide) { m_CollideConnected = collide; }

protected:
    virtual void BuildLibraryJoint() = 0;
    // False when the own object is missing or inactive, or the connected one is.
    bool CanBuild();
    // The connected object's lossy x and y scale, (1, 1) without one.
    Vector2f ConnectedScale();
    void CreateLibraryJoint(p2JointDef& def);

    // Own body and connected body; null without a Rigidbody2D on the own object.
    p2Body* OwnBody();
    p2Body* ConnectedLibraryBody();

    p2Joint* m_Joint = nullptr;

private:
    bool m_CollideConnected = false;
    PPtr<Rigidbody2D> m_ConnectedRigidBody;
};

struct JointMotor2D {
    float m_MotorSpeed = 0.0f;
    float m_MaximumMotorForce = 10000.0f;
    void Clamp();
    static const char* GetTypeString() { return "JointMotor2D"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_MotorSpeed, "m_MotorSpeed");
        transfer.Transfer(m_MaximumMotorForce, "m_MaximumMotorForce");
    }
};

// Degrees per unit as the joint components convert them.
inline constexpr float kJointDegreesToRadians = 0.017453292f;
