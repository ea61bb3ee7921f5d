/*
 * Recolours a widget on each Update from the value of the slider found in Start, which also
 * applies the colour once straight away. The slider is read directly and not through its change
 * message.
 */
#include "Managed/UIToolkit/UISliderColors.h"

#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::Color;

void UISliderColors::ctor() {
    colors = ScriptArrayOf<Color>::Create(3);
    (*colors)[0] = Color::get_red();
    (*colors)[1] = Color::get_yellow();
    (*colors)[2] = Color::get_green();
}

void UISliderColors::Start() {
    mSlider = GetComponent<UISlider>();
    Update();
}

void UISliderColors::Update() {
    if (!IsAlive(sprite) || !colors || colors->GetLength() == 0) return;
    const int32_t count = colors->GetLength();
    const float x = mSlider->get_sliderValue() * float(count - 1);
    const int32_t i = OrvexEngine::Mathf::FloorToInt(x);
    Color c = (*colors)[0];
    // With three colours a value of 0.75 gives x = 1.5, halfway between the second and the third.
    // At 1, x is 2 and the last colour is taken as it is, so nothing past the end is read.
    if (i >= 0) c = i + 1 < count ? Color::Lerp((*colors)[i], (*colors)[i + 1], x - float(i)) : (*colors)[i < count ? i : count - 1];
    c.a = sprite->get_color().a;
    sprite->set_color(c);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UISliderColors, UIToolkit::kUIToolkitImage, "", "UISliderColors") {
    c.field(ORVEX_FIELD(Public, sprite)).field(ORVEX_FIELD(Public, colors)).field(ORVEX_FIELD(Private, mSlider))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
