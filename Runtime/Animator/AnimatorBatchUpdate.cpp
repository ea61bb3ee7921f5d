// One step of a list of Animators. The first pass evaluates each Animator in a job of its own
// (state machines, layers, root motion) and then, on the main thread, fires clip events and
// applies root motion; the second pass retargets and solves IK on human rigs, layer by layer with
// "OnAnimatorIK" in between, and writes the results back. Jobs touch only their Animator's
// records; everything that reaches scripts or other objects runs on the main thread.
#include <algorithm>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animator/Animator.h"
#include "Runtime/Animator/AnimatorEvaluation.h"
#include "Runtime/Animator/AnimatorManager.h"
#include "Runtime/Animator/PosePrimitives.h"
#include "Runtime/Animator/RuntimeAnimatorController.h"
#include "Runtime/Animator/SkeletonPoseBuffers.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/JobScheduler.h"

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;

// The record of "OnAnimatorMoveBuiltin"; rigid bodies and character controllers read it.
struct AnimatorMoveRecord {
    Vector3f deltaPosition;
    Quaternionf targetRotation;
    float gravityWeight = 0.0f;
    uint8_t handled = 0;
};

using AnimatorList = dynamic_array<Animator*>;

bool HasControllerMemory(Animator& animator) {
    const AvatarMemory* memory = animator.GetBindings().m_AvatarMemory;
    return memory != nullptr && !memory->m_ControllerMemory.IsNull();
}

Transform& OwnTransform(Animator& animator) { return *animator.GetGameObjectPtr()->GetTransformPtr(); }

bool HasRootMotionSource(const AvatarConstant& avatar) { return IsHumanRig(avatar) || HasRootMotionBone(avatar); }

float4 NormalizedRotation(const AvatarMemory* memory) {
    return memory != nullptr ? QuatNormalize(memory->m_AvatarX.q) : float4{0.0f, 0.0f, 0.0f, 1.0f};
}

// True while a script that ran has left the Animator alive and bound to the records it had.
bool StillBound(Animator& animator, const ObjectDestroyWatch& watch, uint32_t releases) {
    return !watch.Gone() && HasControllerMemory(animator) && animator.GetBindingReleaseCount() == releases;
}

// Watches beside a list of Animators: the scripts run between waves ("OnAnimatorMove",
// "OnAnimatorIK", clip events) may destroy any of them, or switch one off, which frees its
// records, and on again, which binds fresh ones that this step has not evaluated.
struct AnimatorWatch {
    explicit AnimatorWatch(Animator& animator)
        : destroy(animator), bound(HasControllerMemory(animator)), releases(animator.GetBindingReleaseCount()) {}
    // An Animator unbound when watched may be bound by the step; only its destruction loses it.
    bool Lost(Animator& animator) const { return bound ? !StillBound(animator, destroy, releases) : destroy.Gone(); }

    ObjectDestroyWatch destroy;
    bool bound;
    uint32_t releases;
};
using AnimatorWatches = std::vector<AnimatorWatch>;

AnimatorWatches Watch(Animator* const* animators, size_t count) {
    AnimatorWatches watches;
    watches.reserve(count);
    for (size_t i = 0; i < count; ++i) watches.emplace_back(*animators[i]);
    return watches;
}

// Drops the Animators that scripts destroyed or rebound, with their watches.
void DropLost(AnimatorList& animators, AnimatorWatches& watches) {
    size_t kept = 0;
    for (size_t i = 0; i < animators.size(); ++i) {
        if (watches[i].Lost(*animators[i])) continue;
        animators[kept] = animators[i];
        watches[kept] = watches[i];
        ++kept;
    }
    animators.resize(kept);
    watches.erase(watches.begin() + std::ptrdiff_t(kept), watches.end());
}

