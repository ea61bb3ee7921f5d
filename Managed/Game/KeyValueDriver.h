// A value that the W and S keys raise and lower, fed every frame into the sway angle of the
// idle sway beside it (whose sway axis it sets to y at start-up).
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class IdleSway;

class KeyValueDriver final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(KeyValueDriver);
public:
    ScriptRef<IdleSway> driven;
    float value;
    float rate;

    void ctor();

private:
    void Start();
    void Update();
};

}  // namespace Game
