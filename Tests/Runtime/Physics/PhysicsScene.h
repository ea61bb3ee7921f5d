// A headless physics scene for the tests: the time and physics managers in their slots, game
// objects made as adding components does, and fixed steps run as the player loop runs them.
#pragma once
#include <vector>

#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/GameObject.h"

class MonoBehaviour;
class PhysicsManager;
class ScriptClass;
class TimeManager;

namespace OrvexTest {

class PhysicsScene {
public:
    PhysicsScene();
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    // An active object at the position with the named components (the list ends with null).
    GameObject& Make(const char* name, const Vector3f& position, const char* component, ...);
    template <class T>
    T& Get(GameObject& gameObject, int classID) {
        return *static_cast<T*>(gameObject.QueryComponentDerived(classID));
    }
    // A 20 x 20 ground slab whose top face is at y = 0.
    GameObject& MakeGround();
    MonoBehaviour& AddScript(GameObject& gameObject, ScriptClass* klass);
    void Step(int count = 1);

    TimeManager& time;
    PhysicsManager& physics;

private:
    std::vector<int> m_Objects;
};

}  // namespace OrvexTest
