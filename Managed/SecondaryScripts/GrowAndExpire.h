// Grows its object towards a uniform target scale and destroys it after a lifetime.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace SecondaryGame {

class GrowAndExpire final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GrowAndExpire);
public:
    float targetScale;
    float growRate;
    float lifetime;

    void ctor();
    virtual void Main() {}
    virtual void scheduleDestroy();
    // Eases: each frame closes deltaTime x growRate of the remaining gap.
    virtual void grow();

private:
    void Start() { scheduleDestroy(); }
    void Update() { grow(); }
};

}  // namespace SecondaryGame
