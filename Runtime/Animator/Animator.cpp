/*
 * Binds a controller and an avatar to the transforms under a game object, keeps those records in
 * step with changes, and poses the object from a single clip on request. Bind builds the avatar
 * side first and the controller side on top of it; ClearBindings tears both down, and IsBound or
 * GetAvatarConstant builds them again when next asked. Clip sampling goes through the same avatar
 * step but keeps its own records and allocator, so the controller's records stay as they were.
 * Creating bindings can run scripts, so the code checks afterwards that this object and its
 * records still stand. Renderer events drive a visibility flag used for culling.
 */
#include "Runtime/Animator/Animator.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animator/AnimatorController.h"
#include "Runtime/Animator/AnimatorEvaluation.h"
#include "Runtime/Animator/AnimatorManager.h"
#include "Runtime/Animator/Avatar.h"
#include "Runtime/Animator/KinemarAnimation.h"
#include "Runtime/Animator/AvatarRootSearch.h"
#include "Runtime/Animator/HumanPoseApply.h"
#include "Runtime/Animator/HumanPoseFromClip.h"
#include "Runtime/Animator/HumanPoseOperations.h"
#include "Runtime/Animator/SkeletonPoseBuffers.h"
#include "Runtime/Animator/MuscleClipSampling.h"
#include "Runtime/Animator/RuntimeAnimatorController.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/EventManager.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Shaders/Renderer.h"

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;

// Sampling lays its records in blocks 16 times the size of those for the bound records (262144
// against 16384 bytes).
constexpr uint32_t kSampleBlockSize = 262144;
constexpr uint32_t kBindingBlockSize = 16384;
constexpr uint32_t kTransformTypeFlag = 0x800000;

// The cast holds because the handlers below are registered for kClassAnimator alone.
Animator& Receiver(void* receiver) { return *static_cast<Animator*>(receiver); }
void HandleTransformChanged(void* receiver, int, MessageData& data) { Receiver(receiver).OnTransformChanged(data.GetInt()); }
// Shared by the controller, motion and avatar messages. It only drops the records; the next
// IsBound or GetAvatarConstant call binds again from the changed asset.
void HandleBindingsChanged(void* receiver, int, MessageData&) { Receiver(receiver).ClearBindings(); }
void HandleComponentAdded(void* receiver, int, MessageData& data) {
    if (Object* added = data.GetObject()) Receiver(receiver).OnComponentAdded(*static_cast<Component*>(added));
}

float4 Float4(const Vector3f& v, float w) { return {v.x, v.y, v.z, w}; }
float4 Float4(const Quaternionf& q) { return {q.x, q.y, q.z, q.w}; }

}}  // namespace ::ORVEX_FILE_ID

// The two user nodes are given this object as their owner here and get their targets later, in
// Bind.
Animator::Animator(MemoryLabel label)
    : Behaviour(label),
      m_Allocator(ORVEX_FILE_ID::kBindingBlockSize),
      m_SampleAllocator(ORVEX_FILE_ID::kSampleBlockSize),
      m_Renderers(kMemDynamicArray),
      m_AvatarUser(this),
      m_ControllerUser(this) {}

// The renderers hold this object's address as callback data, so they must be unsubscribed before
// the memory goes, or a later visibility event would reach a dead object.
Animator::~Animator() {
    m_AvatarUser.Clear();
    m_ControllerUser.Clear();
    ClearRenderers();
    ClearSampleBindings();
}

void Animator::Reset() {
    Behaviour::Reset();
    m_CullingMode = kCullAlwaysAnimate;
    m_UpdateMode = kUpdateNormal;
    m_ApplyRootMotion = true;
    m_HasTransformHierarchy = true;
}

