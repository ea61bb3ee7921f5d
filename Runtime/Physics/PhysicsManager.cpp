/*
 * Steps the physics scene at the fixed rate and carries the results into the transforms. A fixed
 * step remembers the old poses, simulates, writes the awake bodies back by hierarchy depth and
 * then delivers the queued reports to the game objects. Between steps InterpolateBodies shows
 * blended or predicted poses, and RestoreInterpolatedPoses puts the actors' own poses back on the
 * transforms. Two sync flags mark the spans in which the manager itself moves transforms. Settings
 * live partly in fields, which ApplySettings pushes to the main scene, and partly as kit
 * parameters, which Transfer reads and writes directly.
 */
#include "Runtime/Physics/PhysicsManager.h"

#include <algorithm>
#include <cmath>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/Sdk.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/ObjectsAsTheyStood.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Physics/PhysicMaterial.h"
#include "Runtime/Physics/Rigidbody.h"

namespace { namespace ORVEX_FILE_ID {

const Vector3f kDefaultGravity(0.0f, -9.81f, 0.0f);

// Decides whether a step's result goes to the transform. A sleeping actor is passed over, and so
// is a kinematic one that the transform itself drives. A kinematic actor moved in another way is
// still written.
bool IsWrittenBack(Rigidbody& body) {
    PhysicsKit::Actor* actor = body.GetActor();
    if (actor == nullptr || actor->IsSleeping()) return false;
    return !(actor->IsKinematic() && body.IsDrivenByTransform());
}

}}  // namespace ::ORVEX_FILE_ID

PhysicsManager* GetPhysicsManagerPtr() {
    return static_cast<PhysicsManager*>(GetManagerPtrFromContext(kPhysicsManagerIndex));
}
// Dereferences without a test: use the pointer form wherever the settings may not be loaded.
PhysicsManager& GetPhysicsManager() { return *GetPhysicsManagerPtr(); }

PhysicsManager::PhysicsManager(MemoryLabel label) : GlobalGameManager(label), m_Gravity(ORVEX_FILE_ID::kDefaultGravity) {
    // All 32 bits of each row set: every layer collides with every other until a project says
    // otherwise.
    std::fill(std::begin(m_LayerCollisionMatrix), std::end(m_LayerCollisionMatrix), 0xFFFFFFFFu);
    SetKitParameter(PhysicsKit::kParamSkinWidth, 0.01f);
    SetKitParameter(PhysicsKit::kParamContinuousCollision, 1.0f);
    SetKitParameter(PhysicsKit::kParamContinuousCollisionEpsilon, 0.01f);
}

// Bodies may outlive the manager, so both kinds of back reference are cleared while the lists
// still exist. With the index at -1, a later RemoveFromDepthList returns at once instead of
// indexing a list that is gone.
PhysicsManager::~PhysicsManager() {
    for (std::vector<Rigidbody*>& list : m_DepthLists)
        for (Rigidbody* body : list) body->depthListIndex = -1;
    for (const std::unique_ptr<InterpolationEntry>& entry : m_InterpolationList) entry->body->ForgetInterpolationEntry();
}

bool PhysicsManager::SetKitParameter(int parameter, float value) {
    PhysicsKit::Sdk* sdk = GetPhysicsSDK();
    return sdk != nullptr && sdk->SetParameter(static_cast<PhysicsKit::Parameter>(parameter), value);
}

// An answer of 0 can mean a missing SDK as well as a parameter that is really 0.
float PhysicsManager::GetKitParameter(int parameter) const {
    PhysicsKit::Sdk* sdk = GetPhysicsSDK();
    return sdk != nullptr ? sdk->GetParameter(static_cast<PhysicsKit::Parameter>(parameter)) : 0.0f;
}

void PhysicsManager::Reset() {
    GlobalGameManager::Reset();
    m_Gravity = ORVEX_FILE_ID::kDefaultGravity;
    std::fill(std::begin(m_LayerCollisionMatrix), std::end(m_LayerCollisionMatrix), 0xFFFFFFFFu);
    // Gravity and the layer matrix are plain fields and are reset even without an SDK; the values
    // below are reset only when there is one.
    if (GetPhysicsSDK() == nullptr) return;
    m_SolverIterationCount = 6;
    SetKitParameter(PhysicsKit::kParamSkinWidth, 0.01f);
}

