// Mirrors a slider's value, times a factor, into a shared material's float and a label.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Renderer; }
namespace UIToolkit { class UILabel; class UISlider; }

namespace Game {

class SliderMaterialLink final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SliderMaterialLink);
public:
    ScriptRef<UIToolkit::UISlider> sourceSlider;
    ScriptRef<UIToolkit::UILabel> valueLabel;
    ScriptRef<OrvexEngine::Renderer> targetRenderer;
    float multiplier;

    void ctor();
    void OnSliderValue(float x);

private:
    void Awake();
    void OnEnable();
    void OnDisable();
    void TakeOwnSlider();
};

}  // namespace Game
