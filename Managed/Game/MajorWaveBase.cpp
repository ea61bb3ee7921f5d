#include "Managed/Game/MajorWaveBase.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void MajorWaveBase::ctor() {
    waveIndex = -1;
    parTime = 10.0f;
}

}  // namespace Game

ORVEX_REGISTER(Game::MajorWaveBase, Game::kGameImage, "", "MajorWaveBase") {
    c.field(ORVEX_FIELD(Public, waveIndex)).field(ORVEX_FIELD(Public, parTime))
     .field(ORVEX_FIELD(Public, elapsed)).field(ORVEX_FIELD(Public, spareTime))
     .ctor(ORVEX_METHOD(Public, ctor));
}
