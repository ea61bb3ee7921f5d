// An enemy that keeps the state-machine events its modules send it, for the module tests.
#pragma once
#include <vector>

#include "Managed/Game/EnemyBehavior.h"

namespace OrvexTest {

class ModuleEnemy final : public Game::EnemyBehavior {
    ORVEX_SCRIPT_CLASS(ModuleEnemy);
public:
    // Every event sent to any module enemy, in order.
    static std::vector<int32_t>& Heard();
    // Empties the list and returns what it held.
    static std::vector<int32_t> Take();
    void ctor() { EnemyBehavior::ctor(); }
    void SendFsmEvent(int32_t event) override;
};

}  // namespace OrvexTest
