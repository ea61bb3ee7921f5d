// The physics tests' scene, playing, with the frame points of the player loop around its fixed steps, so
// that trigger messages, coroutines and delayed destruction all run as in the game.
#pragma once
#include <optional>
#include <unordered_set>
#include <vector>

#include "Tests/Runtime/Physics/PhysicsScene.h"

class DelayedCallManager;
class MonoScript;
class ScriptClass;

namespace OrvexTest {

class TargetingScene {
public:
    TargetingScene();
    // Also destroys every object the tests' scripts made at the root.
    ~TargetingScene();
    TargetingScene(const TargetingScene&) = delete;
    TargetingScene& operator=(const TargetingScene&) = delete;

    PhysicsScene& physics() { return *m_Physics; }
    // One display refresh of the virtual clock: its fixed steps with the physics step, then the
    // frame's behaviours and delayed calls.
    void RunFrame();
    void RunFrames(int count);
    // Makes the script asset of a class as loading a level would, so that components the scripts
    // add by type, and copies of a prefab's, find it; the scene destroys it last.
    void OwnScript(ScriptClass* klass);

private:
    std::optional<PhysicsScene> m_Physics;
    DelayedCallManager& m_Delayed;
    std::unordered_set<int> m_ObjectsBefore;
    std::vector<MonoScript*> m_Scripts;
};

}  // namespace OrvexTest
