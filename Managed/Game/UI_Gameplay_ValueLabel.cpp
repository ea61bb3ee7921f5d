/*
 * Takes a line from its text to its Finished event: PlayIntro starts the clip, whose end leads
 * through Run to Finish, which sets the flag and raises the event. Setting a value only stores the
 * wish for a highlight; ShowHighlight is a separate call that does not test that wish.
 */
#include "Managed/Game/UI_Gameplay_ValueLabel.h"

#include <string>

#include "Managed/Game/AnimationHelper.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/ActiveAnimation.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void UI_Gameplay_ValueLabel::Start() { HideHighlight(); }

void UI_Gameplay_ValueLabel::HideHighlight() {
    if (highlightObject) highlightObject->SetActive(false);
}

// The tally waits for the line to finish, so a line whose intro cannot play runs at once.
void UI_Gameplay_ValueLabel::PlayIntro() {
    finished = false;
    // A true result leaves the rest to OnIntroEnded. Otherwise no callback is counted on and Run
    // is called directly, so a listener waiting for Finished is not left hanging.
    if (AnimationHelper::PlayOnRealTime(get_animation(), introClip,
                                        BindDelegate<AnimationHelper::ClipEnded>(this, "OnIntroEnded")))
        return;
    LogWarningLine("Value line " + ToUtf8(get_name()) + ": no intro clip to play; it runs at once");
    Run();
}

void UI_Gameplay_ValueLabel::OnIntroEnded(const ScriptRef<UIToolkit::ActiveAnimation>&) { Run(); }

// Virtual, so a subclass can do work between the intro's end and Finish; an override has to reach
// Finish itself, or Finished is not raised.
void UI_Gameplay_ValueLabel::Run() { Finish(); }

void UI_Gameplay_ValueLabel::Finish() {
    // Set before the event, so a handler that reads the flag already sees true.
    finished = true;
    RaiseEvent(Finished);
}

void UI_Gameplay_ValueLabel::SetFloat(float value, bool highlighted) { SetText(System::Single::ToString(value), highlighted); }
void UI_Gameplay_ValueLabel::SetInt(int32_t value, bool highlighted) { SetText(System::Int32::ToString(value), highlighted); }

void UI_Gameplay_ValueLabel::SetText(const ScriptRef<ScriptString>& text, bool highlighted) {
    label->set_text(text);
    highlight = highlighted;
}

void UI_Gameplay_ValueLabel::ShowHighlight() {
    if (!highlightObject) return;
    highlightObject->SetActive(true);
    // No end callback is passed: the highlight has no part in finishing the line.
    AnimationHelper::PlayOnRealTime(highlightObject->get_animation(), highlightClip, nullptr);
}

// Text, reward and a highlight already on display stay as they are; HideHighlight takes the last
// one down.
void UI_Gameplay_ValueLabel::ResetLine() {
    finished = false;
    highlight = false;
}

}  // namespace Game

ORVEX_REGISTER(Game::UI_Gameplay_ValueLabel, Game::kGameImage, "", "UI_Gameplay_ValueLabel") {
    // PlayIntro binds OnIntroEnded by its name as a string, so a rename has to change both places.
    c.field(ORVEX_FIELD(Public, introClip)).field(ORVEX_FIELD(Public, label)).field(ORVEX_FIELD(Public, highlightObject))
     .field(ORVEX_FIELD(Public, highlightClip)).event(ORVEX_EVENT_OF(Public, Finished)).field(ORVEX_FIELD(Public, reward))
     .field(ORVEX_FIELD(Public, highlight)).field(ORVEX_FIELD(Public, finished))
     .method(ORVEX_METHOD(Public, Run)).method(ORVEX_METHOD(Public, SetFloat), {"value", "highlighted"})
     .method(ORVEX_METHOD(Public, SetInt), {"value", "highlighted"}).method(ORVEX_METHOD(Public, ResetLine))
     .method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, HideHighlight)).method(ORVEX_METHOD(Public, PlayIntro))
     .method(ORVEX_METHOD(Public, Finish)).method(ORVEX_METHOD(Public, SetText), {"text", "highlighted"})
     .method(ORVEX_METHOD(Public, ShowHighlight)).method(ORVEX_METHOD(Private, OnIntroEnded), {"driver"});
}
