/*
 * Turns a mouse press into the static Selected event and passes the pressed object along, so one
 * subscription covers all instances.
 */
#include "Managed/Game/SelectableAttractor.h"

#include "Managed/Game/GameImage.h"

namespace Game {

// Public, so other code can select the planet without a press.
void SelectableAttractor::RaiseSelected() { RaiseEvent(Selected, ScriptRef<SelectableAttractor>(this)); }
void SelectableAttractor::OnMouseDown() { RaiseSelected(); }

}  // namespace Game

ORVEX_REGISTER(Game::SelectableAttractor::SelectedHandler, Game::kGameImage, "", "SelectedHandler") {
    c.nestedIn<Game::SelectableAttractor>();
}
ORVEX_REGISTER(Game::SelectableAttractor, Game::kGameImage, "", "SelectableAttractor") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, Selected)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, RaiseSelected)).method(ORVEX_METHOD(Public, OnMouseDown));
}
