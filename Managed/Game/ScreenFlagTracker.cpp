/*
 * Completes an achievement when the gameplay screen signals in the unscathed mode. The signal
 * carries no data, so the handler reads the mode from the progress manager when the event arrives,
 * not when the tracker subscribes.
 */
#include "Managed/Game/ScreenFlagTracker.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameplayScreen.h"
#include "Managed/Game/ProgressManager.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void ScreenFlagTracker::ctor(const ScriptRef<AchievementDefinition>& definition) { AchievementTracker::ctor(definition); }
void ScreenFlagTracker::Subscribe() { Listen<System::Action<>>(&GameplayScreen::add_Signalled, "OnEvent"); }
void ScreenFlagTracker::Unsubscribe() { Listen<System::Action<>>(&GameplayScreen::remove_Signalled, "OnEvent"); }

void ScreenFlagTracker::OnEvent() {
    // A signal in another mode is ignored and the subscription stays, so a later one can still
    // complete it.
    if (ProgressManager::Instance()->mode == ProgressManager::kUnscathedMode) Complete();
}

}  // namespace Game

ORVEX_REGISTER(Game::ScreenFlagTracker, Game::kGameImage, "", "ScreenFlagTracker") {
    c.ctor(ORVEX_METHOD(Public, ctor), {"definition"})
     .method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, OnEvent));
}
