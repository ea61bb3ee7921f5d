// A scene of script behaviours for the bridge's tests: the time and delayed-call managers in
// their slots, game objects with script components made as adding a component does, and a frame
// driver that runs the frame points in the player loop's order.
#pragma once
#include <string>
#include <vector>

#include "Runtime/Core/Objects/GameObject.h"

class DelayedCallManager;
class MonoBehaviour;
class ScriptClass;
class TimeManager;

namespace OrvexTest {

class BehaviourScene {
public:
    BehaviourScene();
    ~BehaviourScene();
    BehaviourScene(const BehaviourScene&) = delete;
    BehaviourScene& operator=(const BehaviourScene&) = delete;

    GameObject& Make(const char* name, bool active = true);
    // A game object whose transform is the parent's last child.
    GameObject& MakeChild(const char* name, GameObject& parent);
    // Destroyed with the scene like the objects it made (a clone, say).
    void Track(GameObject& gameObject);
    // A script component of the class, attached and finished as adding a component does.
    MonoBehaviour& Add(GameObject& gameObject, ScriptClass* klass);
    // A script component loaded as disabled: its enabled flag is clear when it finishes loading.
    MonoBehaviour& AddDisabled(GameObject& gameObject, ScriptClass* klass);
    // A scriptable object of the class, finished as loading does.
    MonoBehaviour& MakeAsset(ScriptClass* klass, const char* name);

    // Advances the virtual clock, then runs the time, delayed-call, fixed-step, behaviour and
    // end-of-frame points; "frame:Render" marks rendering in the recorded events.
    void RunFrame(int refreshes = 1);

    TimeManager& time;
    DelayedCallManager& delayed;

private:
    MonoBehaviour& Attach(GameObject& gameObject, ScriptClass* klass, bool enabled);

    std::vector<int> m_Objects;
};

// The recorded events without the fixed-step ones (their count per frame depends on the clock).
std::vector<std::string> EventsWithoutFixedSteps();

}  // namespace OrvexTest
