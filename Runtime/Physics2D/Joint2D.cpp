#include "Runtime/Physics2D/Joint2D.h"

#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Physics2D/Library/p2Body.h"
#include "Runtime/Physics2D/Library/p2Joint.h"
#include "Runtime/Physics2D/Library/p2World.h"
#include "Runtime/Physics2D/Physics2DModule.h"
#include "Runtime/Physics2D/Rigidbody2D.h"

namespace { namespace ORVEX_FILE_ID {

Object* ProduceNothing(MemoryLabel, ObjectCreationMode) { return nullptr; }

bool IsActiveObject(const Component* component) {
    GameObject* gameObject = component != nullptr ? component->GetGameObjectPtr() : nullptr;
    return gameObject != nullptr && gameObject->IsActive();
}

}}  // namespace ::ORVEX_FILE_ID

void JointMotor2D::Clamp() {
    m_MotorSpeed = ClampOrZero(m_MotorSpeed, 1000000.0f);
    m_MaximumMotorForce = ClampOrLow(m_MaximumMotorForce, 0.0f, 1000000.0f);
}

// The object model deactivates a component before destroying it; a joint still built here is
// removed all the same so that the world never keeps a joint without its component.
Joint2D::~Joint2D() {
    if (m_Joint != nullptr && GetPhysics2DWorld() != nullptr) GetPhysics2DWorld()->DestroyJoint(m_Joint);
}

void Joint2D::Reset() {
    Behaviour::Reset();
    DestroyLibraryJoint(true);
    m_ConnectedRigidBody = nullptr;
    m_CollideConnected = false;
}

void Joint2D::FinishLoad(int awakeMode) {
    Behaviour::FinishLoad(awakeMode);
    // Adding a component resets it after attaching it, and the reset drops the joint the
    // attachment built. The library joints have no setters: a clip's write of a setting reaches
    // the joint only through its rebuild.
    if (awakeMode == kAwakeFromCode || awakeMode == kAwakeFromInstantiate || awakeMode == kAwakeFromAnimatedWrite)
        RecreateJoint();
}

void Joint2D::Deactivate(int operation) {
    DestroyLibraryJoint(operation == kWillDestroySingleComponentDeactivate || operation == kWillDestroyGameObjectDeactivate);
    Behaviour::Deactivate(operation);
}

void Joint2D::RecreateJoint() {
    DestroyLibraryJoint(false);
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !gameObject->IsActive() || !GetEnabled()) return;
    // A clip writes the settings without the load's clamps: a spring's length or frequency beyond
    // them, or any setting of no number, gave both bodies a pose of no number at every step.
    CheckConsistency();
    BuildLibraryJoint();
}

void Joint2D::DestroyLibraryJoint(bool) {
    if (m_Joint == nullptr) return;
    if (p2World* world = GetPhysics2DWorld()) world->DestroyJoint(m_Joint);
    m_Joint = nullptr;
}

Rigidbody2D* Joint2D::GetConnectedBody() const { return m_ConnectedRigidBody; }

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    m_ConnectedRigidBody = body;
    RecreateJoint();
}

bool Joint2D::CanBuild() {
    using namespace ORVEX_FILE_ID;
    if (!IsActiveObject(this)) return false;
    Rigidbody2D* connected = m_ConnectedRigidBody;
    if (connected == nullptr || IsActiveObject(connected)) return true;
    // Connected while its object was inactive (a pooled or not yet shown object), the joint would
    // hold nothing once that object is active, until something else rebuilt it.
    connected->AwaitBody(*this);
    return false;
}

Vector2f Joint2D::ConnectedScale() {
    Rigidbody2D* connected = m_ConnectedRigidBody;
    if (connected == nullptr) return Vector2f(1.0f, 1.0f);
    const Vector3f scale = connected->GetGameObject().GetTransformPtr()->GetLossyScale();
    return Vector2f(scale.x, scale.y);
}

p2Body* Joint2D::OwnBody() {
    auto* own = static_cast<Rigidbody2D*>(GetGameObject().QueryComponentExactClassID(kClassRigidbody2D));
    if (own == nullptr) return nullptr;
    own->EnsureBody();
    return own->GetBody();
}

p2Body* Joint2D::ConnectedLibraryBody() {
    Rigidbody2D* connected = m_ConnectedRigidBody;
    if (connected == nullptr) return GetGroundBody();
    connected->EnsureBody();
    return connected->GetBody();
}

void Joint2D::CreateLibraryJoint(p2JointDef& def) {
    if (!ORVEX_FILE_ID::IsActiveObject(this)) return;
    p2Body* bodyA = OwnBody();
    p2Body* bodyB = ConnectedLibraryBody();
    // Without its own Rigidbody2D the joint has nothing to hold.
    if (bodyA == nullptr || bodyB == nullptr) return;
    if (bodyA == bodyB) {
        WarningStringObject(FormatString("Cannot create 2D joint on '%s' as it connects to itself.\n", GetGameObject().GetName()),
                            GetInstanceID());
        return;
    }
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.collideConnected = m_CollideConnected;
    def.userData = this;
    m_Joint = GetPhysics2DWorld()->CreateJoint(&def);
    bodyA->SetAwake(true);
    bodyB->SetAwake(true);
}

void Joint2D::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    Object::RegisterClass(kClassJoint2D, kClassBehaviour, "Joint2D", sizeof(Joint2D), &ORVEX_FILE_ID::ProduceNothing, true);
}

ORVEX_REGISTER_CLASS_CALLBACKS(Joint2D, kClassJoint2D, &Joint2D::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void Joint2D::Transfer(TransferFunction& transfer) {
    Behaviour::Transfer(transfer);
    transfer.Transfer(m_CollideConnected, "m_CollideConnected");
    transfer.Align();
    transfer.Transfer(m_ConnectedRigidBody, "m_ConnectedRigidBody");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Joint2D)