// The Animators of the list that are bound, binding those that are not. Binding may tell a script
// of a clip, and the script may destroy Animators of the list, switch them off or make new ones,
// which moves the list: it is copied, and those the scripts destroyed or left unbound go.
AnimatorList BoundAnimators(Animator* const* animators, size_t count) {
    AnimatorList bound(kMemAnimation);
    bound.assign(animators, animators + count);
    if (std::all_of(bound.begin(), bound.end(), [](Animator* animator) { return HasControllerMemory(*animator); })) return bound;
    const AnimatorWatches watches = Watch(bound.data(), bound.size());
    for (size_t i = 0; i < bound.size(); ++i)
        if (!watches[i].destroy.Gone()) bound[i]->IsBound();
    size_t kept = 0;
    for (size_t i = 0; i < bound.size(); ++i)
        if (!watches[i].destroy.Gone() && HasControllerMemory(*bound[i])) bound[kept++] = bound[i];
    bound.resize(kept);
    return bound;
}

// One wave: a group sized to the list, one job per Animator with a controller memory, waited for.
void RunWave(const AnimatorList& animators, JobFunction job) {
    JobScheduler* scheduler = GetJobScheduler();
    const int group = scheduler != nullptr ? scheduler->BeginGroup(int(animators.size())) : -1;
    for (Animator* animator : animators) {
        if (!HasControllerMemory(*animator)) continue;
        if (group == -1 || !scheduler->SubmitJob(group, job, animator, nullptr)) job(animator);
    }
    if (group != -1) scheduler->WaitForGroup(group);
}

int EvaluateAnimatorJob(void* userData) {
    Animator& animator = *static_cast<Animator*>(userData);
    AnimatorBindings& b = animator.GetBindings();
    animator.SetDeltaMotion(Vector3f(0.0f, 0.0f, 0.0f), Quaternionf(0.0f, 0.0f, 0.0f, 1.0f));
    const AvatarConstant& avatar = *b.m_AvatarConstant;
    AvatarMemory& memory = *b.m_AvatarMemory;
    StepStateMachines(b.m_ControllerConstant, *b.m_EvaluationInput, memory, *b.m_EvaluationScratch, b.m_ClipBindings->animationSet);
    MixControllerLayers(*b.m_GenericBindings->controllerBindings, *b.m_EvaluationInput, *b.m_EvaluationOutput, memory,
                        *b.m_EvaluationScratch, *b.m_ClipMemories);
    b.m_EvaluationScratch->m_ControllerScratch->m_Evaluated = true;
    const bool human = IsHumanRig(avatar);
    if (!human && !HasRootMotionBone(avatar)) return 0;
    RootMotionRecord& motion = *b.m_EvaluationOutput->m_RootMotion;
    const float scale = human ? avatar.m_Human->m_Scale : 1.0f;
    if (human) motion.m_TargetX.t = scale * motion.m_TargetX.t;
    const float4 q = NormalizedRotation(&memory);
    const float4 step = QuatRotate(q, scale * (motion.m_DX.t * memory.m_AvatarX.s));
    const float4 turn = QuatNormalize(motion.m_DX.q);
    animator.SetDeltaMotion(Vector3f(step.x, step.y, step.z), Quaternionf(turn.x, turn.y, turn.z, turn.w));
    IntegrateRootMotion(avatar, *b.m_EvaluationOutput, memory);
    return 0;
}

int SecondPassPrepareJob(void* userData) {
    AnimatorBindings& b = static_cast<Animator*>(userData)->GetBindings();
    RetargetAndPlaceFeet(*b.m_AvatarConstant, *b.m_EvaluationOutput, *b.m_AvatarMemory, *b.m_EvaluationScratch, b.m_ControllerConstant);
    return 0;
}

int IKJob(void* userData) {
    AnimatorBindings& b = static_cast<Animator*>(userData)->GetBindings();
    if (!b.m_EvaluationScratch->m_ControllerScratch->m_IKPassNow) return 0;
    SolveIKGoals(*b.m_AvatarConstant, *b.m_EvaluationOutput, *b.m_AvatarMemory, *b.m_EvaluationScratch, b.m_ControllerConstant);
    ComposeAvatarSkeletonPose(*b.m_AvatarConstant, *b.m_EvaluationOutput, *b.m_AvatarMemory, *b.m_EvaluationScratch);
    return 0;
}

