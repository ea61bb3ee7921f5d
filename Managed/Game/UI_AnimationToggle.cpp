/*
 * Plays one of two clips on request through PlayClipState, and marks the widgets found among its
 * children as changed.
 */
#include "Managed/Game/UI_AnimationToggle.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/ScreenClips.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void UI_AnimationToggle::PlayFirst() { PlayClipState(this, firstClip); }
void UI_AnimationToggle::PlaySecond() { PlayClipState(this, secondClip); }

void UI_AnimationToggle::RefreshWidgets() {
    // The widgets are looked up afresh on each call, so ones added since the last refresh are
    // covered too, at the cost of a search each time.
    auto widgets = GetComponentsInChildren<UIToolkit::UIWidget>();
    for (int32_t i = 0; i < widgets->GetLength(); ++i) widgets->Get(i)->MarkAsChanged();
}

}  // namespace Game

ORVEX_REGISTER(Game::UI_AnimationToggle, Game::kGameImage, "", "UI_AnimationToggle") {
    c.field(ORVEX_FIELD(Public, firstClip)).field(ORVEX_FIELD(Public, secondClip))
     .method(ORVEX_METHOD(Public, PlayFirst)).method(ORVEX_METHOD(Public, PlaySecond)).method(ORVEX_METHOD(Public, RefreshWidgets));
}
