/*
 * Keeps one process-wide list of call records and drives frames by hand, so that tests can compare
 * the exact order of calls. A test behaviour adds its record first and then runs its hook, so
 * whatever the hook records comes after it. FrameManagers must be alive before RunFrame is called,
 * because the frame fetches the time and delayed-call managers from the context. Its constructor
 * and destructor also empty the shared list.
 */
#include "Tests/Runtime/Core/Objects/BehaviourTestClasses.h"

#include "Platform/Device/DeviceClock.h"
#include "Runtime/Core/Objects/ClassRegistry.h"

namespace OrvexTest {

std::vector<std::string>& BehaviourCalls() {
    static std::vector<std::string> calls;
    return calls;
}

TestBehaviour::TestBehaviour(MemoryLabel label) : Behaviour(label), m_UpdateNode(this), m_FixedNode(this), m_LateNode(this) {}

void TestBehaviour::Update() {
    BehaviourCalls().push_back(label + ":Update");
    if (onUpdate) onUpdate(*this);
}

void TestBehaviour::FixedUpdate() {
    BehaviourCalls().push_back(label + ":FixedUpdate");
    if (onFixedUpdate) onFixedUpdate(*this);
}

void TestBehaviour::LateUpdate() {
    BehaviourCalls().push_back(label + ":LateUpdate");
    if (onLateUpdate) onLateUpdate(*this);
}

void TestBehaviour::AddToManager() {
    // The key and the join flags are read only here, so a change to them takes effect when the
    // behaviour next joins.
    if (joinsUpdate) GetBehaviourManager().AddBehaviour(m_UpdateNode, sortKey);
    if (joinsFixed) GetFixedBehaviourManager().AddBehaviour(m_FixedNode, sortKey);
    if (joinsLate) GetLateBehaviourManager().AddBehaviour(m_LateNode, sortKey);
}

void TestBehaviour::RemoveFromManager() {
    // Leaves all three managers whatever the flags say now, since a flag may have been cleared
    // after joining. Removing a node that is in no list is allowed.
    GetBehaviourManager().RemoveBehaviour(m_UpdateNode);
    GetFixedBehaviourManager().RemoveBehaviour(m_FixedNode);
    GetLateBehaviourManager().RemoveBehaviour(m_LateNode);
}

void TestBehaviour::SetSortKey(int key) {
    const bool enabled = GetEnabled();
    // The nodes have to leave under the old key before the new one is stored. A behaviour that was
    // disabled stays out and uses the key when it is enabled.
    SetEnabled(false);
    sortKey = key;
    SetEnabled(enabled);
}

namespace { namespace ORVEX_FILE_ID {
void RegisterTestBehaviour() {
    // The base class may already be registered by the time this callback runs, so it is registered
    // only when it has no type record yet.
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    Object::RegisterClass(kClassTestBehaviour, kClassBehaviour, "TestBehaviour", sizeof(TestBehaviour),
                          &ProduceObject<TestBehaviour>, false);
}

template <class T>
T& ProduceManager(int classID, int slot) {
    T* manager = static_cast<T*>(Object::Produce(classID, 0, kMemManager, kCreateDefault));
    SetManagerPtrInContext(slot, manager);
    return *manager;
}
}}  // namespace ::ORVEX_FILE_ID

ORVEX_REGISTER_CLASS_CALLBACKS(TestBehaviour, kClassTestBehaviour, &ORVEX_FILE_ID::RegisterTestBehaviour, nullptr,
                               nullptr, nullptr)

FrameManagers::FrameManagers()
    : time(ORVEX_FILE_ID::ProduceManager<TimeManager>(kClassTimeManager, kTimeManagerIndex)),
      delayed(ORVEX_FILE_ID::ProduceManager<DelayedCallManager>(kClassDelayedCallManager, kDelayedCallManagerIndex)) {
    BehaviourCalls().clear();
}

FrameManagers::~FrameManagers() {
    // Destroyed in the reverse of the order in which the constructor made them.
    Object::DestroySingleObject(&delayed);
    Object::DestroySingleObject(&time);
    BehaviourCalls().clear();
}

int RunFrame(int refreshes) {
    for (int i = 0; i < refreshes; ++i) GetDeviceClock().AdvanceRefresh();
    TimeManager& time = GetTimeManager();
    DelayedCallManager& delayed = GetDelayedCallManager();
    time.Update();
    delayed.Update(DelayedCallManager::kRunStartupFrame);
    int steps = 0;
    // One frame can run no fixed step or several, and the calls waiting for a fixed step are
    // served after each one.
    while (time.StepFixedTime()) {
        ++steps;
        GetFixedBehaviourManager().Update();
        delayed.Update(DelayedCallManager::kRunFixedFrameRate);
    }
    GetBehaviourManager().Update();
    delayed.Update(DelayedCallManager::kRunDynamicFrameRate);
    GetLateBehaviourManager().Update();
    delayed.Update(DelayedCallManager::kRunDynamicFrameRate);
    BehaviourCalls().push_back("frame:Render");
    delayed.Update(DelayedCallManager::kEndOfFrame);
    return steps;
}

}  // namespace OrvexTest
