/*
 * Looks up the parts on Awake and picks the one at index 1 as current.
 */
#include "Managed/Game/PartView.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void PartView::Awake() { FindParts(); }

bool PartView::FindParts() {
    parts = LookUpParts(get_transform(), "PartView");
    // On failure parts is already null, but current keeps whatever it held before.
    if (!parts) return false;
    current = parts->Get(1);
    return true;
}

}  // namespace Game

ORVEX_REGISTER(Game::PartView, Game::kGameImage, "", "PartView") {
    c.field(ORVEX_FIELD(Public, parts)).field(ORVEX_FIELD(Public, current))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Public, FindParts));
}
