/*
 * Runs a tour from slide to slide, with index as the current slide and shownChars as the typing
 * progress of its caption. Awake finds the target and builds the two hints, enabling records the
 * camera offset and shows the slide, and each update types the caption and then reads taps. A
 * slide change sets index first and then calls showSlide, because the caption is looked up through
 * index. Disabling gives control back but keeps index, so the tour resumes at the same slide.
 */
#include "Managed/SecondaryScripts/SlideTour.h"

#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GUIText.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/LayerMask.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Touch.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/SecondaryScripts/LateBinding.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace SecondaryGame {

using OrvexEngine::GUIText;
using OrvexEngine::Vector3;
using SecondaryScripts::LateBinding;

void SlideTour::ctor() { charDelay = 0.125f; }

void SlideTour::createHints() {
    // Runs from Awake, ahead of OnEnable, so begin already has a target to measure the camera
    // from.
    if (!target) target = OrvexEngine::GameObject::FindGameObjectWithTag("Player"_s)->get_transform();
    addHint("TourBackHint"_s, "< back"_s, OrvexEngine::TextAnchor::UpperLeft, 0.01f);
    addHint("TourNextHint"_s, "next >"_s, OrvexEngine::TextAnchor::UpperRight, 0.99f);
}

void SlideTour::addHint(const ScriptRef<ScriptString>& name, const ScriptRef<ScriptString>& text,
                        OrvexEngine::TextAnchor anchor, float x) {
    // The hint borrows font and material from the tour's own text, so the two look alike.
    // Anchoring each label at its outer corner makes the text run inwards from the screen edge.
    ScriptRef<OrvexEngine::GameObject> hint = New<OrvexEngine::GameObject>(name);
    ScriptRef<GUIText> label = hint->AddComponent<GUIText>();
    ScriptRef<GUIText> own = get_guiText();
    label->set_text(text);
    label->set_font(own->get_font());
    label->set_material(own->get_material());
    hint->set_layer(OrvexEngine::LayerMask::NameToLayer("Default"_s));
    label->set_anchor(anchor);
    hint->get_transform()->set_position(Vector3{x, 0.1f, 0});
}

void SlideTour::begin() {
    shownChars = 0;
    timer = charDelay;
    // Must be measured before showSlide moves the target and the camera, or the starting view
    // would be lost.
    cameraOffset = OrvexEngine::Camera::get_main()->get_transform()->get_position() - target->get_position();
    showSlide(index);
    setControlEnabled(false);
    get_guiText()->set_enabled(true);
}

void SlideTour::end() {
    setControlEnabled(true);
    get_guiText()->set_enabled(false);
}

void SlideTour::setControlEnabled(bool enabled) {
    // The tour may be disabled after its target was destroyed, and then there is no control to
    // give back.
    if (!OrvexEngine::Object::op_Implicit(target)) return;
    // A target without the player's control, such as a camera rig, has none to switch.
    ScriptRef<OrvexEngine::Behaviour> control = as_cast<OrvexEngine::Behaviour>(target->GetComponent("TwinStickController"_s));
    if (OrvexEngine::Object::op_Implicit(control)) control->set_enabled(enabled);
}

void SlideTour::showSlide(int32_t i) {
    target->set_position(slides->Get(i)->get_transform()->get_position());
    // Uses the target's new position, so the view stays the same on each slide: with an offset of
    // (0, 10, -5), a slide at (3, 0, 4) puts the camera at (3, 10, -1).
    OrvexEngine::Camera::get_main()->get_transform()->set_position(target->get_position() + cameraOffset);
    shownChars = 0;
    timer = charDelay;
}

ScriptRef<ScriptString> SlideTour::caption() {
    ScriptRef<ScriptObject> record = LateBinding::GetMember(slides->Get(index), "caption"_s);
    return LateBinding::CoerceTo<ScriptRef<ScriptString>>(LateBinding::GetMember(record, "text"_s));
}

void SlideTour::tick() {
    ScriptRef<ScriptString> text = caption();
    // shownChars must not exceed the caption's length here. It starts at 0 for each slide, grows
    // only while below the length, and a tap sets it to exactly the length.
    get_guiText()->set_text(LateBinding::Concat("> "_s, System::String::Substring(text, 0, shownChars)));
    if (shownChars < text->GetLength()) {
        timer -= OrvexEngine::Time::get_deltaTime();
        if (timer <= 0) {
            shownChars += 1;
            // The timer restarts in full, so at most one character is added per frame. With a
            // delay of 0.125 and frames of 0.05 seconds, the timer goes 0.075, 0.025, -0.025, and
            // the character is added on the third frame.
            timer = charDelay;
        }
    }
    handleTaps();
}

void SlideTour::handleTaps() {
    int32_t step = 0;
    for (int32_t i = 0; i < OrvexEngine::Input::get_touchCount(); ++i) {
        const OrvexEngine::Touch touch = OrvexEngine::Input::GetTouch(i);
        if (touch.get_stage() != OrvexEngine::TouchStage::Ended) continue;
        // Only finished touches count, and when several end in one frame the last one read
        // decides. On a screen 1000 wide, x of 500 goes on and 499 goes back.
        step = touch.get_screenPosition().x >= OrvexEngine::Screen::get_width() / 2 ? 1 : -1;
    }
    const int32_t length = caption()->GetLength();
    // Completing the caption uses up the tap, so leaving a slide early takes a second one.
    if (step != 0 && shownChars < length) {
        shownChars = length;
        step = 0;
    }
    const int32_t count = slides->GetLength();
    // A backward step is refused on the first slide and on the last.
    if (step < 0 && (index == count - 1 || index == 0)) step = 0;
    if (step == 0) return;
    // Going on from the last slide wraps to the first: with 5 slides, (4 + 1) % 5 is 0. The sum
    // cannot be negative, since a backward step from index 0 was dropped above.
    index = (index + step) % count;
    showSlide(index);
}

}  // namespace SecondaryGame

// The helpers caption, setControlEnabled and addHint are not registered; they are called from C++
// alone.
ORVEX_REGISTER(SecondaryGame::SlideTour, SecondaryGame::kSecondaryScriptsImage, "", "SlideTour") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, slides)).field(ORVEX_FIELD(Public, charDelay))
     .field(ORVEX_FIELD(Public, index)).field(ORVEX_FIELD(Public, shownChars)).field(ORVEX_FIELD(Public, timer))
     .field(ORVEX_FIELD(Public, cameraOffset)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_METHOD(Public, handleTaps)).method(ORVEX_METHOD(Public, showSlide), {"i"})
     .method(ORVEX_METHOD(Public, tick)).method(ORVEX_METHOD(Public, end)).method(ORVEX_METHOD(Public, begin))
     .method(ORVEX_METHOD(Public, createHints)).method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnEnable))
     .method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Private, Update));
}
