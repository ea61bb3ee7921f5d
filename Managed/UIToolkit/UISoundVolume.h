// Binds the slider on its object to the toolkit's saved UI sound volume.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace UIToolkit {

class UISlider;

class UISoundVolume final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UISoundVolume);
public:
    void Start();
    void OnSliderValueChange(float value);

private:
    ScriptRef<UISlider> mSlider;
};

}  // namespace UIToolkit