void PhysicsManager::FinishLoad(int awakeMode) {
    GlobalGameManager::FinishLoad(awakeMode);
    // Transfer has only filled the fields for gravity, layers and material; this is where they
    // reach the scene.
    ApplySettings();
}

// Without a main scene the field still takes a finite value, and a later ApplySettings hands it to
// the scene.
void PhysicsManager::SetGravity(const Vector3f& gravity) {
    if (PhysicsKit::Scene* scene = GetMainScene()) scene->SetGravity(gravity);
    // Kept in step with the scene, which refuses one that is not finite: controllers and cloth
    // scenes fall by this field.
    if (IsFinite(gravity)) m_Gravity = gravity;
}

PhysicMaterial* PhysicsManager::GetDefaultMaterial() { return m_DefaultMaterial; }
// Changes the reference only. The scene's default material follows at the next ApplySettings.
void PhysicsManager::SetDefaultMaterial(PhysicMaterial* material) { m_DefaultMaterial = material; }

// Layer masks changed through SetLayerCollisionMask reach the scene only here. For example, row 2
// holding 0xFFFFFFDF has bit 5 clear, so layers 2 and 5 do not collide; bit 2 of row 5 is not
// consulted.
void PhysicsManager::ApplySettings() {
    // A loaded gravity has not passed the check in SetGravity. It is mended before the scene test,
    // so the field ends up finite even when there is no scene.
    if (!IsFinite(m_Gravity)) {
        ErrorString("The physics settings hold a gravity that is not finite; the default gravity is used.");
        m_Gravity = ORVEX_FILE_ID::kDefaultGravity;
    }
    PhysicsKit::Scene* scene = GetMainScene();
    if (scene == nullptr) return;
    scene->SetGravity(m_Gravity);
    // Only pairs i <= j are read: bit j of word i decides.
    for (int i = 0; i < kLayerCount; ++i)
        for (int j = i; j < kLayerCount; ++j)
            scene->SetGroupCollisionFlag(uint16_t(i), uint16_t(j), (m_LayerCollisionMatrix[i] >> j) & 1u);
    if (PhysicMaterial* material = m_DefaultMaterial) {
        material->ApplyToDefaultMaterial();
        return;
    }
    PhysicsKit::MaterialDesc fallback;
    fallback.dynamicFriction = 0.6f;
    fallback.staticFriction = 0.6f;
    scene->LoadMaterial(0, fallback);
}

// Fixed step

void PhysicsManager::FixedStep() {
    PhysicsKit::Scene* scene = GetMainScene();
    if (scene == nullptr) return;
    // Must come before Simulate: afterwards the actors hold the new poses and the start of the
    // step is lost. Clearing skip admits an entry added since the last step, which from here on
    // has a pose to blend from.
    for (const std::unique_ptr<InterpolationEntry>& entry : m_InterpolationList) {
        entry->skip = 0;
        if (entry->body->GetInterpolation() != Rigidbody::kInterpolate) continue;
        const PhysicsKit::Pose pose = entry->body->GetActor()->GetGlobalPose();
        entry->previousPosition = pose.position;
        entry->previousRotation = pose.rotation;
    }
    if (PhysicsKit::Scene* parking = GetParkingScene()) parking->FlushCaches();
    scene->Simulate(GetTimeManager().GetFixedDeltaTime());
    scene->FlushStream();
    scene->FetchResults(true);
    // The fetch has queued the reports but no script has been told yet. Writing the poses first
    // lets the receivers find the transforms where the step left them.
    WriteBackBodies();
    ProcessEvents();
}

void PhysicsManager::WriteBackBodies() {
    // Only the flag for colliders is closed here, not the one for rigid bodies. It has to be
    // opened again on every way out, or colliders would go on ignoring their transforms.
    m_TransformSyncEnabled = false;
    // Shallow to deep: writing a parent at depth 1 drags its child at depth 2, and the child's own
    // write then sets it on its actor's pose. In the opposite order the child would end up dragged
    // off it.
    for (int depth = 0; depth < kDepthListCount; ++depth) {
        // Each list as it stood when its turn came, skipping bodies that left it: a write moves what
        // the transform carries, a kinematic body or a collider at no finite place logs, and a script
        // told of the line may destroy or make bodies. A body re-filed under the walk into a later list
        // is written there.
        ForEachObjectAsItStood(
            m_DepthLists[depth],
            [depth](Rigidbody& body) { return body.depthListIndex == depth && ORVEX_FILE_ID::IsWrittenBack(body); },
            [this](Rigidbody& body) { WriteBackBody(body); });
    }
    m_TransformSyncEnabled = true;
}

