// Gesture components in a scene of script behaviours, driven frame by frame from a scripted event
// file of the headless device: the touches reach the touch table through the device's input path,
// and each display-link tick closes the touch frame, runs the scene's frame and clears the input.
// The screen is 100 x 100 pixels; the event file's points have their origin top-left, the
// gestures' bottom-left.
#pragma once
#include <functional>
#include <optional>

#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/InputManagerFixture.h"

class ScriptClass;

namespace OrvexTest {

class GestureFrames : public InputManagerFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A component of the first-pass module's class on a new game object.
    MonoBehaviour& AddPluginComponent(const char* className);
    // Runs the events for that many ticks, one frame each; `afterFrame` runs after every frame
    // with its tick.
    void Run(const char* events, int ticks, const std::function<void(int tick)>& afterFrame = nullptr);
    // One frame of the scene; a fixture may run the whole player loop instead.
    virtual void RunFrame() { m_Scene->RunFrame(0); }  // the device's tick moves the clock

    std::optional<BehaviourScene> m_Scene;
};

ScriptClass* PluginClass(const char* name);
template <class T> T* InstanceOf(MonoBehaviour& behaviour) { return static_cast<T*>(behaviour.GetInstance()); }

}  // namespace OrvexTest
