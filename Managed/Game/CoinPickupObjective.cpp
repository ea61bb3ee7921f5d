#include "Managed/Game/CoinPickupObjective.h"

#include "Managed/Game/CoinPickup.h"
#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void CoinPickupObjective::SetParameter(const Str& node) { target = ParseParameter(node); }

void CoinPickupObjective::Activate() {
    Objective::Activate();
    count = 0;
}

void CoinPickupObjective::Subscribe() { Listen(&CoinPickup::add_CoinPickedUp, "OnGameEvent"); }
void CoinPickupObjective::Unsubscribe() { Listen(&CoinPickup::remove_CoinPickedUp, "OnGameEvent"); }

float CoinPickupObjective::Progress() { return CountProgress(count, target); }

// Once complete the text shows the target, however far the count went past it.
Objective::Str CoinPickupObjective::ProgressText() { return CountText(state == Complete ? target : count, target); }

void CoinPickupObjective::OnGameEvent(uint32_t amount, bool, bool) {
    if (state == Complete) return;
    count += static_cast<int32_t>(amount);
    if (count >= target) CompleteAndFinish();
}

}  // namespace Game

ORVEX_REGISTER(Game::CoinPickupObjective, Game::kGameImage, "", "CoinPickupObjective") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, count))
     .method(ORVEX_METHOD(Public, SetParameter), {"node"}).method(ORVEX_METHOD(Public, Activate))
     .method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, Unsubscribe))
     .method(ORVEX_METHOD(Public, Progress)).method(ORVEX_METHOD(Public, ProgressText))
     .method(ORVEX_METHOD(Public, OnGameEvent), {"amount", "flag", "persist"});
}
