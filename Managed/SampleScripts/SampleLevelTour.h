// Not in the sample data; tests place it in level 0 of a data folder with a third level: it stays
// loaded and tours the levels through the Application class. It looks for a level that does not
// exist, quits and cancels in one frame, loads level 2 by its name in other letter case, waits
// for the traveller's load of level 1 by index, then loads level 2 again additively in the
// background; until then it cancels any quit at the end of each frame. Once that load is done, a
// pause makes it quit, which ends the run after the first frame that runs again.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class AsyncOperation; }

namespace SampleScripts {

class SampleLevelTour final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SampleLevelTour);
public:
    void Awake();
    void Update();
    void LateUpdate();
    void OnLevelWasLoaded(int32_t level);
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

private:
    int32_t updates;
    bool additiveDone;
    bool quitting;
    bool resumed;
    ScriptRef<OrvexEngine::AsyncOperation> additiveLoad;
};

}  // namespace SampleScripts
