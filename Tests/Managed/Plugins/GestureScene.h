// A scene for the gesture tests: script behaviours and colliders (the physics manager in its slot
// for ray casts), a camera at z = -10 looking along +z over a 320 x 480 screen, and a headless
// device whose scripted touches reach the touch table, each display refresh closing the touch frame
// and running the player loop as the shell does.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "Tests/Runtime/Mono/BehaviourScene.h"

class PhysicsManager;

namespace OrvexTest {

inline constexpr int kGestureScreenWidth = 320;
inline constexpr int kGestureScreenHeight = 480;

class GestureScene {
public:
    GestureScene();
    ~GestureScene();
    GestureScene(const GestureScene&) = delete;
    GestureScene& operator=(const GestureScene&) = delete;

    // An object with a box collider of size 1 at the position.
    GameObject& MakeBox(const char* name, const Vector3f& position);
    GameObject& Camera() { return *m_Camera; }
    ScriptClass* PluginClass(const char* name);

    // Schedules the event lines (`<tick> touch ...`, ticks counted from the next Run), then runs
    // that many display refreshes; afterFrame runs after each frame with its number from 0.
    void Run(const std::string& events, int ticks, const std::function<void(int)>& afterFrame = {});

    BehaviourScene objects;
    PhysicsManager& physics;

private:
    GameObject* m_Camera = nullptr;
};

// The script instance of a behaviour, as its C++ class.
template <class T> T* ScriptOf(MonoBehaviour& behaviour);

}  // namespace OrvexTest

#include "Runtime/Mono/MonoBehaviour.h"

template <class T> T* OrvexTest::ScriptOf(MonoBehaviour& behaviour) { return static_cast<T*>(behaviour.GetInstance()); }
