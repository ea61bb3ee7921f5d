/*
 * Fills a hint card from a record, plays its opening and closing, and reports its close button.
 * The steps are independent: `Fill` does not open the card, and `CloseHint` does not play the
 * closing, so the code that owns the card calls them in order and listens to `HintClosed`.
 */
#include "Managed/Game/UI_Gameplay_HintPopup.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/HintRecord.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/ActiveAnimation.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using UIToolkit::ActiveAnimation;
using UIToolkit::PlayDirection;

// The index is accepted but unused. The record and all the labels must be present, as none is
// tested. Just the heading is put in lower case.
void UI_Gameplay_HintPopup::Fill(int32_t, const ScriptRef<HintRecord>& record) {
    headingLabel->set_text(System::String::ToLower(record->heading));
    bodyLabel->set_text(record->body);
    footerLabel->set_text(record->footer);
    numberALabel->set_text(System::Int32::ToString(record->numberA));
    numberBLabel->set_text(System::Int32::ToString(record->numberB));
    iconSprite->set_spriteName(record->iconSprite);
    // Comes after the sprite name, because the size is fitted to the sprite then in use.
    iconSprite->MakePixelPerfect();
}

void UI_Gameplay_HintPopup::PlayOpen() { Play(PlayDirection::Forward); }
void UI_Gameplay_HintPopup::PlayClose() { Play(PlayDirection::Reverse); }

// Opening and closing share one animation, so a change to the clip alters both. A card without an
// animation component simply does not move.
void UI_Gameplay_HintPopup::Play(PlayDirection direction) {
    ScriptRef<OrvexEngine::Animation> animation = get_gameObject()->get_animation();
    if (IsLive(animation)) ActiveAnimation::Play(animation, direction);
}

// Raises the event and nothing more; the card stays open until something calls `PlayClose`. The
// event is static and carries no argument, so listeners are not told which card raised it.
void UI_Gameplay_HintPopup::CloseHint() { RaiseEvent(HintClosed); }

}  // namespace Game

ORVEX_REGISTER(Game::UI_Gameplay_HintPopup, Game::kGameImage, "", "UI_Gameplay_HintPopup") {
    c.field(ORVEX_FIELD(Public, headingLabel)).field(ORVEX_FIELD(Public, bodyLabel)).field(ORVEX_FIELD(Public, footerLabel))
     .field(ORVEX_FIELD(Public, numberALabel)).field(ORVEX_FIELD(Public, numberBLabel)).field(ORVEX_FIELD(Public, iconSprite))
     .event(ORVEX_STATIC_EVENT_OF(Public, HintClosed))
     .method(ORVEX_METHOD(Public, Fill), {"index", "record"}).method(ORVEX_METHOD(Public, PlayOpen))
     .method(ORVEX_METHOD(Public, PlayClose)).method(ORVEX_METHOD(Public, CloseHint));
}
