// A major wave that counts its ticks and answers them with a set result.
#pragma once
#include "Managed/Game/MajorWaveBase.h"

namespace OrvexTest {

class CountingWave final : public Game::MajorWaveBase {
    ORVEX_SCRIPT_CLASS(CountingWave);
public:
    int32_t ticks;
    void ctor() { MajorWaveBase::ctor(); }
    bool TickWave() override;
};

}  // namespace OrvexTest
