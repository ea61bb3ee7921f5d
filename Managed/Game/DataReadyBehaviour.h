// A screen that waits for two things before it fills itself: the loading scene's finished load and
// the game data. Enabling listens for both; disabling stops listening.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class DataReadyBehaviour : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DataReadyBehaviour);
public:
    bool loadingFinished;

    virtual void OnGameDataReady();
    // Stops listening for the load and notes that it finished.
    virtual void OnLoadingFinished();
    virtual void OnDisable();
    virtual void OnEnable();
    virtual void Start();
};

}  // namespace Game
