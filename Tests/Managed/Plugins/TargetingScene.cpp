/*
 * Runs a small playing world for physics tests, with its own delayed call manager, and clears up
 * afterwards. The constructor notes the game objects that already exist, and the destructor
 * removes the roots that have appeared since. In between, RunFrame moves the clock on and calls
 * the managers in a fixed order. Scripts handed to OwnScript live until the scene ends.
 */
#include "Tests/Managed/Plugins/TargetingScene.h"

#include "Platform/Device/DeviceClock.h"
#include "Runtime/Core/Objects/BehaviourManager.h"
#include "Runtime/Core/Objects/DelayedCallManager.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Physics/PhysicsManager.h"

namespace { namespace ORVEX_FILE_ID {

std::unordered_set<int> GameObjectIDs() {
    dynamic_array<int> ids;
    Object::FindAllDerivedObjects(kClassGameObject, &ids, false);
    return std::unordered_set<int>(ids.begin(), ids.end());
}

// Registers the manager in the context as well, so that code looking it up there finds the one
// RunFrame drives.
DelayedCallManager& ProduceDelayedCalls() {
    auto* manager = static_cast<DelayedCallManager*>(Object::Produce(kClassDelayedCallManager, 0, kMemManager, kCreateDefault));
    SetManagerPtrInContext(kDelayedCallManagerIndex, manager);
    return *manager;
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

TargetingScene::TargetingScene()
    : m_Physics(std::in_place), m_Delayed(ORVEX_FILE_ID::ProduceDelayedCalls()), m_ObjectsBefore(ORVEX_FILE_ID::GameObjectIDs()) {
    SetIsWorldPlaying(true);
}

// Objects go first, while physics and the delayed calls still exist, and the scripts go last,
// after the objects that may use them.
TargetingScene::~TargetingScene() {
    for (int id : ORVEX_FILE_ID::GameObjectIDs()) {
        if (m_ObjectsBefore.count(id) != 0) continue;
        auto* gameObject = static_cast<GameObject*>(Object::IDToPointer(id));
        // The ids were gathered beforehand, so an object may have gone along with an earlier one.
        // Children are skipped because they go with their root.
        if (gameObject != nullptr && gameObject->GetTransformPtr() != nullptr && gameObject->GetTransformPtr()->GetParent() == nullptr)
            DestroyObjectHighLevel(gameObject, true);
    }
    m_Physics.reset();
    SetIsWorldPlaying(false);
    // Cleared before the manager is destroyed, so the context never points at a dead one.
    SetManagerPtrInContext(kDelayedCallManagerIndex, nullptr);
    Object::DestroySingleObject(&m_Delayed);
    for (MonoScript* script : m_Scripts) Object::DestroySingleObject(script);
}

void TargetingScene::OwnScript(ScriptClass* klass) { m_Scripts.push_back(CreateMonoScriptForClass(klass)); }

void TargetingScene::RunFrame() {
    TimeManager& time = m_Physics->time;
    GetDeviceClock().AdvanceRefresh();
    time.Update();
    m_Delayed.Update(DelayedCallManager::kRunStartupFrame);
    // One frame may hold no fixed step or several, depending on how much time has built up.
    while (time.StepFixedTime()) {
        GetFixedBehaviourManager().Update();
        m_Physics->physics.FixedStep();
        m_Delayed.Update(DelayedCallManager::kRunFixedFrameRate);
    }
    GetBehaviourManager().Update();
    m_Delayed.Update(DelayedCallManager::kRunDynamicFrameRate);
    GetLateBehaviourManager().Update();
    // A second pass, for delayed calls that came up during the late updates.
    m_Delayed.Update(DelayedCallManager::kRunDynamicFrameRate);
    m_Delayed.Update(DelayedCallManager::kEndOfFrame);
}

void TargetingScene::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

}  // namespace OrvexTest