// Runs after loading or an edit of the serialized fields, so the update mode may no longer match
// the list this object sits in. It leaves a wrong list first, binds, sets up culling, and joins
// the manager last, once the records exist.
void Animator::FinishLoad(int awakeMode) {
    Behaviour::FinishLoad(awakeMode);
    // Normal and unscaled time share one list, physics has the other. For example, an Animator at
    // m_AnimatorsIndex 3 whose mode is now kUpdateAnimatePhysics has m_FixedAnimatorsIndex -1,
    // counts as not listed and is removed, so that UpdateManagerMembership can add it anew.
    const bool listed = (m_UpdateMode == kUpdateNormal || m_UpdateMode == kUpdateUnscaledTime) ? m_AnimatorsIndex != -1
                        : m_UpdateMode == kUpdateAnimatePhysics                                 ? m_FixedAnimatorsIndex != -1
                                                                                                : false;
    if (!listed) RemoveFromManager();
    // Bind can run script code that destroys this object, so no member may be touched after it
    // until the watch has been asked.
    const ObjectDestroyWatch self(*this);
    Bind();
    if (self.Gone()) return;
    InitializeVisibilityCulling();
    UpdateManagerMembership();
}

void Animator::Deactivate(int operation) {
    Behaviour::Deactivate(operation);
    ClearBindings();
    ClearRenderers();
}

void Animator::AddToManager() {
    if (AnimatorManager* manager = GetAnimatorManager()) manager->AddAnimator(*this);
}

void Animator::RemoveFromManager() {
    if (AnimatorManager* manager = GetAnimatorManager()) manager->RemoveAnimator(*this);
}

// Brings the manager's lists in line with two conditions, a controller and an added behaviour.
// Calling it again without a change does nothing, because it acts only where the wanted and the
// actual state differ.
void Animator::UpdateManagerMembership() {
    const bool listed = m_AnimatorsIndex != -1 || m_FixedAnimatorsIndex != -1;
    const bool wanted = HasController() && IsAddedToManager();
    if (wanted && !listed)
        AddToManager();
    else if (!wanted && listed)
        RemoveFromManager();
}

// Copies the object's world placement into the bound avatar memory, part by part as the mask says,
// so a move from outside is taken up without a new bind. Without controller memory it does
// nothing; BindAvatarSide reads the whole placement when it next runs.
void Animator::OnTransformChanged(int mask) {
    if (m_Bindings.m_AvatarMemory == nullptr || m_Bindings.m_AvatarMemory->m_ControllerMemory.IsNull()) return;
    Transform* transform = GetGameObjectPtr() != nullptr ? GetGameObjectPtr()->GetTransformPtr() : nullptr;
    if (transform == nullptr) return;
    kinemar::xform& x = m_Bindings.m_AvatarMemory->m_AvatarX;
    if (mask & kChangePosition) x.t = ORVEX_FILE_ID::Float4(transform->GetPosition(), 0.0f);
    if (mask & kChangeRotation) x.q = ORVEX_FILE_ID::Float4(transform->GetRotation());
    if (mask & kChangeScale) x.s = ORVEX_FILE_ID::Float4(transform->GetLossyScale(), 1.0f);
}

Avatar* Animator::GetAvatar() const { return m_Avatar.Get(); }

RuntimeAnimatorController* Animator::GetRuntimeAnimatorController() const { return m_Controller.Get(); }

bool Animator::IsHuman() const {
    const Avatar* avatar = GetAvatar();
    return avatar != nullptr && avatar->IsHuman();
}

// Binds on demand. Null comes back if the bind destroyed this object or could not run, as on an
// inactive game object.
kinemar::AvatarConstant* Animator::GetAvatarConstant() {
    if (m_Bindings.m_AvatarMemory != nullptr) return m_Bindings.m_AvatarConstant;
    const ObjectDestroyWatch self(*this);
    Bind();
    return self.Gone() ? nullptr : m_Bindings.m_AvatarConstant;
}

