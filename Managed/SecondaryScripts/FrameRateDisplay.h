// Shows the frame time and rate in a corner screen text, refreshed about once per interval.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class GUIText; }

namespace SecondaryGame {

class FrameRateDisplay final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(FrameRateDisplay);
public:
    ScriptRef<OrvexEngine::GUIText> label;
    float interval;
    double lastTime;
    int32_t frames;

    void ctor() { interval = 1; }
    virtual void Main() {}
    virtual void Start();
    virtual void OnDisable();
    virtual void Update();

private:
    void makeLabel();
};

}  // namespace SecondaryGame
