// The gesture samples' world: a behaviour scene with a physics manager for the samples' ray casts,
// a main camera at z = -10 looking along +z over the 128 x 128 screen, so that the
// screen centre sees the origin and 11 pixels span about one unit at z = 0, and the device back-end
// of the gesture library with every recognizer, driven from a scripted event file frame by frame.
// The event file's points have their origin top-left, the gestures' bottom-left.
#pragma once
#include <optional>
#include <vector>

#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Tests/Managed/Game/ScopedPhysicsManager.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/InputManagerFixture.h"
#include "Tests/Runtime/Mono/ScriptedDeviceInput.h"

class GameObject;
class ScriptClass;
namespace OrvexEngine { class GameObject; }
namespace Plugins { class TouchGestures; }

namespace OrvexTest {

class GestureSampleWorld : public InputManagerFixture {
protected:
    static constexpr int kScreen = 128;

    void SetUp() override;
    void TearDown() override;

    // An object with a unit box collider at the position.
    GameObject& MakeBox(const char* name, const Vector3f& position);
    template <class T> ScriptRef<T> Add(GameObject& object) { return ScriptRef<T>::FromObject(AddScript(object, T::StaticClass())); }
    // A sample on a new object beside its frame, awake (it starts in the next frame).
    template <class T> ScriptRef<T> AddSample(const char* name) {
        GameObject& object = m_Scene->Make(name, false);
        AddFrame(object);
        ScriptRef<T> sample = Add<T>(object);
        Activate(object);
        return sample;
    }
    // The gesture object, awake with its recognizers.
    Plugins::TouchGestures& StartGestures();
    // Runs the events for that many ticks, one frame of the scene's behaviours each.
    void Run(const char* events, int ticks);
    // The script side of an engine object.
    static ScriptRef<OrvexEngine::GameObject> Handle(GameObject& object);
    // Where the camera sees a point of the plane z = 0, in the gestures' screen pixels.
    static OrvexEngine::Vector2 OnScreen(float x, float y);

    std::optional<ScopedPhysicsManager> m_Physics;
    std::optional<ScriptedDeviceInput> m_Device;
    std::optional<BehaviourScene> m_Scene;

private:
    ScriptObject* AddScript(GameObject& object, ScriptClass* klass);
    void AddFrame(GameObject& object);
    static void Activate(GameObject& object);
    // A prefab (an active object out of the scene) of the class, whose clones find their class
    // through a script asset as loaded prefabs do.
    ScriptObject* AddPrefab(const char* name, ScriptClass* klass);

    std::vector<int> m_Scripts;
};

}  // namespace OrvexTest