// True only with a controller bound, since an avatar bound alone has no controller memory. A call
// can therefore do a whole bind, run scripts and replace the records, so pointers into the
// bindings should be fetched after it, not before.
bool Animator::IsBound() {
    auto bound = [this] { return m_Bindings.m_AvatarMemory != nullptr && !m_Bindings.m_AvatarMemory->m_ControllerMemory.IsNull(); };
    if (bound()) return true;
    const ObjectDestroyWatch self(*this);
    Bind();
    return !self.Gone() && bound();
}

// The pose is handed out only while the avatar memory marks it ready. SetVisible lowers that mark
// before it evaluates anew, and until it is raised again callers get null instead of an old pose.
const kinemar::SkeletonPose* Animator::GetSkeletonPoseOutput() const {
    if (m_Bindings.m_AvatarConstant == nullptr || m_Bindings.m_AvatarMemory == nullptr ||
        !m_Bindings.m_AvatarMemory->m_SkeletonPoseOutputReady || m_Bindings.m_EvaluationOutput == nullptr)
        return nullptr;
    return m_Bindings.m_EvaluationOutput->m_AvatarSkeletonPose;
}

// Finds the transform the skeleton hangs from. The bound constant is preferred and the avatar
// asset stands in before binding; with no skeleton or no match the object's own transform is the
// root, so callers need no null test. The game object itself must exist.
Transform& Animator::GetAvatarRoot() {
    Transform& own = *GetGameObjectPtr()->GetTransformPtr();
    const kinemar::AvatarConstant* avatar = m_Bindings.m_AvatarConstant;
    if (avatar == nullptr && GetAvatar() != nullptr) avatar = GetAvatar()->GetAvatarConstant();
    if (avatar == nullptr || avatar->m_AvatarSkeleton.IsNull()) return own;
    Transform* found = FindAvatarRoot(*avatar->m_AvatarSkeleton, avatar->m_SkeletonNameIDArray, own, m_HasTransformHierarchy);
    return found != nullptr ? *found : own;
}

// Builds the part of a binding that needs no controller. Bind uses it for the lasting records and
// SampleClip for the temporary ones, each with its own allocator, which must also be the one the
// records are later freed with.
void Animator::BindAvatarSide(AnimatorBindings& bindings, kinemar::memory::Allocator& allocator, kinemar::AvatarConstant* avatar) {
    using namespace kinemar;
    // Without an avatar a default constant is made, so the code after this can read
    // m_AvatarConstant without a test. The flag records that it belongs to these bindings; an
    // avatar's own constant stays with the avatar.
    if (avatar == nullptr) {
        avatar = CreateDefaultAvatarConstant(allocator);
        bindings.m_OwnsAvatarConstant = true;
    }
    // Stored before GetAvatarRoot runs below, which looks at m_Bindings first when these are the
    // lasting records.
    bindings.m_AvatarConstant = avatar;
    bindings.m_AvatarMemory = CreateAvatarMemory(allocator);
    bindings.m_EvaluationInput = CreateEvaluationInput(allocator);
    bindings.m_EvaluationScratch = CreateEvaluationScratch(*avatar, allocator);
    bindings.m_EvaluationOutput = CreateEvaluationOutput(*avatar, m_HasTransformHierarchy, allocator);
    Transform& root = GetAvatarRoot();
    // With a hierarchy the skeleton's transforms are bound; without one, only the exposed
    // transforms are looked up.
    bindings.m_AvatarBindings =
        m_HasTransformHierarchy ? BindSkeletonTransforms(root, *avatar, allocator) : BindExposedTransforms(root, *avatar, allocator);
    Transform& own = *GetGameObjectPtr()->GetTransformPtr();
    xform& x = bindings.m_AvatarMemory->m_AvatarX;
    x.t = ORVEX_FILE_ID::Float4(own.GetPosition(), 0.0f);
    x.q = ORVEX_FILE_ID::Float4(own.GetRotation());
    x.s = ORVEX_FILE_ID::Float4(own.GetLossyScale(), 1.0f);
}

