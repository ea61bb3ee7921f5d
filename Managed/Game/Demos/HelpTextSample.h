// A sample scene whose behaviour only provides the frame's help text.
#pragma once
#include "Managed/Game/Demos/GestureSampleBase.h"

namespace Game {

class HelpTextSample final : public GestureSampleBase {
    ORVEX_SCRIPT_CLASS(HelpTextSample);
public:
    ScriptRef<ScriptString> GetHelpText() override;
};

}  // namespace Game
