/*
 * Each handler turns its event into one Trigger value and compares it with the chosen trigger;
 * PlayOn then plays the clip if they match and the component is enabled. No state is kept between
 * events.
 */
#include "Managed/UIToolkit/UIButtonSound.h"

#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void UIButtonSound::ctor() {
    volume = 1.0f;
    pitch = 1.0f;
}

// With OnMouseOut chosen, entering compares against OnMouseOver and stays silent, while leaving
// matches and plays.
void UIButtonSound::OnHover(bool isOver) { PlayOn(trigger == (isOver ? Trigger::OnMouseOver : Trigger::OnMouseOut)); }

void UIButtonSound::OnPress(bool isPressed) { PlayOn(trigger == (isPressed ? Trigger::OnPress : Trigger::OnRelease)); }

void UIButtonSound::OnClick() { PlayOn(trigger == Trigger::OnClick); }

void UIButtonSound::PlayOn(bool matches) {
    if (matches && get_enabled()) UITools::PlaySound(audioClip, volume, pitch);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIButtonSound::Trigger, UIToolkit::kUIToolkitImage, "", "Trigger") {
    // These numbers are written by hand and have to stay equal to the values of the Trigger enum
    // in the header.
    c.nestedIn<UIToolkit::UIButtonSound>()
     .constant("OnClick", 0).constant("OnMouseOver", 1).constant("OnMouseOut", 2).constant("OnPress", 3).constant("OnRelease", 4);
}
ORVEX_REGISTER(UIToolkit::UIButtonSound, UIToolkit::kUIToolkitImage, "", "UIButtonSound") {
    c.field(ORVEX_FIELD(Public, audioClip)).field(ORVEX_FIELD(Public, trigger)).field(ORVEX_FIELD(Public, volume))
     .field(ORVEX_FIELD(Public, pitch))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, OnHover), {"isOver"})
     .method(ORVEX_METHOD(Private, OnPress), {"isPressed"}).method(ORVEX_METHOD(Private, OnClick));
}
