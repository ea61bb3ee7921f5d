/*
 * Runs the per-frame update of Animation components from the player loop. Creating the manager
 * installs UpdateAnimations in two loop hooks, and each call updates one list, chosen by whether a
 * fixed step is running.
 */
#include "Runtime/Animation/AnimationManager.h"

#include "Runtime/Animation/Animation.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/TimeManager.h"

namespace { namespace ORVEX_FILE_ID {
AnimationManager* s_Manager = nullptr;
void UpdateAnimations() {
    if (s_Manager != nullptr) s_Manager->Update();
}
}}  // namespace ::ORVEX_FILE_ID

void AnimationManager::Update() {
    const TimeManager& time = GetTimeManager();
    const double now = time.GetCurTime();
    OwnerList<Animation>& list = GetList(time.IsInFixedStep());
    // A component that leaves the list during another's update is no longer in the pending list.
    OwnerList<Animation> pending;
    pending.TakeAll(list);
    while (OwnerListNode<Animation>* node = pending.First()) {
        // The node goes back before its update runs, so the component may leave the list or be
        // destroyed during it. Components added meanwhile wait for the next pass.
        list.PushBack(*node);
        node->GetOwner()->UpdateAnimation(now);
    }
}

void AnimationManager::Clear() {
    m_List.Clear();
    m_PhysicsList.Clear();
}

AnimationManager* GetAnimationManagerPtr() { return ORVEX_FILE_ID::s_Manager; }

void CreateAnimationManager() {
    using namespace ORVEX_FILE_ID;
    if (s_Manager == nullptr) s_Manager = new AnimationManager;
    GetPlayerLoopHooks().LegacyAnimationUpdateCopy = &UpdateAnimations;
    GetPlayerLoopHooks().LegacyAnimationUpdate = &UpdateAnimations;
}

void DestroyAnimationManager() {
    using namespace ORVEX_FILE_ID;
    // Unhooked before the manager is deleted, so the loop can't call into it during clean-up.
    GetPlayerLoopHooks().LegacyAnimationUpdateCopy = nullptr;
    GetPlayerLoopHooks().LegacyAnimationUpdate = nullptr;
    if (s_Manager != nullptr) s_Manager->Clear();
    delete s_Manager;
    s_Manager = nullptr;
}
