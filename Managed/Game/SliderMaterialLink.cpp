/*
 * Listens to a slider while enabled and pushes each new value to the outputs. OnEnable and
 * OnDisable add and remove the same handler, so a disabled link gets no changes. Renderer and
 * label are both optional.
 */
#include "Managed/Game/SliderMaterialLink.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using UIToolkit::UISlider;

void SliderMaterialLink::ctor() { multiplier = 3.0f; }

void SliderMaterialLink::Awake() { TakeOwnSlider(); }

void SliderMaterialLink::TakeOwnSlider() {
    // A slider assigned beforehand wins over the one on this object. Awake and OnEnable both call
    // this, so a slider added later is found at the next enable.
    if (!sourceSlider) sourceSlider = get_gameObject()->GetComponent<UISlider>();
}

void SliderMaterialLink::OnEnable() {
    TakeOwnSlider();
    if (!sourceSlider) return;
    Orvex::Script::AddHandler(sourceSlider->GetMonitor(), sourceSlider->onValueChange,
                              BindDelegate<UISlider::OnValueChange>(this, "OnSliderValue"));
}

void SliderMaterialLink::OnDisable() {
    if (!sourceSlider) return;
    // A newly bound delegate still removes the earlier one, because delegates compare by target
    // and method.
    Orvex::Script::RemoveHandler(sourceSlider->GetMonitor(), sourceSlider->onValueChange,
                                 BindDelegate<UISlider::OnValueChange>(this, "OnSliderValue"));
}

void SliderMaterialLink::OnSliderValue(float x) {
    LogLine("Slider material link value " + ToUtf8(System::Single::ToString(x)));
    const float v = x * multiplier;
    // The shared material: every object that uses it follows the slider.
    if (targetRenderer) targetRenderer->get_sharedMaterial()->SetFloat(ScriptString::FromUtf8(Names::kSliderMaterialProperty), v);
    if (!valueLabel) return;
    // The two ends of a 0 to 1 slider get the plain number, values between go through the format.
    // With a multiplier of 3, x = 0 shows 0, x = 1 shows 3, and x = 0.5 formats 1.5.
    if (x == 0.0f || v == multiplier) {
        valueLabel->set_text(System::Single::ToString(v));
        return;
    }
    const float boxed = v;
    valueLabel->set_text(ScriptString::FromUtf8(System::String::FormatUtf8(
        Names::kSliderValueFormat, {Orvex::Script::BoxValue(Orvex::Script::ClassOfType<float>(), &boxed)})));
}

}  // namespace Game

// OnSliderValue is bound by its name, so this entry and the string in the handlers must agree.
ORVEX_REGISTER(Game::SliderMaterialLink, Game::kGameImage, "", "SliderMaterialLink") {
    c.field(ORVEX_FIELD(Public, sourceSlider)).field(ORVEX_FIELD(Public, valueLabel)).field(ORVEX_FIELD(Public, targetRenderer))
     .field(ORVEX_FIELD(Public, multiplier))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, OnSliderValue), {"x"});
}
