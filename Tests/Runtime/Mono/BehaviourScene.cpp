#include "Tests/Runtime/Mono/BehaviourScene.h"

#include "Platform/Device/DeviceClock.h"
#include "Runtime/Core/Objects/BehaviourManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DelayedCallManager.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"
#include "Tests/Support/ScriptAttaching.h"

namespace { namespace ORVEX_FILE_ID {

template <class T>
T& ProduceManager(int classID, int slot) {
    T* manager = static_cast<T*>(Object::Produce(classID, 0, kMemManager, kCreateDefault));
    SetManagerPtrInContext(slot, manager);
    return *manager;
}

void ClearRecords() {
    OrvexTest::ScriptEvents().clear();
    OrvexTest::ScriptEventAction() = nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

BehaviourScene::BehaviourScene()
    : time(ORVEX_FILE_ID::ProduceManager<TimeManager>(kClassTimeManager, kTimeManagerIndex)),
      delayed(ORVEX_FILE_ID::ProduceManager<DelayedCallManager>(kClassDelayedCallManager, kDelayedCallManagerIndex)) {
    ORVEX_FILE_ID::ClearRecords();
}

BehaviourScene::~BehaviourScene() {
    ScriptEventAction() = nullptr;
    for (int id : m_Objects) {
        Object* object = Object::IDToPointer(id);
        if (object == nullptr) continue;
        if (object->IsDerivedFrom(kClassGameObject)) {
            Transform* transform = static_cast<GameObject*>(object)->GetTransformPtr();
            if (transform != nullptr && transform->GetParent() != nullptr) continue;
        }
        DestroyObjectHighLevel(object, true);
    }
    SetManagerPtrInContext(kDelayedCallManagerIndex, nullptr);
    Object::DestroySingleObject(&delayed);
    SetManagerPtrInContext(kTimeManagerIndex, nullptr);
    Object::DestroySingleObject(&time);
    ORVEX_FILE_ID::ClearRecords();
}

GameObject& BehaviourScene::Make(const char* name, bool active) {
    GameObject* gameObject = CreateGameObjectWithHideFlags(name, active, 0, "Transform", nullptr);
    m_Objects.push_back(gameObject->GetInstanceID());
    return *gameObject;
}

GameObject& BehaviourScene::MakeChild(const char* name, GameObject& parent) {
    GameObject& child = Make(name);
    child.GetTransformPtr()->SetParent(parent.GetTransformPtr(), 0);
    return child;
}

void BehaviourScene::Track(GameObject& gameObject) { m_Objects.push_back(gameObject.GetInstanceID()); }

MonoBehaviour& BehaviourScene::Attach(GameObject& gameObject, ScriptClass* klass, bool enabled) {
    return AttachScript(gameObject, klass, enabled);
}

MonoBehaviour& BehaviourScene::Add(GameObject& gameObject, ScriptClass* klass) { return Attach(gameObject, klass, true); }

MonoBehaviour& BehaviourScene::AddDisabled(GameObject& gameObject, ScriptClass* klass) {
    return Attach(gameObject, klass, false);
}

MonoBehaviour& BehaviourScene::MakeAsset(ScriptClass* klass, const char* name) {
    auto* behaviour = static_cast<MonoBehaviour*>(Object::Produce(kClassMonoBehaviour, 0, kMemBaseObject, kCreateDefault));
    m_Objects.push_back(behaviour->GetInstanceID());
    behaviour->SetName(name);
    behaviour->SetClass(klass);
    behaviour->FinishLoad(kAwakeFromRead);
    return *behaviour;
}

void BehaviourScene::RunFrame(int refreshes) {
    for (int i = 0; i < refreshes; ++i) GetDeviceClock().AdvanceRefresh();
    time.Update();
    delayed.Update(DelayedCallManager::kRunStartupFrame);
    while (time.StepFixedTime()) {
        GetFixedBehaviourManager().Update();
        delayed.Update(DelayedCallManager::kRunFixedFrameRate);
    }
    GetBehaviourManager().Update();
    delayed.Update(DelayedCallManager::kRunDynamicFrameRate);
    GetLateBehaviourManager().Update();
    delayed.Update(DelayedCallManager::kRunDynamicFrameRate);
    ScriptEvents().push_back("frame:Render");
    delayed.Update(DelayedCallManager::kEndOfFrame);
}

std::vector<std::string> EventsWithoutFixedSteps() {
    std::vector<std::string> kept;
    for (const std::string& event : ScriptEvents())
        if (event.find(":FixedUpdate") == std::string::npos) kept.push_back(event);
    return kept;
}

}  // namespace OrvexTest
