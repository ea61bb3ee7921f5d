#include "Managed/Game/PlainSpin.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void Game::PlainSpin::ctor() { SpinBase::ctor(); }

ORVEX_REGISTER(Game::PlainSpin, Game::kGameImage, "", "PlainSpin") {
    c.ctor(ORVEX_METHOD(Public, ctor));
}
