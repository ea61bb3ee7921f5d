// Gesture components in a scene of script behaviours, driven frame by frame from a scripted event
// file of the headless device, each display-link tick running the player loop.
// The screen is 128 x 128 pixels, so points convert to pixels exactly; the event file's points
// have their origin top-left, the gestures' bottom-left.
#pragma once
#include <functional>
#include <optional>

#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/InputManagerFixture.h"
#include "Tests/Runtime/Mono/ScriptedDeviceInput.h"

class ScriptClass;

namespace OrvexTest {

class GestureFrames : public InputManagerFixture {
public:
    // The tick of the frame being run, counted from the start of the run.
    static int RunTick() { return ScriptedDeviceInput::RunTick(); }

protected:
    void SetUp() override;
    void TearDown() override;

    // A component of the first-pass module's class on a new game object.
    MonoBehaviour& AddPluginComponent(const char* className);
    // Runs the events for that many ticks, one frame each, their ticks counted from the run's
    // start; `afterFrame` runs after every frame with its tick.
    void Run(const char* events, int ticks, const std::function<void(int tick)>& afterFrame = nullptr);

    std::optional<ScriptedDeviceInput> m_Device;
    std::optional<BehaviourScene> m_Scene;
};

ScriptClass* PluginClass(const char* name);
template <class T> T* InstanceOf(MonoBehaviour& behaviour) { return static_cast<T*>(behaviour.GetInstance()); }

}  // namespace OrvexTest
