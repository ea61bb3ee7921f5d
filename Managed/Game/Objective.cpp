#include "Managed/Game/Objective.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void Objective::OnWaveEnd() {}

}  // namespace Game

ORVEX_REGISTER(Game::Objective, Game::kGameImage, "", "Objective") {
    c.field(ORVEX_FIELD(Public, waveScoped)).field(ORVEX_FIELD(Public, waveCount)).method(ORVEX_METHOD(Public, OnWaveEnd));
}