void PhysicsManager::WriteBackBody(Rigidbody& body) {
    // The actor is not tested for null because the filter in WriteBackBodies has just done so.
    const PhysicsKit::Pose pose = body.GetActor()->GetGlobalPose();
    GameObject& gameObject = body.GetGameObject();
    // Set up before the write, since moving the transform can end in a script that destroys the
    // body. Gone() is asked first afterwards, so neither the body nor its game object is touched
    // once it has been destroyed.
    const ObjectDestroyWatch watch(body);
    gameObject.GetTransformPtr()->SetPositionAndRotation(pose.position, pose.rotation);
    if (watch.Gone() || !(gameObject.GetSupportedMessages() & kHasNavMeshObstacle)) return;
    const Vector3f velocity = body.GetActor()->GetLinearVelocity();
    MessageData data;
    data.type = MessageIdentifier::kVelocityChange;
    // The message carries the address of a local, valid only until SendMessage returns; a receiver
    // must copy the vector to keep it.
    data.data = reinterpret_cast<intptr_t>(&velocity);
    gameObject.SendMessage(kMsgOnDidVelocityChange, data);
}

void PhysicsManager::ProcessEvents() { DeliverPhysicsEvents(m_Events); }

// Undoes what InterpolateBodies showed, taking the pose from the actor, which holds the simulated
// one. Parents go first here too, because a parent's move carries its children.
void PhysicsManager::RestoreInterpolatedPoses() {
    SortInterpolationParentsFirst();
    for (const std::unique_ptr<InterpolationEntry>& entry : m_InterpolationList) {
        PhysicsKit::Actor* actor = entry->body->GetActor();
        if (actor == nullptr || actor->IsSleeping()) continue;
        const PhysicsKit::Pose pose = actor->GetGlobalPose();
        entry->body->GetGameObject().GetTransformPtr()->SetPositionAndRotationSilently(pose.position, pose.rotation);
    }
}

// A step of zero length whose purpose is the reports: they are fetched and delivered as usual, but
// no previous poses are stored and no bodies are written back.
void PhysicsManager::SimulateZeroTimeScale() {
    PhysicsKit::Scene* scene = GetMainScene();
    if (scene == nullptr) return;
    scene->Simulate(0.0f);
    scene->FlushCaches();
    scene->FlushStream();
    scene->FetchResults(true);
    ProcessEvents();
}