int WriteBackJob(void* userData) {
    Animator& animator = *static_cast<Animator*>(userData);
    AnimatorBindings& b = animator.GetBindings();
    ControllerScratch& scratch = *b.m_EvaluationScratch->m_ControllerScratch;
    if (!scratch.m_WriteBackNeeded) return 0;
    scratch.m_WriteBackNeeded = false;
    const AvatarConstant& avatar = *b.m_AvatarConstant;
    const EvaluationOutput& output = *b.m_EvaluationOutput;
    if (!animator.GetHasTransformHierarchy()) {
        const Skeleton* skeleton = avatar.m_AvatarSkeleton.Get();
        SkeletonPose* pose = output.m_AvatarSkeletonPose;
        if (skeleton == nullptr || skeleton->GetNodeCount() == 0 || pose == nullptr || avatar.m_AvatarSkeletonPose.IsNull()) return 0;
        const bool human = IsHumanRig(avatar);
        if (!human) CopyPose(*avatar.m_AvatarSkeletonPose, *pose);
        WriteBonesFromValues(*skeleton, *avatar.m_AvatarSkeletonPose, *output.m_Values, b.m_GenericBindings->controllerBindings->skeletonValueMap,
                             *pose, human ? avatar.m_HumanSkeletonReverseIndexArray.begin() : nullptr, 1);
        if (!human) pose->m_X[0] = b.m_AvatarMemory->m_AvatarX;
        LocalToGlobal(*skeleton, *pose, *pose);
        b.m_AvatarMemory->m_SkeletonPoseOutputReady = true;
        return 0;
    }
    const bool human = IsHumanRig(avatar);
    if (human && output.m_AvatarSkeletonPose != nullptr) WriteSkeletonTransforms(*b.m_AvatarBindings, *output.m_AvatarSkeletonPose);
    WriteTransformValues(*b.m_GenericBindings, *output.m_Values, nullptr);
    // While the transforms are in cache; a human rig writes again after each IK pass.
    scratch.m_TransformChangesMarked = !human && animator.GetGameObjectPtr()->IsActive() &&
                                       MarkAnimatorTransformsChanged(OwnTransform(animator), b.m_GenericBindings, b.m_AvatarBindings);
    return 0;
}

void FireAnimationEvents(Animator& animator) {
    RuntimeAnimatorController* controller = animator.GetRuntimeAnimatorController();
    if (controller == nullptr) return;
    const AnimatorWatch watch(animator);
    const ControllerScratch* scratch = animator.GetBindings().m_EvaluationScratch->m_ControllerScratch;
    // An event's script may switch the character off, which frees the played-clip records.
    for (uint32_t i = 0; !watch.Lost(animator) && i < scratch->m_PlayedClipCount; ++i) {
        const PlayedClipRecord played = scratch->m_PlayedClips[i];
        AnimationClip* clip = played.m_ClipIndex >= 0 ? controller->GetAnimationClip(size_t(played.m_ClipIndex)) : nullptr;
        if (clip == nullptr || !clip->HasAnimationEvents()) continue;
        if (played.m_Reverse)
            clip->FireAnimationEvents(played.m_ClipTime, played.m_PreviousClipTime, animator);
        else
            clip->FireAnimationEvents(played.m_PreviousClipTime, played.m_ClipTime, animator);
    }
}