// Rebuilds everything from the present avatar and controller. It may end early with just the
// avatar side bound: with no controller, with no controller constant or clip bindings, or when a
// script interferes. On an inactive object it returns before clearing, so existing records stay.
void Animator::Bind() {
    using namespace kinemar;
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !gameObject->IsActive()) return;
    ClearBindings();
    AvatarConstant* avatarConstant = nullptr;
    if (Avatar* avatar = GetAvatar()) {
        avatarConstant = avatar->GetAvatarConstant();
        m_AvatarUser.SetTarget(&avatar->GetObjectUsers());
    }
    BindAvatarSide(m_Bindings, m_Allocator, avatarConstant);

    RuntimeAnimatorController* controller = GetRuntimeAnimatorController();
    if (controller == nullptr) return;
    m_ControllerUser.SetTarget(&controller->GetObjectUsers());
    const ControllerConstant* constant = controller->GetControllerConstant();
    // Building the clip bindings may tell a script of a clip, and the script may destroy this
    // Animator, its avatar or controller, or bind it itself: this binding stops then.
    const ObjectDestroyWatch self(*this);
    // Taken after the ClearBindings above, which raises the count itself. Say it stands at 5 here:
    // a script that binds this Animator again makes it 6, and the outer call then leaves the newer
    // records alone.
    const uint32_t releases = m_BindingReleases;
    Avatar* const boundAvatar = GetAvatar();
    ClipSetBindings* clips = controller->GetClipBindings();
    // Gone must be asked first, as the other tests read members of this object.
    if (self.Gone() || m_BindingReleases != releases || GetAvatar() != boundAvatar || GetRuntimeAnimatorController() != controller) return;
    if (constant == nullptr || clips == nullptr) return;
    m_Bindings.m_ControllerConstant = constant;
    m_Bindings.m_ClipBindings = clips;
    const AvatarConstant& avatar = *m_Bindings.m_AvatarConstant;
    Transform& root = GetAvatarRoot();
    AnimatorGenericBindings* generic =
        m_HasTransformHierarchy
            ? BindAnimatorGenericsWithHierarchy(*clips, root, avatar, *constant, m_AllowConstantClipSamplingOptimization, m_Allocator)
            : BindAnimatorGenericsWithoutHierarchy(*clips, root, avatar, *constant, m_AllowConstantClipSamplingOptimization, m_Allocator);
    m_Bindings.m_GenericBindings = generic;
    const ValueArrayConstant& values = *generic->controllerBindings->values;
    // From here on IsBound answers true, since this memory is what it looks for.
    m_Bindings.m_AvatarMemory->m_ControllerMemory.Set(CreateControllerMemory(*constant, avatar, values, m_Allocator));
    // A clip refused here is told of once the binding stands, for the script told may destroy this Animator.
    std::vector<std::string> refusals;
    m_Bindings.m_ClipMemories = CreateClipMemories(*clips->animationSet, nullptr, m_Allocator, &refusals);
    m_Bindings.m_EvaluationScratch->m_ControllerScratch =
        CreateControllerScratch(*constant, avatar, GetLeafSlotCount(*constant), values, m_Allocator);
    m_Bindings.m_EvaluationOutput->m_Values = CreateValueArray(values, m_Allocator);
    // One input layer for each layer of the controller.
    CreateEvaluationInputLayers(*m_Bindings.m_EvaluationInput, constant->m_LayerArray.m_Count, m_Allocator);
    // Reads only the local list, so the loop can go on even if a script has destroyed this
    // Animator.
    for (const std::string& line : refusals) ErrorString(line);
}

