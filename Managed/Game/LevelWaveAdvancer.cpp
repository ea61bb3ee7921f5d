#include "Managed/Game/LevelWaveAdvancer.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <algorithm>

namespace Game {

void LevelWaveAdvancer::ctor() { presetIndex = kNoPreset; }

void LevelWaveAdvancer::Advance() {
    // Hook: the wave coroutine this component restarts arrives with the level's wave pieces.
    waveIndex = std::min(presetIndex != kNoPreset ? presetIndex : waveIndex + 1, lastIndex);
}

}  // namespace Game

ORVEX_REGISTER(Game::LevelWaveAdvancer, Game::kGameImage, "", "LevelWaveAdvancer") {
    c.field(ORVEX_FIELD(Public, waveIndex)).field(ORVEX_FIELD(Public, presetIndex)).field(ORVEX_FIELD(Public, lastIndex))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Advance));
}
