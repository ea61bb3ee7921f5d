// A keyboard test rig: A and D yaw a child up to 60 degrees either way, and it springs back a
// degree a frame once the key is let go.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class KeyboardYawTilt final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(KeyboardYawTilt);
public:
    ScriptRef<OrvexEngine::Transform> tiltChild;
    bool returning;

private:
    void Start();
    void Update();
};

}  // namespace Game
