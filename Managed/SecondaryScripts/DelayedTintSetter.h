// Sets the renderer's tint after a number of frames, then switches itself off.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace SecondaryGame {

class DelayedTintSetter final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DelayedTintSetter);
public:
    int32_t framesLeft;   // a start of 0 or less never reaches 0

    void ctor() { framesLeft = 1; }
    virtual void Main() {}
    virtual void countDown();

private:
    void Update() { countDown(); }
};

}  // namespace SecondaryGame