void PhysicsManager::InterpolateBodies() {
    if (m_InterpolationList.empty()) return;
    SortInterpolationParentsFirst();
    // Both flags are closed, because the poses set below are for show. If bodies took them up, the
    // next step would start from a blended or predicted pose.
    m_TransformSyncEnabled = false;
    m_RigidbodySyncEnabled = false;
    const TimeManager& time = GetTimeManager();
    // With a fixed time of 1.00, a frame time of 1.005 and a step of 0.02, elapsed is 0.005 and t
    // is 0.25. Interpolation uses t, held to 0..1; extrapolation uses elapsed as it is.
    const float elapsed = float(time.GetDynamicTime().currentTime - time.GetFixedTime());
    float t = elapsed / time.GetFixedDeltaTime();
    t = t < 0.0f ? 0.0f : std::min(t, 1.0f);
    for (const std::unique_ptr<InterpolationEntry>& entry : m_InterpolationList) {
        PhysicsKit::Actor* actor = entry->body->GetActor();
        const int mode = entry->body->GetInterpolation();
        // A mode of no known kind (from a file or a script) never stored a previous pose.
        if (mode != Rigidbody::kInterpolate && mode != Rigidbody::kExtrapolate) continue;
        // An entry starts with skip at 1 and has no previous pose until a fixed step has run, so
        // blending it earlier would pull the body towards an unset position.
        if (entry->skip != 0 || actor == nullptr || actor->IsSleeping()) continue;
        const PhysicsKit::Pose pose = actor->GetGlobalPose();
        Vector3f position = pose.position;
        Quaternionf rotation = pose.rotation;
        if (mode == Rigidbody::kExtrapolate) {
            position = position + actor->GetLinearVelocity() * elapsed;
            const Vector3f w = actor->GetAngularVelocity();
            const float speed = Magnitude(w);
            // Keeps the division by speed away from zero; a body turning slower than this keeps
            // its actor's rotation.
            if (speed > 1e-5f) {
                // A quaternion takes half the angle: at 2 radians per second and 0.01 s elapsed, h
                // is 0.01 for a turn of 0.02. The turn is multiplied on the left, so it acts about
                // the world axis of the angular velocity.
                const float h = speed * elapsed * 0.5f;
                const Vector3f axis = w / speed * std::sin(h);
                rotation = NormalizeRotationGuarded(Quaternionf(axis.x, axis.y, axis.z, std::cos(h))) * rotation;
            }
        } else {
            // The shown pose trails the simulation by up to one step: t = 0 gives the pose before
            // the last step, t = 1 the actor's present one.
            position = entry->previousPosition * (1.0f - t) + position * t;
            rotation = Slerp(entry->previousRotation, rotation, t);
        }
        entry->body->GetGameObject().GetTransformPtr()->SetPositionAndRotation(position, rotation);
    }
    m_RigidbodySyncEnabled = true;
    m_TransformSyncEnabled = true;
}


// Lists

void PhysicsManager::AddToDepthList(Rigidbody& body) {
    // Depths of 63 and more share the last list, in filing order, so parents are no longer sure to
    // come first there. The body must not be filed already: push_back would add it twice, and
    // depthListIndex remembers one list only.
    const int depth = std::min(body.GetGameObject().GetTransformPtr()->GetDepth(), kDepthListCount - 1);
    m_DepthLists[depth].push_back(&body);
    body.depthListIndex = depth;
    // Filed first: a script told of the line may destroy the body.
    if (depth == kDepthListCount - 1)
        ErrorString("Too deep hierarchy to perform rigidbody ordering. Nested rigidbodies might look strange");
}

// Goes by the stored index and not by the present depth, which may have changed since filing. It
// may run during the write-back, whose filter drops a body once its index no longer matches.
void PhysicsManager::RemoveFromDepthList(Rigidbody& body) {
    if (body.depthListIndex < 0) return;
    std::vector<Rigidbody*>& list = m_DepthLists[body.depthListIndex];
    list.erase(std::remove(list.begin(), list.end(), &body), list.end());
    body.depthListIndex = -1;
}

void PhysicsManager::SortInterpolationParentsFirst() {
    // Posing a parent body drags its children: a child posed before its parent was carried off the
    // pose it had just been given.
    // Sorted already on almost every frame: checked first, so the sort's buffer is not made each frame.
    const auto shallower = [](const std::unique_ptr<InterpolationEntry>& a, const std::unique_ptr<InterpolationEntry>& b) {
        // Depth is read afresh at each comparison, so a body given a new parent since the last
        // sort is put in its place.
        return a->body->GetGameObject().GetTransformPtr()->GetDepth() < b->body->GetGameObject().GetTransformPtr()->GetDepth();
    };
    if (!std::is_sorted(m_InterpolationList.begin(), m_InterpolationList.end(), shallower))
        std::stable_sort(m_InterpolationList.begin(), m_InterpolationList.end(), shallower);
}

// The list owns the entry and the caller gets a plain pointer. It stays valid while the vector
// grows or is sorted, since only the unique_ptrs move, and ends with RemoveInterpolationEntry or
// the manager.
InterpolationEntry* PhysicsManager::AddInterpolationEntry(Rigidbody& body) {
    auto entry = std::make_unique<InterpolationEntry>();
    entry->body = &body;
    m_InterpolationList.push_back(std::move(entry));
    return m_InterpolationList.back().get();
}

// Compares addresses only and frees the entry on a match; null or an unknown pointer changes
// nothing.
void PhysicsManager::RemoveInterpolationEntry(InterpolationEntry* entry) {
    if (entry == nullptr) return;
    auto found = std::find_if(m_InterpolationList.begin(), m_InterpolationList.end(),
                              [entry](const std::unique_ptr<InterpolationEntry>& held) { return held.get() == entry; });
    if (found != m_InterpolationList.end()) m_InterpolationList.erase(found);
}

