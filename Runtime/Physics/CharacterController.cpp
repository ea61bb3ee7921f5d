/*
 * Moves an upright capsule by requested displacements and writes the place where the kit stopped
 * it back into the transform. During the kit's move the hit report only queues records; Move then
 * takes them out, sends them to scripts, and afterwards stores the flags, velocity and position.
 * Root motion from the animator gains gravity and goes through the same Move. Scripts can destroy
 * or disable the controller in the middle of this, so the instance ID is taken beforehand and
 * checked before members are used again. CreateShape makes nothing until CreateControllerManager
 * has run and a main scene exists.
 */
#include "Runtime/Physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/Controller.h"
#include "Platform/PhysicsKit/Shape.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Runtime/Core/Objects/CallbackNesting.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingCalls.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics/InteractiveCloth.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Shaders/Renderer.h"

namespace { namespace ORVEX_FILE_ID {

// A touched shape, copied out of the kit's report so that it can be delivered once the kit's move
// is over. The collider is a plain pointer that keeps nothing alive, and it is null when the kit
// names no shape or the shape carries no user data.
struct HitRecord {
    Collider* collider;
    Vector3f point;
    Vector3f normal;
    Vector3f direction;
    float length;
};

// Hits of the move in progress; taken out before they are delivered, so a move started from a hit
// message collects its own.
std::vector<HitRecord> s_Hits;
// Null before CreateControllerManager and after ReleaseControllerManager, so CreateShape and
// Cleanup both test it.
PhysicsKit::ControllerManager* s_Manager = nullptr;
// While a move writes its result into the transform, the controller ignores the change.
bool s_IgnoreTransformChanges = false;
// How deep moves nest through the hit messages of the moves that made them (a script pushing on
// into what it hit).
int s_MoveNesting = 0;

// Answers true, after logging, when the move must not go ahead. Move asks before it raises
// s_MoveNesting for itself, so the count seen here is that of the moves already under way.
bool RefuseMovingTooDeep(const CharacterController& controller) {
    if (!CallbackNesting::TooDeep(s_MoveNesting)) return false;
    ErrorStringObject(FormatString("Can't move '%s' because its character controller is being moved from its own "
                                   "OnControllerColliderHit %d levels deep.",
                                   controller.GetName(), CallbackNesting::kMaxDepth),
                      controller.GetInstanceID());
    return true;
}

// One instance serves every controller and holds no state of its own. It finds the controller
// concerned through the user data that CreateShape put into the descriptor.
class ControllerHitReport final : public PhysicsKit::ControllerHitReport {
public:
    void OnShapeHit(const PhysicsKit::ControllerShapeHit& hit) override {
        auto* controller =
            hit.controller != nullptr ? static_cast<CharacterController*>(hit.controller->userData) : nullptr;
        // An object that does not handle the message queues nothing, so no script object is built
        // for it later.
        if (controller == nullptr || !controller->GetGameObject().WillHandleMessage(kMsgOnControllerColliderHit))
            return;
        const Vector3f point(float(hit.worldPosition[0]), float(hit.worldPosition[1]), float(hit.worldPosition[2]));
        auto* collider = hit.shape != nullptr ? static_cast<Collider*>(hit.shape->userData) : nullptr;
        // Only queued here: a script run at this point could move or destroy the controller while
        // the kit is still in the middle of moving it.
        s_Hits.push_back(HitRecord{collider, point, hit.worldNormal, hit.direction, hit.length});
    }
    int OnControllerHit(PhysicsKit::Controller&, PhysicsKit::Controller&) override { return 0; }
};
ControllerHitReport s_HitReport;

// The managed hit: controller, collider, point, normal, move direction, move length.
ScriptRef<ScriptObject> BuildScriptHit(CharacterController& controller, const HitRecord& hit) {
    ScriptClass* klass = GetCommonScriptingClasses().Class(kCommonControllerColliderHit);
    if (klass == nullptr) return nullptr;
    ScriptRef<ScriptObject> object = CreateScriptingObject(klass);
    std::vector<const ScriptField*> fields;
    // The managed fields are matched by their position among the instance fields, not by name, so
    // static and literal ones must be left out of the count. Reordering the fields of the managed
    // class would put values in the wrong places.
    for (const ScriptField& field : klass->fields)
        if (!field.isStatic && !field.isLiteral) fields.push_back(&field);
    // With fewer than six instance fields the object is handed back unfilled rather than written
    // past its known fields.
    if (!object || fields.size() < 6) return object;
    char* base = reinterpret_cast<char*>(object.Object());
    StoreReferenceField(object.Object(), *fields[0], ObjectToScriptingObject(&controller));
    StoreReferenceField(object.Object(), *fields[1], ObjectToScriptingObject(hit.collider));
    // Offsets count from the start of the object. The bytes are copied as they are, so the managed
    // field must have the same layout as the native value.
    std::memcpy(base + fields[2]->offset, &hit.point, sizeof(Vector3f));
    std::memcpy(base + fields[3]->offset, &hit.normal, sizeof(Vector3f));
    std::memcpy(base + fields[4]->offset, &hit.direction, sizeof(Vector3f));
    std::memcpy(base + fields[5]->offset, &hit.length, sizeof(float));
    return object;
}

Vector3f ToVector(const double position[3]) {
    return Vector3f(float(position[0]), float(position[1]), float(position[2]));
}

float RadiusScale(const Vector3f& scale) { return std::max(std::fabs(scale.x), std::fabs(scale.z)); }

// Neither destroyed nor switched off since `id` was taken.
bool StillMoving(const CharacterController& controller, int id) {
    // The lookup comes first: if the object is gone the comparison fails and && stops before the
    // reference is used. A null kit controller means it was switched off, which ends a move just
    // as destruction does.
    return Object::IDToPointer(id) == &controller && controller.GetController() != nullptr;
}

// Registered for this class alone in InitializeClass, which is what makes the cast from void*
// valid. The boolean result is dropped; the sender learns of the outcome through motion.handled.
void HandleAnimatorMove(void* receiver, int, MessageData& data) {
    auto& motion = *reinterpret_cast<AnimatorRootMotion*>(data.data);
    static_cast<CharacterController*>(receiver)->ApplyBuiltinRootMotion(motion);
}

}}  // namespace ::ORVEX_FILE_ID

