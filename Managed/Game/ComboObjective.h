// Completes when the kill combo reaches exactly its target.
#pragma once
#include "Managed/Game/PassFailObjective.h"

namespace Game {

class ComboObjective final : public PassFailObjective {
    ORVEX_SCRIPT_CLASS(ComboObjective);
public:
    int32_t target;

    void SetParameter(const Str& node) override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnGameEvent(int32_t level, int32_t kills);
};

}  // namespace Game
