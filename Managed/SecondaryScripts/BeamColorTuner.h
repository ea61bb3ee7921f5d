// Three on-screen sliders and a reset button that edit a lightning beam's colour while it runs.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace SecondaryGame {

class LightningBeam;

class BeamColorTuner final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(BeamColorTuner);
public:
    ScriptRef<LightningBeam> beam;
    OrvexEngine::Color savedColor;   // the colour when the tuner started, restored by the button

    virtual void Main() {}
    virtual void remember();
    virtual void drawControls();

private:
    void Start() { remember(); }
    void OnGUI() { drawControls(); }
};

}  // namespace SecondaryGame
