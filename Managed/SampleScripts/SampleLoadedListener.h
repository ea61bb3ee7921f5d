// Not in the sample data; tests place it in the levels that the game's loading screen loads: its
// enable step logs whether a load runs and starts listening for the loading screen's announcement
// that the level is ready, and each announcement heard is logged, so a run shows it arrives once.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace SampleScripts {

class SampleLoadedListener final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SampleLoadedListener);
public:
    void OnEnable();
    void OnDisable();
    void OnLoaded();
};

}  // namespace SampleScripts