// Class

void PhysicsManager::RegisterClass() {
    // The base class is shared with other managers, so it is registered here only if none has done
    // it yet.
    if (Object::ClassIDToRTTI(kClassGlobalGameManager) == nullptr) GlobalGameManager::RegisterClass();
    Object::RegisterClass(kClassPhysicsManager, kClassGlobalGameManager, "PhysicsManager", sizeof(PhysicsManager),
                          &ProduceObject<PhysicsManager>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(PhysicsManager, kClassPhysicsManager, &PhysicsManager::RegisterClass, nullptr, nullptr,
                               nullptr)

template <class TransferFunction>
void PhysicsManager::Transfer(TransferFunction& transfer) {
    using namespace PhysicsKit;
    GlobalGameManager::Transfer(transfer);
    transfer.Transfer(m_Gravity, "m_Gravity");
    transfer.Transfer(m_DefaultMaterial, "m_DefaultMaterial");
    // Five settings live only as kit parameters, in the kit's own units.
    float bounce = -GetKitParameter(kParamBounceThreshold);
    // The kit stores squares: a parameter of 0.0225 is written to the file as 0.15 and squared
    // again on reading.
    float sleepVelocity = std::sqrt(GetKitParameter(kParamSleepLinearVelocitySquared));
    float sleepAngular = std::sqrt(GetKitParameter(kParamSleepAngularVelocitySquared));
    float maxAngular = GetKitParameter(kParamMaxAngularVelocity);
    float penetration = GetKitParameter(kParamSkinWidth);
    int iterations = m_SolverIterationCount;
    transfer.Transfer(bounce, "m_BounceThreshold");
    transfer.Transfer(sleepVelocity, "m_SleepVelocity");
    transfer.Transfer(sleepAngular, "m_SleepAngularVelocity");
    transfer.Transfer(maxAngular, "m_MaxAngularVelocity");
    transfer.Transfer(penetration, "m_MinPenetrationForPenalty");
    transfer.Transfer(iterations, "m_SolverIterationCount");
    // Reading without an SDK drops all six values, the iteration count included. A local that the
    // transfer left alone goes back as the value the kit already had.
    if (transfer.IsReading() && GetPhysicsSDK() != nullptr) {
        auto apply = [this](int parameter, float value, const char* name) {
            if (!SetKitParameter(parameter, value))
                ErrorString(std::string("The physics settings hold a value of ") + name +
                            " that the physics kit refuses; the previous value is kept.");
        };
        // The kit's threshold has the opposite sign: 2 in the file becomes -2 in the kit.
        apply(kParamBounceThreshold, -bounce, "m_BounceThreshold");
        apply(kParamSleepLinearVelocitySquared, sleepVelocity * sleepVelocity, "m_SleepVelocity");
        apply(kParamSleepAngularVelocitySquared, sleepAngular * sleepAngular, "m_SleepAngularVelocity");
        apply(kParamMaxAngularVelocity, maxAngular, "m_MaxAngularVelocity");
        apply(kParamSkinWidth, penetration, "m_MinPenetrationForPenalty");
        // Held to a usable range: 0 becomes 1 and 500 becomes 100.
        m_SolverIterationCount = std::clamp(iterations, 1, 100);
    }
    transfer.Transfer(m_RaycastsHitTriggers, "m_RaycastsHitTriggers");
    transfer.Align();
    std::vector<uint32_t> matrix(std::begin(m_LayerCollisionMatrix), std::end(m_LayerCollisionMatrix));
    transfer.Transfer(matrix, "m_LayerCollisionMatrix");
    if (transfer.IsReading()) {
        // Rows the file does not have must collide with everything: a file of 8 rows sets layers 0
        // to 7 and leaves 8 to 31 full. Rows past the 32nd are ignored.
        std::fill(std::begin(m_LayerCollisionMatrix), std::end(m_LayerCollisionMatrix), 0xFFFFFFFFu);
        std::copy_n(matrix.begin(), std::min<size_t>(matrix.size(), kLayerCount), m_LayerCollisionMatrix);
    }
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(PhysicsManager)
