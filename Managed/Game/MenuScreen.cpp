/*
 * A static call raises the class-level event with the name it is given, so reporting an entry
 * needs no screen instance.
 */
#include "Managed/Game/MenuScreen.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void MenuScreen::ReportEntry(const ScriptRef<ScriptString>& name) { RaiseEvent(EntryReported, name); }

}  // namespace Game

ORVEX_REGISTER(Game::MenuScreen, Game::kGameImage, "", "MenuScreen") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, EntryReported)).method(ORVEX_STATIC_METHOD(Public, ReportEntry), {"name"});
}
