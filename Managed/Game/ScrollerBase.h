// The base of the horizontal scrollers: a mode and two factors that the scrolling kinds may use.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

#include <cstdint>

namespace Game {

class ScrollerBase : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ScrollerBase);
public:
    int32_t mode;
    float factorA;
    float factorB;

    void ctor();
    virtual void Apply(float value);
    virtual void SetMode(int32_t value);
};

}  // namespace Game
