// An objective that counts the wave ends it is told of.
#pragma once
#include "Managed/Game/Objective.h"

namespace OrvexTest {

class CountingObjective final : public Game::Objective {
    ORVEX_SCRIPT_CLASS(CountingObjective);
public:
    int32_t waveEnds;
    void OnWaveEnd() override;
};

}  // namespace OrvexTest