void ApplyBuiltinRootMotion(Animator& animator, const ObjectDestroyWatch& self) {
    AnimatorBindings& b = animator.GetBindings();
    const float4 q = NormalizedRotation(b.m_AvatarMemory);
    AnimatorMoveRecord record;
    record.deltaPosition = animator.GetDeltaPosition();
    record.targetRotation = Quaternionf(q.x, q.y, q.z, q.w);
    record.gravityWeight = b.m_EvaluationOutput->m_RootMotion != nullptr ? b.m_EvaluationOutput->m_RootMotion->m_GravityWeight : 0.0f;
    MessageData data = MessageData::ObjectArgument(MessageIdentifier::kAnimatorMoveBuiltin, reinterpret_cast<Object*>(&record));
    animator.SendMessage(kMsgOnAnimatorMoveBuiltin, data);
    // A character controller's hit messages run scripts.
    if (record.handled || self.Gone() || !HasControllerMemory(animator)) return;
    const float4& t = b.m_AvatarMemory->m_AvatarX.t;
    OwnTransform(animator).SetPositionAndRotation(Vector3f(t.x, t.y, t.z), record.targetRotation);
}

void ApplyRootMotion(Animator& animator) {
    AnimatorBindings& b = animator.GetBindings();
    GameObject& gameObject = *animator.GetGameObjectPtr();
    Transform& transform = OwnTransform(animator);
    const ObjectDestroyWatch self(animator);
    if (gameObject.GetSupportedMessages() & kHasOnAnimatorMove) {
        MessageData none;
        animator.SendMessage(kMsgOnAnimatorMove, none);
    } else if (animator.GetApplyRootMotion() && HasRootMotionSource(*b.m_AvatarConstant)) {
        ApplyBuiltinRootMotion(animator, self);
    } else if (HasRootTransformValues(*b.m_GenericBindings)) {
        WriteRootTransformValues(*b.m_GenericBindings, *b.m_EvaluationOutput->m_Values, transform);
    }
    // The scripts may have destroyed the character or switched it off, which clears the records.
    if (self.Gone() || !HasControllerMemory(animator)) return;
    const Vector3f position = transform.GetPosition();
    const Quaternionf rotation = transform.GetRotation();
    xform& x = b.m_AvatarMemory->m_AvatarX;
    x.t = {position.x, position.y, position.z, 0.0f};
    x.q = {rotation.x, rotation.y, rotation.z, rotation.w};
}

void SendOnAnimatorIK(Animator& animator, int layer) {
    GameObject& gameObject = *animator.GetGameObjectPtr();
    if (!(gameObject.GetSupportedMessages() & kHasOnAnimatorIK)) return;
    MessageData data = MessageData::Int(layer);
    animator.SendMessage(kMsgOnAnimatorIK, data);
}

void FirstPass(Animator* const* animators, size_t count, float deltaTime, float unscaledDeltaTime) {
    const AnimatorList selected = BoundAnimators(animators, count);
    for (Animator* animator : selected)
        animator->GetBindings().m_EvaluationInput->m_DeltaTime =
            animator->GetUpdateMode() == kUpdateUnscaledTime ? unscaledDeltaTime : deltaTime;
    RunWave(selected, &EvaluateAnimatorJob);
    const AnimatorWatches watches = Watch(selected.data(), selected.size());
    for (size_t i = 0; i < selected.size(); ++i)
        if (!watches[i].Lost(*selected[i])) FireAnimationEvents(*selected[i]);
    for (size_t i = 0; i < selected.size(); ++i)
        if (!watches[i].Lost(*selected[i])) ApplyRootMotion(*selected[i]);
}

