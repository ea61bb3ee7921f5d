// Hears the enemy events, class-level and of one enemy, and writes each as a line ("killed
// enemy", "removed enemy", ...) to a list the tests read.
#pragma once
#include <string>
#include <vector>

#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

namespace Game { class EnemyBehavior; }

namespace OrvexTest {

class EnemyListener final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(EnemyListener);
public:
    static std::vector<std::string>& Heard();
    // Empties the list and returns what it held.
    static std::vector<std::string> Take();
    // The class-level events, and the instance events of `enemy` when it is given.
    void Listen(const ScriptRef<Game::EnemyBehavior>& enemy);
    void Stop();

    void OnRecycled(const ScriptRef<Game::EnemyBehavior>& enemy);
    void OnAnyRemoved();
    void OnEnemyRemoved(const ScriptRef<Game::EnemyBehavior>& enemy);
    void OnEnemyHurt(const ScriptRef<Game::EnemyBehavior>& enemy);
    void OnEnemyKilled(const ScriptRef<Game::EnemyBehavior>& enemy);
    void OnRemoved(const ScriptRef<Game::EnemyBehavior>& enemy);
    void OnIntroCue();

private:
    ScriptRef<Game::EnemyBehavior> watched;
    void Toggle(bool add);
};

}  // namespace OrvexTest