// Frees a set of records in an order that follows what they hold: inner records are reached
// through outer ones, so the controller scratch goes before the evaluation scratch and the
// controller memory before the avatar memory. The struct ends up empty, which readers take as
// unbound.
void Animator::DestroyBindings(AnimatorBindings& bindings, kinemar::memory::Allocator& allocator) {
    using namespace kinemar;
    DestroyClipMemories(bindings.m_ClipMemories, allocator);
    DestroyAnimatorGenericBindings(bindings.m_GenericBindings, allocator);
    DestroySkeletonTransformBindings(bindings.m_AvatarBindings, allocator);
    if (bindings.m_EvaluationScratch != nullptr) {
        DestroyControllerScratch(bindings.m_EvaluationScratch->m_ControllerScratch, allocator);
        bindings.m_EvaluationScratch->m_ControllerScratch = nullptr;
    }
    DestroyEvaluationOutput(bindings.m_EvaluationOutput, allocator);
    DestroyEvaluationInput(bindings.m_EvaluationInput, allocator);
    if (bindings.m_AvatarMemory != nullptr) DestroyControllerMemory(bindings.m_AvatarMemory->m_ControllerMemory.Get(), allocator);
    DeallocateRecord(bindings.m_AvatarMemory, allocator);
    DestroyEvaluationScratch(bindings.m_EvaluationScratch, allocator);
    // A constant that came from an avatar is left alone; only the default one made by
    // BindAvatarSide is destroyed.
    if (bindings.m_OwnsAvatarConstant) DestroyDefaultAvatarConstant(bindings.m_AvatarConstant, allocator);
    bindings = AnimatorBindings{};
}

void Animator::ClearBindings() {
    // Listeners are told while the records still exist, so they can let go of anything that points
    // into them.
    EventManager::InvokeEvent(*this, kObjectEventAnimatorClearBound);
    DestroyBindings(m_Bindings, m_Allocator);
    m_Allocator.Reset();
    // Lets a Bind further up the call stack see that its records are gone, even if new ones lie at
    // the same addresses.
    ++m_BindingReleases;
    m_ControllerUser.Clear();
    m_AvatarUser.Clear();
    ClearSampleBindings();
}

void Animator::ClearSampleBindings() {
    // SampleClip compares this count after scripts have run, to learn whether its records were
    // released under it.
    ++m_SampleBindingReleases;
    DestroyAnimatorGenericBindings(m_SampleBindings.m_GenericBindings, m_SampleAllocator);
    DestroySkeletonTransformBindings(m_SampleBindings.m_AvatarBindings, m_SampleAllocator);
    m_SampleBindings = AnimatorBindings{};
    m_SampleAllocator.Reset();
}

