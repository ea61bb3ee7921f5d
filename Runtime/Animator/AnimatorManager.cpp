/*
 * Keeps the Animators that want updates in two lists and runs the batch update over them when the
 * player loop calls its hooks. Each hook forwards to the one manager, if there is one, and the
 * pass it reaches picks the clock and calls UpdateAnimators with either the first or the second
 * pass switched on. Every Animator stores its own index in each list, so a list and the indices of
 * its Animators must change together.
 */
#include "Runtime/Animator/AnimatorManager.h"

#include <cmath>

#include "Runtime/Animator/Animator.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/TimeManager.h"

namespace { namespace ORVEX_FILE_ID {

AnimatorManager* s_Manager = nullptr;

// The hooks outlive the manager (shutdown leaves the table as it is).
template <void (AnimatorManager::*Pass)()>
void Hook() {
    if (s_Manager != nullptr) (s_Manager->*Pass)();
}

// Moves the last Animator into the freed slot, so list order is not kept. Removing A from A, B, C
// leaves C, B, with C's index now 0 and A's -1. An index of -1 means the Animator is not in this
// list.
void RemoveFrom(dynamic_array<Animator*>& list, int32_t& index, int32_t& (Animator::*indexOf)()) {
    if (index == -1) return;
    Animator* last = list.back();
    list[size_t(index)] = last;
    (last->*indexOf)() = index;
    // This must follow the write to the last Animator's index: when the removed Animator is itself
    // the last, both are the same field, and it has to end as -1.
    index = -1;
    list.pop_back();
}

}}  // namespace ::ORVEX_FILE_ID

void AnimatorManager::FixedFirstPass() { FixedPass(true); }
void AnimatorManager::FixedSecondPass() { FixedPass(false); }
void AnimatorManager::UpdateFirstPass() { FramePass(true); }
void AnimatorManager::UpdateSecondPass() { FramePass(false); }

void AnimatorManager::FramePass(bool first) {
    const TimeManager* manager = GetTimeManagerPtr();
    if (m_Animators.empty() || manager == nullptr) return;
    const TimeManager& time = *manager;
    const float delta = time.GetDeltaTime();
    const float unscaled = float(time.GetUnscaledDeltaTime());
    // A time scale of zero still counts as a moving frame if unscaled time passes: with scale 0
    // and 0.016 unscaled seconds the update runs with a delta of 0. Without either kind of
    // progress the frame is skipped.
    const bool advances = delta > 0.0f || (std::fabs(time.GetTimeScale()) < 1e-6f && unscaled > 0.0f);
    if (!advances) return;
    UpdateAnimators(m_Animators.data(), m_Animators.size(), delta, first, !first, unscaled);
}

void AnimatorManager::FixedPass(bool first) {
    const TimeManager* time = GetTimeManagerPtr();
    if (m_FixedAnimators.empty() || time == nullptr || time->GetFixedDeltaTime() == 0.0f) return;
    const float step = time->GetFixedDeltaTime();
    UpdateAnimators(m_FixedAnimators.data(), m_FixedAnimators.size(), step, first, !first, 0.0f);
}

// The update mode is read here, once. To change lists after a change of mode, an Animator has to
// be removed and added again. It must not be in the list yet, as its index can name one slot only.
void AnimatorManager::AddAnimator(Animator& animator) {
    GameObject* gameObject = animator.GetGameObjectPtr();
    if (!animator.GetEnabled() || gameObject == nullptr || !gameObject->IsActive() || !animator.HasController()) return;
    const bool fixed = animator.GetUpdateMode() == kUpdateAnimatePhysics;
    dynamic_array<Animator*>& list = fixed ? m_FixedAnimators : m_Animators;
    (fixed ? animator.FixedAnimatorsIndex() : animator.AnimatorsIndex()) = int32_t(list.size());
    list.push_back(&animator);
}

// Both lists are tried, since the update mode may have changed after the Animator was added.
void AnimatorManager::RemoveAnimator(Animator& animator) {
    ORVEX_FILE_ID::RemoveFrom(m_Animators, animator.AnimatorsIndex(), &Animator::AnimatorsIndex);
    ORVEX_FILE_ID::RemoveFrom(m_FixedAnimators, animator.FixedAnimatorsIndex(), &Animator::FixedAnimatorsIndex);
}

void CreateAnimatorManager() {
    using namespace ORVEX_FILE_ID;
    if (s_Manager == nullptr) s_Manager = new AnimatorManager;
}

// The hooks look the manager up when they are called, so this may run before or after
// CreateAnimatorManager.
void InstallAnimatorPasses() {
    using namespace ORVEX_FILE_ID;
    PlayerLoopHooks& hooks = GetPlayerLoopHooks();
    hooks.AnimatorFixedPass1 = &Hook<&AnimatorManager::FixedFirstPass>;
    hooks.AnimatorFixedPass2 = &Hook<&AnimatorManager::FixedSecondPass>;
    hooks.AnimatorPass1 = &Hook<&AnimatorManager::UpdateFirstPass>;
    hooks.AnimatorPass2 = &Hook<&AnimatorManager::UpdateSecondPass>;
}

void DestroyAnimatorManager() {
    delete ORVEX_FILE_ID::s_Manager;
    // Null turns the installed hooks into no-ops and lets CreateAnimatorManager make a new
    // manager, which the same hooks then reach.
    ORVEX_FILE_ID::s_Manager = nullptr;
}

AnimatorManager* GetAnimatorManager() { return ORVEX_FILE_ID::s_Manager; }
