// What the targeting tests share: a physics scene run frame by frame, targets and trackers made
// as a level would hold them, and a recorder for events and messages.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Plugins/Targetable.h"
#include "Managed/Plugins/TargetTracker.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Plugins/TargetingScene.h"
#include "Tests/Managed/Plugins/TargetingTestScripts.h"

namespace OrvexTest {

inline constexpr int kTargetLayer = 8;
inline constexpr int kWallLayer = 9;

template <class T> ScriptClass* ClassOf() { return Orvex::Script::ScriptClassOf<T>::Get(); }
template <class T> ScriptRef<T> ScriptOf(MonoBehaviour& behaviour) { return ScriptRef<T>::FromObject(behaviour.GetInstance()); }

class TargetingTest : public testing::Test {
protected:
    TargetingTest();

    PhysicsScene& physics() { return scene.physics(); }
    template <class T> ScriptRef<T> Add(GameObject& gameObject) { return ScriptOf<T>(physics().AddScript(gameObject, ClassOf<T>())); }
    // A sphere body of radius 0.5 that gravity leaves alone, on the layer.
    GameObject& MakeBody(const char* name, const Vector3f& position, int layer = kTargetLayer);
    // A body with a targetable whose detection, loss and hits the recorder records.
    ScriptRef<Plugins::Targetable> MakeTarget(const char* name, const Vector3f& position, int layer = kTargetLayer);
    // A tracker of the target layer with a sphere area of the radius, handing out every target.
    ScriptRef<Plugins::TargetTracker> MakeTracker(GameObject& gameObject, float radius);
    void Teleport(GameObject& body, const Vector3f& position);
    // The recorded events that start with the prefix.
    std::vector<std::string> Events(const std::string& prefix);
    // Any game object of that name, active or not; null when there is none.
    static GameObject* FindObject(const char* name);
    static ScriptRef<OrvexEngine::Transform> HandleOf(GameObject& gameObject);
    static std::vector<std::string> Names(const ScriptRef<Plugins::TargetKit::TargetList>& targets);

    TargetingScene scene;
    ScriptRef<TargetingTestScripts::Recorder> recorder;
};

}  // namespace OrvexTest
