// A behaviour class for the manager, delayed-call and coroutine tests, the managers the frame
// needs in the context, and a frame driver that runs the frame points in the player loop's order.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Runtime/Core/Objects/Behaviour.h"
#include "Runtime/Core/Objects/BehaviourManager.h"
#include "Runtime/Core/Objects/Coroutine.h"
#include "Runtime/Core/Objects/DelayedCallManager.h"
#include "Runtime/Core/Settings/TimeManager.h"

namespace OrvexTest {

constexpr int kClassTestBehaviour = 225;

// Every call the test behaviours and test callbacks see, as "<label>:<what>".
std::vector<std::string>& BehaviourCalls();

class TestBehaviour : public Behaviour {
public:
    explicit TestBehaviour(MemoryLabel label);
    int GetClassID() const override { return kClassTestBehaviour; }

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    // Rejoins its managers under another key.
    void SetSortKey(int key);

    std::string label;
    int sortKey = 0;
    bool joinsUpdate = true;
    bool joinsFixed = true;
    bool joinsLate = true;
    // Run inside the matching call.
    std::function<void(TestBehaviour&)> onUpdate, onFixedUpdate, onLateUpdate;
    CoroutineList coroutines;

private:
    BehaviourListNode m_UpdateNode, m_FixedNode, m_LateNode;
};

// Puts a fresh time manager and delayed-call manager into their slots and destroys them after.
class FrameManagers {
public:
    FrameManagers();
    ~FrameManagers();
    FrameManagers(const FrameManagers&) = delete;
    FrameManagers& operator=(const FrameManagers&) = delete;

    TimeManager& time;
    DelayedCallManager& delayed;
};

// Advances the virtual clock, then runs one frame's time, delayed-call, fixed-step and behaviour
// points in the player loop's order; answers the number of fixed steps.
int RunFrame(int refreshes = 1);

}  // namespace OrvexTest
