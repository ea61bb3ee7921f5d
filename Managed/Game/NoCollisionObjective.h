// Passes at the level's end unless the vehicle touches an object that reports the touch.
#pragma once
#include "Managed/Game/PassFailObjective.h"

namespace Game {

class NoCollisionObjective final : public PassFailObjective {
    ORVEX_SCRIPT_CLASS(NoCollisionObjective);
public:
    void Subscribe() override;
    void Unsubscribe() override;
    void Evaluate() override;
    void OnGameEvent();
};

}  // namespace Game
