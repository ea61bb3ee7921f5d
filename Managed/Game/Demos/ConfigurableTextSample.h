// A sample scene whose help and first status texts are set in the scene.
#pragma once
#include "Managed/Game/Demos/GestureSampleBase.h"

namespace Game {

class ConfigurableTextSample final : public GestureSampleBase {
    ORVEX_SCRIPT_CLASS(ConfigurableTextSample);
public:
    ScriptRef<ScriptString> helpTextValue;
    ScriptRef<ScriptString> statusTextValue;

    void ctor();
    void Start() override;
    ScriptRef<ScriptString> GetHelpText() override { return helpTextValue; }
};

}  // namespace Game