void SecondPass(Animator* const* animators, size_t count, float deltaTime) {
    AnimatorList all(kMemAnimation), human(kMemAnimation);
    all.reserve(count);
    human.reserve(count);
    uint32_t layers = 0;
    for (Animator* each : BoundAnimators(animators, count)) {
        Animator& animator = *each;
        if (!animator.IsVisible()) continue;
        ControllerScratch& scratch = *animator.GetBindings().m_EvaluationScratch->m_ControllerScratch;
        // Records bound since the first pass (cleared and bound again, or a character made in
        // between) hold no evaluated pose or values: they would lay the rig at the origin.
        if (!scratch.m_Evaluated) continue;
        all.push_back(&animator);
        scratch.m_WriteBackNeeded = true;
        scratch.m_TransformChangesMarked = false;
        if (IsHumanRig(*animator.GetBindings().m_AvatarConstant)) {
            human.push_back(&animator);
            scratch.m_IKPassNow = true;
        }
        layers = std::max(layers, animator.GetBindings().m_ControllerConstant->m_LayerArray.m_Count);
    }
    RunWave(human, &SecondPassPrepareJob);
    RunWave(human, &IKJob);
    RunWave(human, &WriteBackJob);
    AnimatorWatches humanWatches = Watch(human.data(), human.size());
    AnimatorWatches allWatches = Watch(all.data(), all.size());
    for (uint32_t i = 0; i < layers; ++i) {
        for (size_t k = 0; k < human.size(); ++k) {
            Animator* animator = human[k];
            if (humanWatches[k].Lost(*animator)) continue;
            const ControllerConstant& controller = *animator->GetBindings().m_ControllerConstant;
            const bool pass = i < controller.m_LayerArray.m_Count && controller.m_LayerArray[i]->m_IKPass;
            if (pass) SendOnAnimatorIK(*animator, int(i));
            if (humanWatches[k].Lost(*animator)) continue;
            ControllerScratch& scratch = *animator->GetBindings().m_EvaluationScratch->m_ControllerScratch;
            scratch.m_IKPassNow = scratch.m_WriteBackNeeded = pass;
        }
        DropLost(human, humanWatches);
        RunWave(human, &IKJob);
        RunWave(human, &WriteBackJob);
    }
    DropLost(all, allWatches);
    RunWave(all, &WriteBackJob);

    // The float writes' scripts, run after each Animator's writes, may destroy any of them.
    for (size_t i = 0; i < all.size(); ++i) {
        Animator* animator = all[i];
        if (allWatches[i].Lost(*animator)) continue;
        GameObject* gameObject = animator->GetGameObjectPtr();
        if (gameObject == nullptr || !gameObject->IsActive()) continue;
        AnimatorBindings& b = animator->GetBindings();
        Transform& transform = OwnTransform(*animator);
        if (animator->GetHasTransformHierarchy()) {
            if (!b.m_EvaluationScratch->m_ControllerScratch->m_TransformChangesMarked)
                SendAnimatorTransformChanged(transform, b.m_GenericBindings, b.m_AvatarBindings, true);
        } else if (b.m_AvatarConstant != nullptr && b.m_AvatarMemory->m_SkeletonPoseOutputReady &&
                   b.m_EvaluationOutput->m_AvatarSkeletonPose != nullptr) {
            WriteExposedTransforms(*b.m_AvatarBindings, *b.m_EvaluationOutput->m_AvatarSkeletonPose);
        }
        DeferredCurveCalls deferred;
        WriteFloatValues(*b.m_GenericBindings, *b.m_EvaluationOutput->m_Values, deferred);
        WritePPtrValues(*b.m_GenericBindings, *b.m_EvaluationOutput->m_Values);
        if (deltaTime != 0.0f) b.m_AvatarMemory->m_FirstEval = false;
        deferred.Run();
    }
}

}}  // namespace ::ORVEX_FILE_ID

void UpdateAnimators(Animator* const* animators, size_t count, float deltaTime, bool firstPass, bool secondPass,
                     float unscaledDeltaTime) {
    using namespace ORVEX_FILE_ID;
    if (!firstPass || !secondPass) {
        if (firstPass) FirstPass(animators, count, deltaTime, unscaledDeltaTime);
        if (secondPass) SecondPass(animators, count, deltaTime);
        return;
    }
    // Both passes in one call: the first pass's scripts may destroy some of the Animators.
    AnimatorWatches watches = Watch(animators, count);
    FirstPass(animators, count, deltaTime, unscaledDeltaTime);
    AnimatorList live(kMemAnimation);
    live.assign(animators, animators + count);
    DropLost(live, watches);
    SecondPass(live.data(), live.size(), deltaTime);
}
