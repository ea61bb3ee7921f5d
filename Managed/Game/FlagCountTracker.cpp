/*
 * Turns block events into achievement progress: Subscribe and Unsubscribe attach and detach the
 * same OnEvent handler, and OnEvent takes the next count and reports it.
 */
#include "Managed/Game/FlagCountTracker.h"

#include "Managed/Game/BuildingBlock.h"
#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void FlagCountTracker::ctor(const ScriptRef<AchievementDefinition>& definition) { AchievementTracker::ctor(definition); }
void FlagCountTracker::Subscribe() { Listen<System::Action<bool>>(&BuildingBlock::add_BlockRemoved, "OnEvent"); }
void FlagCountTracker::Unsubscribe() { Listen<System::Action<bool>>(&BuildingBlock::remove_BlockRemoved, "OnEvent"); }

void FlagCountTracker::OnEvent(bool removed) {
    // An event carrying false leaves both count and progress alone.
    if (!removed) return;
    savedCount = NextSavedCount();
    // Progress is a percentage of 100 blocks, so 25 removals report 25.0.
    SetProgress(static_cast<double>(savedCount) / 100.0 * 100.0);
}

}  // namespace Game

ORVEX_REGISTER(Game::FlagCountTracker, Game::kGameImage, "", "FlagCountTracker") {
    c.field(ORVEX_FIELD(Public, savedCount)).ctor(ORVEX_METHOD(Public, ctor), {"definition"})
     .method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, OnEvent), {"removed"});
}
