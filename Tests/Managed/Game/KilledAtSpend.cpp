/*
 * Copies the preferences file into memory at a chosen moment, then writes the copy back and
 * reopens the preferences from it. Arm hooks the coin callback and ArmAtSave the save call's slot,
 * and both lead to Keep. Relaunch has to follow, as it also takes the hook out.
 */
#include "Tests/Managed/Game/KilledAtSpend.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/LevelManager.h"
#include "Platform/Device/UserDefaults.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Platform/FileUtilities.h"

namespace OrvexTest {

using Game::LevelManager;

namespace { namespace ORVEX_FILE_ID {
// The managed preferences' save, which every save of the game goes through.
Orvex::Script::InternalCallSlot<void()>& SaveCall() {
    return Orvex::Script::g_InternalCallSlot<"OrvexEngine.PlayerPrefs::Save", void()>;
}
}}  // namespace ::ORVEX_FILE_ID

void KilledAtSpend::Arm() {
    s_OnDisk.clear();
    LevelManager::CoinsChanged = BindStaticDelegate<LevelManager::CountCallback, KilledAtSpend>("OnCoinsChanged");
}

void KilledAtSpend::ArmAtSave(int32_t nth) {
    s_OnDisk.clear();
    s_SavesToKeep = nth;
    // The slot's present function is taken for the real save, so Relaunch must come before another
    // ArmAtSave, or SaveThenKeep would call itself.
    s_Save = ORVEX_FILE_ID::SaveCall().function;
    ORVEX_FILE_ID::SaveCall().function = reinterpret_cast<Orvex::Script::AnyFunction>(&SaveThenKeep);
}

void KilledAtSpend::ArmForListener() { s_OnDisk.clear(); }

void KilledAtSpend::OnCoinsChanged(int32_t) { Keep(); }
void KilledAtSpend::OnAnnounced() { Keep(); }

void KilledAtSpend::SaveThenKeep() {
    // The real save runs first so that the file holds its result. With nth 2 the count goes to 1,
    // then 0, and the second save is kept.
    reinterpret_cast<void (*)()>(s_Save)();
    if (--s_SavesToKeep == 0) Keep();
}

void KilledAtSpend::Keep() {
    // A copy already held stays, so only the first moment counts.
    if (s_OnDisk.empty()) ReadStringFromFile(s_OnDisk, StandardUserDefaultsPath());
}

bool KilledAtSpend::Relaunch() {
    // A stored function means ArmAtSave was used.
    if (s_Save) ORVEX_FILE_ID::SaveCall().function = s_Save;
    else LevelManager::CoinsChanged = nullptr;
    s_Save = nullptr;
    return !s_OnDisk.empty() && WriteBytesToFile(s_OnDisk.data(), s_OnDisk.size(), StandardUserDefaultsPath()) &&
           OpenStandardUserDefaults();
}

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::KilledAtSpend, Game::kGameImage, "GameTests", "KilledAtSpend") {
    c.method(ORVEX_STATIC_METHOD(Public, OnCoinsChanged), {"coins"}).method(ORVEX_STATIC_METHOD(Public, OnAnnounced));
}
