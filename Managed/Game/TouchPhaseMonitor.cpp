/*
 * Polls the first touch in Update and draws the result in OnGUI from the stored fields. Once the
 * touches end, the phase keeps its last value while the label changes to the no-touch text.
 */
#include "Managed/Game/TouchPhaseMonitor.h"

#include "Managed/Game/Demos/SampleText.h"
#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/Input.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Input;
using OrvexEngine::TouchStage;

void TouchPhaseMonitor::ctor() {
    labelRect = OrvexEngine::Rect(50, 50, 200, 200);
    // Starting from Cancelled means a first touch that arrives in another phase is logged as a
    // change.
    phase = TouchStage::Cancelled;
}

void TouchPhaseMonitor::SetPhase(TouchStage value) {
    if (value == phase) return;
    // The message needs the old phase, so it is built before the field is overwritten.
    OrvexEngine::Debug::Log(SampleText::Join("Touch phase changed from ", phase, " to ", value));
    phase = value;
}

void TouchPhaseMonitor::Update() {
    touching = Input::get_touchCount() > 0;
    // Element 0 is read only when the touch count is above zero.
    if (touching) SetPhase((*Input::get_touches())[0].get_stage());
}

void TouchPhaseMonitor::OnGUI() {
    if (touching)
        OrvexEngine::GUI::Label(labelRect, SampleText::Join(phase));
    else
        OrvexEngine::GUI::Label(labelRect, "No touch"_s);
}

}  // namespace Game

ORVEX_REGISTER(Game::TouchPhaseMonitor, Game::kGameImage, "", "TouchPhaseMonitor") {
    c.field(ORVEX_FIELD(Public, labelRect)).field(ORVEX_FIELD(Public, touching)).field(ORVEX_FIELD(Public, phase))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, GetPhase)).method(ORVEX_METHOD(Public, SetPhase), {"value"})
     .method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Private, OnGUI));
}
