/*
 * Supplies the defaults of a major wave: no index until it is started, an end that does nothing,
 * and a tick that reports the wave as still in play. The completion event is static and carries no
 * arguments, so a listener learns that a wave has ended but not which one.
 */
#include "Managed/Game/MajorWaveBase.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void MajorWaveBase::ctor() {
    waveIndex = -1;
    parTime = 10.0f;
}

void MajorWaveBase::EndWave() {}
bool MajorWaveBase::TickWave() { return true; }
void MajorWaveBase::StartWave(int32_t index) { waveIndex = index; }
// Counts from 1: index 0 is wave 1, and a wave not yet started, at -1, gives 0.
int32_t MajorWaveBase::WaveNumber() { return waveIndex + 1; }
void MajorWaveBase::RaiseCompleted() { RaiseEvent(WaveCompleted); }

}  // namespace Game

ORVEX_REGISTER(Game::MajorWaveBase, Game::kGameImage, "", "MajorWaveBase") {
    c.field(ORVEX_FIELD(Public, waveIndex)).field(ORVEX_FIELD(Public, parTime))
     .field(ORVEX_FIELD(Public, elapsed)).field(ORVEX_FIELD(Public, spareTime))
     .event(ORVEX_STATIC_EVENT_OF(Public, WaveCompleted))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, EndWave)).method(ORVEX_METHOD(Public, TickWave))
     .method(ORVEX_METHOD(Public, StartWave), {"index"}).method(ORVEX_METHOD(Public, WaveNumber))
     .method(ORVEX_STATIC_METHOD(Public, RaiseCompleted));
}