void CreateControllerManager() {
    if (ORVEX_FILE_ID::s_Manager == nullptr) ORVEX_FILE_ID::s_Manager = new PhysicsKit::ControllerManager;
}

void ReleaseControllerManager() {
    using namespace ORVEX_FILE_ID;
    s_Hits.clear();
    s_Hits.shrink_to_fit();
    // A controller cleaned up after this finds no manager and merely drops its pointers.
    delete s_Manager;
    s_Manager = nullptr;
}

// Inside a destructor the call reaches this class's own Cleanup, which also copes with a
// controller that was never built.
CharacterController::~CharacterController() { Cleanup(); }

float CharacterController::GetWorldRadius() {
    const Vector3f scale = GetGameObject().GetTransformPtr()->GetLossyScale();
    return std::max(1e-5f, m_Radius * ORVEX_FILE_ID::RadiusScale(scale));
}

float CharacterController::GetWorldHeight() {
    const Vector3f scale = GetGameObject().GetTransformPtr()->GetLossyScale();
    const float length = std::max(1e-5f, std::fabs(m_Height * scale.y));
    // The default height 2 and radius 0.3 at scale 1 leave 1.4 between the cap centres. Doubling
    // only the y scale gives 4 - 0.6 = 3.4, since the caps follow x and z.
    return std::max(1e-5f, length - 2.0f * m_Radius * ORVEX_FILE_ID::RadiusScale(scale));
}

Vector3f CharacterController::WorldCenter() { return GetGameObject().GetTransformPtr()->TransformPoint(m_Center); }

void CharacterController::ApplyWorldSize() {
    // The height less the caps means nothing beside a radius the kit refused.
    if (!m_Controller->SetRadius(GetWorldRadius())) return;
    m_Controller->SetHeight(GetWorldHeight());
}

