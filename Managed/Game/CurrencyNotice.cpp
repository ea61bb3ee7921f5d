#include "Managed/Game/CurrencyNotice.h"

#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void CurrencyNotice::Show(int32_t missing) { LogLine("Not enough coins: " + std::to_string(missing) + " missing"); }

}  // namespace Game

ORVEX_REGISTER(Game::CurrencyNotice, Game::kGameImage, "", "CurrencyNotice") {
    c.method(ORVEX_STATIC_METHOD(Public, Show), {"missing"});
}
