/*
 * Looks up the parts on Awake and separately records a state number. The state methods only store
 * that number; they neither touch the renderers nor need the parts to have been found.
 */
#include "Managed/Game/PartStateView.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void PartStateView::Awake() { FindParts(); }

bool PartStateView::FindParts() {
    // A failed repeat replaces an earlier array with null, so parts must be tested after a false
    // result; the state is kept.
    parts = LookUpParts(get_transform(), "PartStateView");
    return static_cast<bool>(parts);
}

void PartStateView::SetState1() { state = 1; }
void PartStateView::SetState2() { state = 2; }
void PartStateView::SetState3() { state = 3; }

void PartStateView::ResetState() {
    if (state != 0) state = 0;
}

}  // namespace Game

ORVEX_REGISTER(Game::PartStateView, Game::kGameImage, "", "PartStateView") {
    c.field(ORVEX_FIELD(Public, parts)).field(ORVEX_FIELD(Public, state))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Public, FindParts)).method(ORVEX_METHOD(Public, SetState1))
     .method(ORVEX_METHOD(Public, SetState2)).method(ORVEX_METHOD(Public, SetState3)).method(ORVEX_METHOD(Public, ResetState));
}
