// Not in the sample data; tests place it in level 0 and drive the player from an event file. It
// stays loaded, opens the on-screen keyboard on its first update, and logs on every update what
// scripts read of the first controller, the keyboard, the touches and the device.
#pragma once
#include <cstdint>
#include <string>

#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine {
class TouchScreenKeyboard;
}

namespace SampleScripts {

class SampleInputProbe final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SampleInputProbe);
public:
    void Awake();
    void Update();

private:
    int32_t updates;
    ScriptRef<OrvexEngine::TouchScreenKeyboard> keyboard;
};

}  // namespace SampleScripts