// One clip posed without the controller: a one-layer table of the clip's values bound to the
// scene, the clip sampled into it and written out.
bool Animator::SampleClip(AnimationClip& clip, float time) {
    using namespace kinemar;
    // Other clip types are refused before anything is touched, which leaves the caller free to
    // pose by the legacy curves.
    const int type = clip.GetAnimationType();
    if (type != AnimationClip::kGeneric && type != AnimationClip::kHumanoid) return false;
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr) return false;
    // Frees what the last sampling left. The records of this one stay in place after the call,
    // until the next sampling, ClearBindings or the destructor.
    ClearSampleBindings();
    memory::ChainedAllocator& allocator = m_SampleAllocator;
    BindAvatarSide(m_SampleBindings, allocator, GetAvatar() != nullptr ? GetAvatar()->GetAvatarConstant() : nullptr);
    const ClipMuscleConstant* muscle = clip.GetMuscleClip();
    if (muscle == nullptr) {
        // A human stands in its default pose; nothing was sampled.
        const AvatarConstant& avatar = *m_SampleBindings.m_AvatarConstant;
        EvaluationOutput& output = *m_SampleBindings.m_EvaluationOutput;
        EvaluationScratch& scratch = *m_SampleBindings.m_EvaluationScratch;
        // The default pose goes the same way as a sampled one: human pose to human skeleton, to
        // avatar skeleton, to transforms. False is still returned, though the transforms may have
        // changed.
        if (IsHumanRig(avatar) && scratch.m_HumanLocalPose != nullptr && output.m_AvatarSkeletonPose != nullptr) {
            HumanPose pose;
            ConstructHumanPose(pose);
            CopyPose(*avatar.m_Human->m_SkeletonPose, *scratch.m_HumanLocalPose);
            HumanPoseToSkeleton(*avatar.m_Human, pose, *scratch.m_HumanLocalPose);
            ComposeAvatarSkeletonPose(avatar, output, *m_SampleBindings.m_AvatarMemory, scratch);
            if (m_HasTransformHierarchy) {
                WriteSkeletonTransforms(*m_SampleBindings.m_AvatarBindings, *output.m_AvatarSkeletonPose);
                SendAnimatorTransformChanged(*gameObject->GetTransformPtr(), nullptr, m_SampleBindings.m_AvatarBindings, false);
            }
        }
        return false;
    }

    // The binding functions expect a controller, so a minimal one is made with a single layer and
    // no state machine. It lives in the sampling allocator beside the other records.
    LayerConstant* layer = CreateLayerConstant(0, 0, allocator);
    ControllerConstant* controller = CreateControllerConstantFromParts(1, &layer, 0, nullptr, nullptr, nullptr, allocator);
    ClipBindingLines lines;
    ClipSetBindings* clips = CreateClipSetBindings(controller, {PPtr<AnimationClip>(&clip)}, allocator, &lines);
    // The script told of the clip may destroy it or this Animator, or sample again, which frees these bindings.
    const ObjectDestroyWatch self(*this), sampled(clip);
    const uint32_t samples = m_SampleBindingReleases;
    TellClipBindingLines(lines);
    // The order matters: whether this object is gone is asked before its counter is read, and the
    // clip must still exist because its muscle data is read further down.
    if (self.Gone() || sampled.Gone() || m_SampleBindingReleases != samples || clips == nullptr) return false;
    const AvatarConstant& avatar = *m_SampleBindings.m_AvatarConstant;
    Transform& root = GetAvatarRoot();
    AnimatorGenericBindings* generic =
        m_HasTransformHierarchy ? BindAnimatorGenericsWithHierarchy(*clips, root, avatar, *controller, false, allocator)
                                : BindAnimatorGenericsWithoutHierarchy(*clips, root, avatar, *controller, false, allocator);
    m_SampleBindings.m_GenericBindings = generic;
    const ControllerBindings& values = *generic->controllerBindings;
    ValueArray& output = *CreateValueArray(*values.values, allocator);
    ValueArrayMask& mask = *CreateValueArrayMask(*values.values, allocator);
    // The set was made from this one clip, so its entry is the first.
    const ClipSetClip& entry = clips->animationSet->m_ClipTable[0];
    ClipMemory* clipMemory = CreateClipMemory(muscle->m_Clip.data, GetClipCurveCount(*muscle), allocator);
    // A refused clip is told of, and the script told may destroy this Animator: nothing more is made.
    if (clipMemory == nullptr) return false;
    ClipOutput* clipOutput = CreateClipOutput(GetClipCurveCount(*muscle), allocator);
    if (clipOutput == nullptr) return false;
    // A time of no number or infinite shows the clip's start, as the legacy curves do: the curves
    // read at it gave every bone no number.
    EvaluateClip(muscle->m_Clip.data, std::isfinite(time) ? time : 0.0f, *clipMemory, *clipOutput);
    // Turns the clip's raw curve results into the value table, with the defaults at hand for what
    // the clip does not drive. The mask is filled alongside.
    FillValuesFromClip(*values.defaultValues, entry, *clipOutput, clips->animationSet->m_ObjectTableEntrySize, output, mask);

    EvaluationOutput& evaluation = *m_SampleBindings.m_EvaluationOutput;
    // A human clip stores muscle values instead of bone transforms, so they are made into a human
    // pose, retargeted and composed into the avatar skeleton before they can be written. Other
    // rigs skip this and are posed by the value table below.
    if (IsHumanRig(avatar) && evaluation.m_BaseHumanPose != nullptr) {
        HumanPoseFromValues(*muscle, clipOutput->m_Values, *evaluation.m_BaseHumanPose);
        RetargetAndPlaceFeet(avatar, evaluation, *m_SampleBindings.m_AvatarMemory, *m_SampleBindings.m_EvaluationScratch, controller);
        ComposeAvatarSkeletonPose(avatar, evaluation, *m_SampleBindings.m_AvatarMemory, *m_SampleBindings.m_EvaluationScratch);
        if (m_HasTransformHierarchy && evaluation.m_AvatarSkeletonPose != nullptr)
            WriteSkeletonTransforms(*m_SampleBindings.m_AvatarBindings, *evaluation.m_AvatarSkeletonPose);
    }
    Transform& own = *gameObject->GetTransformPtr();
    WriteTransformValues(*generic, output, nullptr);
    // Sent after the skeleton and the value table have both been written, so listeners see the
    // finished transforms.
    SendAnimatorTransformChanged(own, generic, m_SampleBindings.m_AvatarBindings, false);
    // Collects the calls that float curves cause, so that the object references are written too
    // before any of them runs.
    DeferredCurveCalls deferred;
    WriteFloatValues(*generic, output, deferred);
    WritePPtrValues(*generic, output);
    // Last: the scripts may destroy this Animator.
    deferred.Run();
    return true;
}

