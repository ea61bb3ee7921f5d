#include "Tests/Managed/Game/KilledAtSpend.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/LevelManager.h"
#include "Platform/Device/UserDefaults.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Platform/FileUtilities.h"

namespace OrvexTest {

using Game::LevelManager;

void KilledAtSpend::Arm() {
    s_OnDisk.clear();
    LevelManager::CoinsChanged = BindStaticDelegate<LevelManager::CountCallback, KilledAtSpend>("OnCoinsChanged");
}

void KilledAtSpend::OnCoinsChanged(int32_t) {
    if (s_OnDisk.empty()) ReadStringFromFile(s_OnDisk, StandardUserDefaultsPath());
}

bool KilledAtSpend::Relaunch() {
    LevelManager::CoinsChanged = nullptr;
    return !s_OnDisk.empty() && WriteBytesToFile(s_OnDisk.data(), s_OnDisk.size(), StandardUserDefaultsPath()) &&
           OpenStandardUserDefaults();
}

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::KilledAtSpend, Game::kGameImage, "GameTests", "KilledAtSpend") {
    c.method(ORVEX_STATIC_METHOD(Public, OnCoinsChanged), {"coins"});
}
