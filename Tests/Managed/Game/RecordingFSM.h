// A state machine that writes down every event its enemy sends, for the tests of the enemy kinds.
#pragma once
#include <vector>

#include "Managed/Game/EnemyFSM.h"

namespace OrvexTest {

class RecordingFSM final : public Game::EnemyFSM {
    ORVEX_SCRIPT_CLASS(RecordingFSM);
public:
    // Empties the record and returns what it held.
    static std::vector<int32_t> Take();
    void HandleEvent(FSMEvent event) override;

private:
    static std::vector<int32_t>& Heard();
};

}  // namespace OrvexTest
