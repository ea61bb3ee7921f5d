// Shows the phase of the first touch on screen and logs every change of it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/TouchStage.h"

namespace Game {

class TouchPhaseMonitor final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TouchPhaseMonitor);
public:
    OrvexEngine::Rect labelRect;
    bool touching;
    OrvexEngine::TouchStage phase;

    void ctor();
    OrvexEngine::TouchStage GetPhase() { return phase; }
    // Logs the change from the stored phase; the same phase again logs nothing.
    void SetPhase(OrvexEngine::TouchStage value);
    void Update();
    void OnGUI();
};

}  // namespace Game
