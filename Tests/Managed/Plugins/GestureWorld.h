// The gesture frames with a world to touch: the physics manager in its slot for the toolbox's
// ray casts, a main camera (switched off) at z = -10 looking along +z over
// the 128 x 128 screen, and the gesture
// object as the game makes it: recognizer prefabs kept out of the scene, a gesture prefab with
// their holder, and a bootstrap that clones it; a listener writes down the static events.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Runtime/Core/Math/Vector3.h"
#include "Tests/Managed/Plugins/GestureFrames.h"

class GameObject;
class PhysicsManager;

namespace Plugins { class RecognizerPrefabs; class TouchGestures; }

namespace OrvexTest {

class GestureWorld : public GestureFrames {
protected:
    void SetUp() override;
    void TearDown() override;

    // An object with a unit box collider at the position.
    GameObject& MakeBox(const char* name, const Vector3f& position);
    // The script of a prefab of the class: an active object that is not in the scene.
    template <class T> T& MakePrefab(const char* name, const char* className) {
        return *InstanceOf<T>(AddToPrefab(name, className));
    }
    // The bootstrap's clone of the gesture prefab, awake with its recognizers; a listener on its
    // own object hears the static events from then on.
    Plugins::TouchGestures& StartGestures();
    // A script of the class added to the prefab, found by its clones as the prefab's own.
    MonoBehaviour& AddScript(GameObject& prefab, const char* className);
    // Runs the events; what the listener heard of the named events, as "<tick>: <event> <values>";
    // `afterFrame` runs after every frame with its tick.
    std::vector<std::string> RunAndHear(const char* events, int ticks, std::initializer_list<const char*> names,
                                        const std::function<void(int tick)>& afterFrame = nullptr);

    GameObject* m_Camera = nullptr;
    Plugins::RecognizerPrefabs* m_Prefabs = nullptr;
    Plugins::TouchGestures* m_GesturePrefab = nullptr;

private:
    MonoBehaviour& AddToPrefab(const char* name, const char* className);

    PhysicsManager* m_Physics = nullptr;
    std::vector<int> m_Scripts;
};

}  // namespace OrvexTest