void CharacterController::CreateShape(Rigidbody*) {
    using namespace ORVEX_FILE_ID;
    PhysicsKit::Scene* scene = GetMainScene();
    // Leaves before Cleanup, so an existing kit controller is kept when no new one can be made.
    if (s_Manager == nullptr || scene == nullptr) return;
    PhysicsKit::CapsuleControllerDesc desc;
    const Vector3f centre = WorldCenter();
    desc.position[0] = centre.x;
    desc.position[1] = centre.y;
    desc.position[2] = centre.z;
    desc.upDirection = 1;
    // The kit gets the limit as a cosine: 45 degrees becomes about 0.707. At 100 degrees the
    // cosine is about -0.17, which is raised to 0.
    desc.slopeLimit = std::max(0.0f, std::cos(m_SlopeLimit / 360.0f * 2.0f * 3.1415927f));
    // In this class the slope limit, skin width and step offset reach the kit only through this
    // descriptor, so changing them later has no effect on a live controller until CreateShape runs
    // again.
    desc.skinWidth = m_SkinWidth;
    desc.stepOffset = m_StepOffset;
    desc.callback = &s_HitReport;
    desc.interactionFlag = 2;
    // OnShapeHit casts this back to a CharacterController. The pointer is plain, so the kit
    // controller must be released before this object goes, which the destructor sees to.
    desc.userData = this;
    desc.radius = GetWorldRadius();
    desc.height = GetWorldHeight();
    desc.climbingMode = PhysicsKit::kClimbConstrained;
    // The old controller leaves before the new one is made, so the two never stand in the same
    // place. If creation then fails, this object is left without a kit controller.
    Cleanup();
    PhysicsKit::Controller* controller = s_Manager->CreateController(*scene, desc);
    // Refused and logged: a script told of the line may have destroyed this controller.
    if (controller == nullptr) return;
    m_Controller = controller;
    // The shape belongs to the controller's actor and is only borrowed, so it is set and cleared
    // together with m_Controller. GetBounds relies on that and tests the controller alone.
    m_Shape = m_Controller->GetActor().GetShape(0);
    m_Shape->userData = this;
    // The layer doubles as the kit's collision group, which is why Move can pass a layer mask as
    // its groups.
    m_Shape->SetGroup(uint16_t(GetGameObject().GetLayer()));
    m_Controller->SetCollision(m_CollisionEnabled);
    InteractiveCloth::AttachClothsTo(*this);
}

void CharacterController::Cleanup() {
    if (m_Controller != nullptr && ORVEX_FILE_ID::s_Manager != nullptr)
        ORVEX_FILE_ID::s_Manager->ReleaseController(*m_Controller);
    m_Controller = nullptr;
    m_Shape = nullptr;
}

uint32_t CharacterController::Move(const Vector3f& displacement) {
    using namespace ORVEX_FILE_ID;
    // The null test comes first, so a controller that is switched off answers 0 without logging
    // about depth.
    if (m_Controller == nullptr || RefuseMovingTooDeep(*this)) return 0;
    const CallbackNesting nesting(s_MoveNesting);
    double before[3];
    // Kept so that velocity reflects the distance really covered, not the displacement asked for.
    m_Controller->GetPosition(before);
    m_Controller->ReportSceneChanged();
    PhysicsManager* manager = GetPhysicsManagerPtr();
    // Without a physics manager every bit is set, so no layer is left out.
    const uint32_t groups =
        manager != nullptr ? manager->GetLayerCollisionMask(int(GetGameObject().GetLayer())) : 0xFFFFFFFFu;
    const int selfID = GetInstanceID();
    // OnShapeHit fills s_Hits during this call.
    const uint32_t flags = m_Controller->Move(displacement, groups, m_MinMoveDistance, 1.0f);
    // A script told of a refused move may have destroyed this controller.
    if (!StillMoving(*this, selfID)) return flags;

    // The earlier setting is remembered rather than assumed to be 0: a move nested in a hit
    // message would otherwise lift the guard while the outer move is still delivering.
    const int previousGuard = Object::GetDisableImmediateDestruction();
    Object::SetDisableImmediateDestruction(1);
    std::vector<HitRecord> hits;
    hits.swap(s_Hits);
    for (const HitRecord& hit : hits) {
        // The message data holds only a bare object pointer, so this reference has to outlive the
        // SendMessage call.
        ScriptRef<ScriptObject> scriptHit = BuildScriptHit(*this, hit);
        MessageData data = MessageData::ObjectArgument(MessageIdentifier::kControllerColliderHit, nullptr);
        data.scriptingObject = scriptHit.Object();
        GetGameObject().SendMessage(kMsgOnControllerColliderHit, data);
        // The message may have disabled or destroyed this controller.
        if (!StillMoving(*this, selfID)) {
            // Only locals may be used on this path, since this object may be gone. The guard still
            // has to be put back.
            Object::SetDisableImmediateDestruction(previousGuard);
            return flags;
        }
    }
    Object::SetDisableImmediateDestruction(previousGuard);

    // Stored after the messages, so a script asking for the flags inside its handler does not yet
    // see those of this move.
    m_LastCollisionFlags = flags;
    // Landing ends the fall, so the next step builds up speed from zero. An upward speed is kept
    // even when the ground is touched.
    if ((flags & kCollidedBelow) && m_VerticalSpeed < 0.0f) m_VerticalSpeed = 0.0f;
    double after[3];
    // Read after the messages, so a further move made by a hit handler counts towards this move's
    // distance too.
    m_Controller->GetPosition(after);
    const Vector3f moved = ToVector(after) - ToVector(before);
    // Covering 0.1 units in a step of 0.02 seconds gives 0.1 * 50 = 5 units per second.
    m_Velocity = moved * GetTimeManager().GetInvDeltaTime();

    // The transform is shifted by the gap between the kit's centre and its own, which keeps the
    // local centre offset out of the result. With the transform at y 0, m_Center at y 1 and the
    // kit at y 1.2, it moves to y 0.2.
    Transform& transform = *GetGameObject().GetTransformPtr();
    // A centre scaled past the largest float lands nowhere: the transform stays rather than going
    // to no number.
    const Vector3f landed = transform.GetPosition() + (ToVector(after) - WorldCenter());
    if (!IsFinite(landed)) return flags;
    // Without this, SetPosition would come back through TransformChanged, which places the kit
    // controller again and clears m_VerticalSpeed, so a fall would never gather speed.
    s_IgnoreTransformChanges = true;
    transform.SetPosition(landed);
    s_IgnoreTransformChanges = false;
    return flags;
}

