/*
 * Listens for started timed actions while subscribed and turns each one into a saved count and a
 * progress figure.
 */
#include "Managed/Game/EventCountTracker.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameplayManager.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void EventCountTracker::ctor(const ScriptRef<AchievementDefinition>& definition) { AchievementTracker::ctor(definition); }
void EventCountTracker::Subscribe() { Listen<System::Action<>>(&GameplayManager::add_TimedActionStarted, "OnEvent"); }
// Must name the same event and handler as Subscribe, or the tracker would go on counting.
void EventCountTracker::Unsubscribe() { Listen<System::Action<>>(&GameplayManager::remove_TimedActionStarted, "OnEvent"); }

void EventCountTracker::OnEvent() {
    savedCount = NextSavedCount();
    count = savedCount;
    // A saved count of 5 gives 5 / 25 * 100 = 20, and 25 gives 100.
    SetProgress(static_cast<double>(savedCount) / 25.0 * 100.0);
}

}  // namespace Game

ORVEX_REGISTER(Game::EventCountTracker, Game::kGameImage, "", "EventCountTracker") {
    c.field(ORVEX_FIELD(Public, savedCount)).ctor(ORVEX_METHOD(Public, ctor), {"definition"})
     .method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, OnEvent));
}
