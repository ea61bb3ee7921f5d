// Passes when the level ends within the time limit; the clock waits for the waves and stops while
// an overlay is open.
#pragma once
#include "Managed/Game/Objective.h"

namespace Game {

class TimeLimitObjective final : public Objective {
    ORVEX_SCRIPT_CLASS(TimeLimitObjective);
public:
    float limit;
    float remaining;
    bool paused;
    bool started;
    bool overlayOpen;

    void ctor();
    void SetParameter(const Str& node) override;
    void Activate() override;
    void ResetProgress() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Evaluate() override;
    float Progress() override;
    Str ProgressText() override;
    void OnGameEvent(float delta);
    void OnOverlayOpened();
    void OnOverlayClosed();
    void StartTimer();

private:
    void RefreshPaused();
};

}  // namespace Game
