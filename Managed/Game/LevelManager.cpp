#include "Managed/Game/LevelManager.h"

#include "Managed/Game/GameDataRegistry.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/PlanetScore.h"
#include "Managed/Game/SaveStateManager.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

ScriptRef<LevelManager> LevelManager::Instance() {
    if (IsLive(SingletonInstance)) return SingletonInstance;
    SingletonInstance = FindOrCreate<LevelManager>(Name<Names::kLevelManagerObject>());
    return SingletonInstance;
}

void LevelManager::ApplyLevelSettings(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}

void LevelManager::NoOperation(int32_t) {}

int32_t LevelManager::get_Coins() { return SaveStateManager::GetCoins(); }

void LevelManager::set_Coins(int32_t value) { SaveStateManager::SetCoins(value); }

bool LevelManager::CanAfford(int32_t price) { return price == -1 || uint32_t(get_Coins()) >= uint32_t(price); }

void LevelManager::Spend(int32_t price) {
    if (price == -1) return;
    const int32_t left = get_Coins() - price;
    set_Coins(left < 0 ? 0 : left);
}

int32_t LevelManager::SlotPrice(int32_t slot) { return GameDataRegistry::Instance()->PriceAt(slot); }

bool LevelManager::CanAffordSlot(int32_t slot) { return CanAfford(SlotPrice(slot)); }

void LevelManager::BuySlotAt(int32_t slot) { Spend(SlotPrice(slot)); }

void LevelManager::RegisterLevel(const ScriptRef<ScriptString>& sectorId, const ScriptRef<ScriptString>& planetId,
                                 const ScriptRef<PlanetScore>& score) {
    if (!scores) scores = New<Scores>();
    scores->set_Item(SaveStateManager::JoinIds(sectorId, planetId), score);
}

ScriptRef<PlanetScore> LevelManager::GetScore(const ScriptRef<ScriptString>& sectorId,
                                              const ScriptRef<ScriptString>& planetId) {
    ScriptRef<PlanetScore> found;
    if (scores) scores->TryGetValue(SaveStateManager::JoinIds(sectorId, planetId), found);
    return found;
}

}  // namespace Game

ORVEX_REGISTER(Game::LevelManager, Game::kGameImage, "", "LevelManager") {
    c.field(ORVEX_FIELD(Private, scores)).field(ORVEX_FIELD(Private, SingletonInstance))
     .method(ORVEX_STATIC_METHOD(Public, Instance))
     .method(ORVEX_METHOD(Public, ApplyLevelSettings), {"comboBonus", "comboWindow", "comboCap", "pointsPerLife", "pointsPerBlock", "extraValue"})
     .method(ORVEX_METHOD(Public, NoOperation), {"value"})
     .method(ORVEX_STATIC_METHOD(Public, get_Coins)).method(ORVEX_STATIC_METHOD(Public, set_Coins), {"value"})
     .method(ORVEX_STATIC_METHOD(Public, CanAfford), {"price"}).method(ORVEX_STATIC_METHOD(Public, Spend), {"price"})
     .method(ORVEX_STATIC_METHOD(Public, SlotPrice), {"slot"}).method(ORVEX_STATIC_METHOD(Public, CanAffordSlot), {"slot"})
     .method(ORVEX_STATIC_METHOD(Public, BuySlotAt), {"slot"})
     .method(ORVEX_STATIC_METHOD(Public, RegisterLevel), {"sectorId", "planetId", "score"})
     .method(ORVEX_STATIC_METHOD(Public, GetScore), {"sectorId", "planetId"});
}