// Culling

void Animator::InitializeVisibilityCulling() {
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !gameObject->IsActive()) return;
    ClearRenderers();
    if (m_CullingMode != kCullBasedOnRenderers) {
        m_Visible = true;
        return;
    }
    CollectRenderers(*gameObject->GetTransformPtr());
    if (m_Renderers.empty()) m_Visible = false;
}

// Takes at most one renderer from each transform, since the query returns a single component. Each
// is subscribed with this object as user data, and ClearRenderers must pass the same pair to undo
// it.
void Animator::CollectRenderers(Transform& top) {
    ForEachTransformInPreOrder(top, [this](Transform& transform, int32_t) {
        GameObject* gameObject = transform.GetGameObjectPtr();
        Component* renderer = gameObject != nullptr ? gameObject->QueryComponentDerived(kClassRenderer) : nullptr;
        if (renderer == nullptr) return;
        m_Renderers.push_back(static_cast<Renderer*>(renderer));
        EventManager::AddEvent(*renderer, &Animator::OnRendererEvent, this);
    });
}

void Animator::ClearRenderers() {
    for (Renderer* renderer : m_Renderers) EventManager::RemoveEvent(*renderer, &Animator::OnRendererEvent, this);
    m_Renderers.clear();
}

bool Animator::AnyRendererVisible() const {
    return std::any_of(m_Renderers.begin(), m_Renderers.end(), [](const Renderer* r) { return r->IsVisibleInScene(); });
}

// Keeps the flag true while at least one renderer is visible. With three renderers, one going out
// of sight leaves it true as long as another is still seen.
void Animator::OnRendererEvent(void* userData, Object* renderer, int eventKind) {
    auto& animator = *static_cast<Animator*>(userData);
    switch (eventKind) {
        case kObjectEventBecameVisible: animator.SetVisible(true); break;
        case kObjectEventBecameInvisible: animator.SetVisible(animator.AnyRendererVisible()); break;
        case kObjectEventWillDestroy: {
            // The list's order carries no meaning, so the last entry fills the gap. A dying
            // renderer must leave it before AnyRendererVisible runs, which would otherwise read
            // it.
            auto& renderers = animator.m_Renderers;
            auto found = std::find(renderers.begin(), renderers.end(), static_cast<Renderer*>(renderer));
            if (found != renderers.end()) {
                *found = renderers.back();
                renderers.pop_back();
            }
            // Only the flag: the renderer may be going with part of the rig, whose transforms an
            // update at once would write half freed. The next frame's update brings the pose.
            animator.m_Visible = animator.AnyRendererVisible();
            break;
        }
        default: break;
    }
}

