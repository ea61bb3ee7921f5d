// Tints a widget along a list of colours by the value of the slider on its object, keeping the
// widget's own alpha.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace UIToolkit {

class UISlider;
class UIWidget;

class UISliderColors final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UISliderColors);
public:
    ScriptRef<UIWidget> sprite;
    // Spread evenly over the value range.
    ScriptRef<ScriptArrayOf<OrvexEngine::Color>> colors;

    void ctor();
    void Start();
    void Update();

private:
    ScriptRef<UISlider> mSlider;
};

}  // namespace UIToolkit
