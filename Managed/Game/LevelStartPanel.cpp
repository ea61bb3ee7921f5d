/*
 * Raises the two start-screen events on request. The events are static while the report methods
 * belong to an instance, so a report from one panel reaches the subscribers of all panels.
 */
#include "Managed/Game/LevelStartPanel.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void LevelStartPanel::ReportReady() { RaiseEvent(Ready); }
void LevelStartPanel::ReportForward(int32_t first, int32_t second) { RaiseEvent(Forward, first, second); }

}  // namespace Game

ORVEX_REGISTER(Game::LevelStartPanel, Game::kGameImage, "", "LevelStartPanel") {
    c.field(ORVEX_FIELD(Public, gated))
     .event(ORVEX_STATIC_EVENT_OF(Public, Ready)).event(ORVEX_STATIC_EVENT_OF(Public, Forward))
     .method(ORVEX_METHOD(Public, ReportReady)).method(ORVEX_METHOD(Public, ReportForward), {"first", "second"});
}
