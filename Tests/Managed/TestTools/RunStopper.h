// A behaviour that destroys the test runner's object at once when its own object is switched on
// or off, as a test or tool that stops the run from inside one of the runner's own steps.
#pragma once
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexTest {

class RunStopper final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(RunStopper);
public:
    ScriptRef<OrvexEngine::GameObject> runner;
    bool onEnable;
    bool onDisable;

    void OnEnable();
    void OnDisable();

private:
    void Stop();
};

}  // namespace OrvexTest
