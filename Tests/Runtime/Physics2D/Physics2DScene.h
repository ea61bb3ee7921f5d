// A headless 2-D scene for the engine tests: the time manager and 2-D settings in their slots,
// game objects made as adding components does, fixed steps run as the player loop runs them, and
// a component that records the 2-D contact messages its object receives.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/Component.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Physics2D/Library/p2SolverTuning.h"

class Physics2DSettings;
class TimeManager;

namespace OrvexTest {

inline constexpr int kClassContactRecorder2D = 227;

// Records "<object>:<message>:<other object>" for every 2-D contact message; for collisions also
// the contact normal the receiver is given.
class ContactRecorder2D final : public Component {
public:
    explicit ContactRecorder2D(MemoryLabel label) : Component(label) {}
    int GetClassID() const override { return kClassContactRecorder2D; }
};

struct ReceivedMessage2D {
    std::string text;
    Vector2f normal;
};
std::vector<ReceivedMessage2D>& ReceivedMessages2D();
// Run once, by the next message received.
std::function<void()>& OnNextMessage2D();
std::vector<std::string> ReceivedTexts2D();

class Physics2DScene {
public:
    Physics2DScene();
    ~Physics2DScene();
    Physics2DScene(const Physics2DScene&) = delete;
    Physics2DScene& operator=(const Physics2DScene&) = delete;

    // An active object at the position with the named components (the list ends with null).
    GameObject& Make(const char* name, const Vector3f& position, const char* component, ...);
    template <class T>
    T& Get(GameObject& gameObject, int classID) {
        return *static_cast<T*>(gameObject.QueryComponentDerived(classID));
    }
    void Record(GameObject& gameObject);
    void Step(int count = 1);

private:
    p2SolverTuning m_Tuning;

public:
    TimeManager& time;
    Physics2DSettings& settings;

private:
    std::vector<int> m_Objects;
};

}  // namespace OrvexTest