// Stores the flag, and when it turns from false to true in a playing world evaluates this Animator
// at once, so the pose is not a stale one from before it was hidden. It does so only while listed
// with the manager, bound, and with time moving; a delta of 0 leaves the pose alone.
void Animator::SetVisible(bool visible) {
    const bool became = visible && !m_Visible;
    m_Visible = visible;
    if (!became || !IsWorldPlaying()) return;
    if (m_AnimatorsIndex == -1 && m_FixedAnimatorsIndex == -1) return;
    const TimeManager* time = GetTimeManagerPtr();
    const float delta = time != nullptr ? time->GetDeltaTime() : 0.0f;
    if (delta == 0.0f || !IsBound()) return;
    // Fetched after IsBound, which may have just built this memory.
    kinemar::AvatarMemory& memory = *m_Bindings.m_AvatarMemory;
    // The earlier mark is passed on to the update, because the memory's own is set to true for
    // this evaluation.
    const bool firstEval = memory.m_FirstEval;
    memory.m_FirstEval = true;
    memory.m_SkeletonPoseOutputReady = false;
    Animator* self = this;
    UpdateAnimators(&self, 1, delta, firstEval, true, 0.0f);
}

// The whole list is rebuilt, which also unsubscribes the old entries, so no renderer is subscribed
// twice.
void Animator::OnComponentAdded(Component& component) {
    if (component.IsDerivedFrom(kClassRenderer)) InitializeVisibilityCulling();
}

// Registration and storage

void Animator::RegisterClass() {
    // The base class must be known before a class derived from it is registered; another class may
    // already have done so.
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    Object::RegisterClass(kClassAnimator, kClassBehaviour, "Animator", sizeof(Animator), &ProduceObject<Animator>, false);
}

void Animator::InitializeClass() {
    using namespace ORVEX_FILE_ID;
    RegisterMessageHandler(kClassAnimator, kMsgOnTransformChanged, &HandleTransformChanged, kMsgOnTransformChanged.parameterKind);
    RegisterMessageHandler(kClassAnimator, kMsgOnDidModifyAnimatorController, &HandleBindingsChanged, 0);
    RegisterMessageHandler(kClassAnimator, kMsgOnDidModifyMotion, &HandleBindingsChanged, 0);
    RegisterMessageHandler(kClassAnimator, kMsgOnDidModifyAvatar, &HandleBindingsChanged, 0);
    RegisterMessageHandler(kClassAnimator, kMsgOnDidAddComponent, &HandleComponentAdded, kMsgOnDidAddComponent.parameterKind);
    CreateAnimatorManager();
}

void Animator::CleanupClass() {
    DestroyAnimatorAnimationModule();
    DestroyAnimatorManager();
}

ORVEX_REGISTER_CLASS_CALLBACKS(Animator, kClassAnimator, &Animator::RegisterClass, &Animator::InitializeClass, nullptr,
                               &Animator::CleanupClass)

template <class TransferFunction>
void Animator::Transfer(TransferFunction& transfer) {
    Behaviour::Transfer(transfer);
    transfer.SetVersion(3);
    transfer.Transfer(m_Avatar, "m_Avatar");
    transfer.Transfer(m_Controller, "m_Controller");
    transfer.Transfer(m_CullingMode, "m_CullingMode");
    transfer.Transfer(m_UpdateMode, "m_UpdateMode");
    transfer.Transfer(m_ApplyRootMotion, "m_ApplyRootMotion", ORVEX_FILE_ID::kTransformTypeFlag);
    transfer.Align();
    transfer.Transfer(m_HasTransformHierarchy, "m_HasTransformHierarchy", ORVEX_FILE_ID::kTransformTypeFlag);
    transfer.Transfer(m_AllowConstantClipSamplingOptimization, "m_AllowConstantClipSamplingOptimization");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Animator)
