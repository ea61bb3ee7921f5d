#include "Managed/Game/ScreenFlagTracker.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameplayScreen.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// The progress manager keeps no mode yet; until it does, the progress is in no mode.
int32_t ProgressMode() { return 0; }

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void ScreenFlagTracker::ctor(const ScriptRef<AchievementDefinition>& definition) { AchievementTracker::ctor(definition); }
void ScreenFlagTracker::Subscribe() { Listen<System::Action<>>(&GameplayScreen::add_Signalled, "OnEvent"); }
void ScreenFlagTracker::Unsubscribe() { Listen<System::Action<>>(&GameplayScreen::remove_Signalled, "OnEvent"); }

void ScreenFlagTracker::OnEvent() {
    if (ORVEX_FILE_ID::ProgressMode() == 1) Complete();
}

}  // namespace Game

ORVEX_REGISTER(Game::ScreenFlagTracker, Game::kGameImage, "", "ScreenFlagTracker") {
    c.ctor(ORVEX_METHOD(Public, ctor), {"definition"})
     .method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, OnEvent));
}
