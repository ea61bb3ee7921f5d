// Notes once that the level-start panel is ready; it listens while it is enabled.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class ReadyListener : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ReadyListener);
public:
    bool isReady;

    virtual void OnAppEvent();
    virtual void OnReady();
    virtual void Unsubscribe();
    virtual void Subscribe();
    // For kinds to fill; the base does nothing.
    virtual void Refresh();

private:
    void OnEnable();
    void OnDisable();
};

}  // namespace Game
