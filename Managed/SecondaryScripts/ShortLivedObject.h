// Switches its object off after a few ticks; enabling it again starts the count afresh.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace SecondaryGame {

class ShortLivedObject final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ShortLivedObject);
public:
    int32_t maxTicks;
    int32_t ticks;

    void ctor();
    virtual void Main() {}
    virtual void reset();
    // Off once the count exceeds maxTicks: with 2, on the third tick.
    virtual void tick();

private:
    void OnEnable() { reset(); }
    void Update() { tick(); }
};

}  // namespace SecondaryGame
