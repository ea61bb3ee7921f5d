/*
 * Start loads the stored volume into the slider and makes this object its message receiver; later
 * slider messages write the volume back.
 */
#include "Managed/UIToolkit/UISoundVolume.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void UISoundVolume::Start() {
    mSlider = GetComponent<UISlider>();
    mSlider->set_sliderValue(UITools::get_soundVolume());
    // Messages reach OnSliderValueChange because that is the slider's default functionName; a
    // slider set to another name would not call it.
    mSlider->eventReceiver = get_gameObject();
}

// The tools save the volume at once.
void UISoundVolume::OnSliderValueChange(float value) { UITools::set_soundVolume(value); }

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UISoundVolume, UIToolkit::kUIToolkitImage, "", "UISoundVolume") {
    c.field(ORVEX_FIELD(Private, mSlider))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnSliderValueChange), {"value"});
}