bool CharacterController::ApplyBuiltinRootMotion(AnimatorRootMotion& motion) {
    if (!m_Enabled) return false;
    const float deltaTime = GetTimeManager().GetDeltaTime();
    PhysicsManager* manager = GetPhysicsManagerPtr();
    // Builds up from call to call: gravity of -9.81 over 0.02 seconds adds about -0.196. Move
    // clears it on landing and TransformChanged when something else repositions the object.
    m_VerticalSpeed += (manager != nullptr ? manager->GetGravity().y : 0.0f) * deltaTime;
    const float weight = std::clamp(motion.gravityWeight, 0.0f, 1.0f);
    Vector3f displacement = motion.deltaPosition;
    // The weight blends falling with the animation's own vertical motion. At weight 0.5, speed -2,
    // a step of 0.02 and an animated rise of 0.1, the result is -0.02 + 0.05 = 0.03. Sideways
    // motion is taken unchanged.
    displacement.y = deltaTime * m_VerticalSpeed * weight + motion.deltaPosition.y * (1.0f - weight);
    const int selfID = GetInstanceID();
    Move(displacement);
    // Set even if Move was refused or ended early. The structure belongs to the caller, so it can
    // be written although this controller may be gone.
    motion.handled = 1;
    if (Object::IDToPointer(selfID) == this && GetGameObjectPtr() != nullptr)
        GetGameObject().GetTransformPtr()->SetRotation(motion.targetRotation);
    return true;
}

// The controller stays upright: rotations are ignored.
void CharacterController::TransformChanged(int mask) {
    if (m_Controller == nullptr || ORVEX_FILE_ID::s_IgnoreTransformChanges) return;
    if (mask & kChangeScale) {
        // A size the kit refuses logs, and a script told of the line may destroy this controller.
        const int selfID = GetInstanceID();
        ApplyWorldSize();
        if (!ORVEX_FILE_ID::StillMoving(*this, selfID)) return;
    }
    if (mask & kChangePosition) {
        const Vector3f centre = WorldCenter();
        const double position[3] = {centre.x, centre.y, centre.z};
        // Placed directly rather than through Move, so no hit messages follow from it.
        m_Controller->SetPosition(position);
        m_VerticalSpeed = 0.0f;
    }
}

void CharacterController::ScaleChanged() {
    if (m_Controller != nullptr) ApplyWorldSize();
}

void CharacterController::SetRadius(float radius) {
    m_Radius = radius;
    // Without a kit controller the value just waits in the field until CreateShape reads it.
    if (m_Controller != nullptr) ApplyWorldSize();
}

void CharacterController::SetHeight(float height) {
    m_Height = height;
    if (m_Controller != nullptr) ApplyWorldSize();
}

void CharacterController::SetIsTrigger(bool trigger) {
    // Before the line: a script told of it may destroy this controller.
    m_IsTrigger = 0;
    if (trigger) ErrorStringObject("A Character Controller cannot be a trigger.", GetInstanceID());
}

AABB CharacterController::GetBounds() {
    if (m_Controller == nullptr) return Collider::GetBounds();
    // The kit's sizes: it keeps the old ones when refusing a size that is not finite.
    const float half = m_Shape->GetDesc().height * 0.5f;
    const float r = m_Shape->GetDesc().radius;
    // A height of 1.4 and radius 0.3 give a y extent of 0.7 + 0.3 = 1, half the full height of 2.
    // The capsule stays upright, so no rotation enters.
    return AABB(WorldCenter(), Vector3f(r, half + r, r));
}

void CharacterController::FinishLoad(int awakeMode) {
    // A descriptor the kit refuses logs, and a script told of the line may destroy this controller.
    const ObjectDestroyWatch self(*this);
    // On an inactive object nothing is built here; only the base class's part of loading runs.
    if (GetGameObjectPtr() != nullptr && GetGameObject().IsActive()) CreateShape(nullptr);
    if (!self.Gone()) Collider::FinishLoad(awakeMode);
}

void CharacterController::Reset() {
    // The fields below are written directly, without the setters, so this code does not resize a
    // live kit controller.
    Collider::Reset();
    m_MinMoveDistance = 0.0f;
    m_SkinWidth = 0.08f;
    m_SlopeLimit = 45.0f;
    m_StepOffset = 0.3f;
    m_Height = 2.0f;
    m_Radius = 0.3f;
    m_Center = Vector3f();
}

void CharacterController::ResetWithAuthoredDefaults() {
    AABB bounds;
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !GetLocalAABBFromRendererOrMesh(*gameObject, bounds)) {
        SetRadius(0.5f);
        SetHeight(2.0f);
        return;
    }
    // Centre plus extent is the far side of the box measured from the local origin, because
    // m_Center is left alone here. A box centred at (0, 1, 0) with extents (0.5, 1, 0.25) gives
    // radius 0.5 and height 4.
    SetRadius(std::max(bounds.m_Center.x + bounds.m_Extent.x, bounds.m_Center.z + bounds.m_Extent.z));
    SetHeight(2.0f * (bounds.m_Center.y + bounds.m_Extent.y));
}

void CharacterController::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassCollider) == nullptr) Collider::RegisterClass();
    Object::RegisterClass(kClassCharacterController, kClassCollider, "CharacterController", sizeof(CharacterController),
                          &ProduceObject<CharacterController>, false);
}

// After the message identifiers exist: a handler registered before them is lost.
void CharacterController::InitializeClass() {
    RegisterMessageHandler(kClassCharacterController, kMsgOnAnimatorMoveBuiltin, &ORVEX_FILE_ID::HandleAnimatorMove,
                           kMsgOnAnimatorMoveBuiltin.parameterKind);
}

ORVEX_REGISTER_CLASS_CALLBACKS(CharacterController, kClassCharacterController, &CharacterController::RegisterClass,
                               &CharacterController::InitializeClass, nullptr, nullptr)

// None of the collider's own fields are stored: a controller is always enabled and never a trigger.
template <class TransferFunction>
void CharacterController::Transfer(TransferFunction& transfer) {
    Component::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(m_Height, "m_Height", 2048);
    transfer.Transfer(m_Radius, "m_Radius", 2048);
    // Stored in degrees; the cosine is taken only when the kit descriptor is filled.
    transfer.Transfer(m_SlopeLimit, "m_SlopeLimit", 2048);
    transfer.Transfer(m_StepOffset, "m_StepOffset", 2048);
    transfer.Transfer(m_SkinWidth, "m_SkinWidth", 2048);
    transfer.Transfer(m_MinMoveDistance, "m_MinMoveDistance");
    transfer.Transfer(m_Center, "m_Center");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(CharacterController)
