// A line-renderer beam whose two texture layers scroll along it, whose width pulses and whose end
// follows the forward ray's hit (200 units when nothing is hit), with an optional marker on the hit.
// A coroutine lets the scroll multiplier and the lowest pulse drift at random, so the beam flickers.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Coroutines/ScriptGenerator.h"

namespace OrvexEngine { class GameObject; class LineRenderer; }

namespace SecondaryGame {

class ForwardRaycaster;

class ScrollingBeam final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ScrollingBeam);
public:
    static constexpr float kMissLength = 200;
    static constexpr float kTilesPerUnit = 0.1f;

    ScriptRef<OrvexEngine::GameObject> hitMarker;
    ScriptRef<OrvexEngine::LineRenderer> beamLine;
    ScriptRef<ForwardRaycaster> raycaster;
    float scrollSpeed;
    float pulseRate;
    float tileScale;
    float widthScale;
    float minPulse;      // drifts at random around 0.55
    float speedJitter;   // drifts at random around 1

    void ctor();
    virtual void Main() {}
    virtual void setUp();
    virtual Generator flicker();
    virtual void updateBeam();

private:
    void Start() { setUp(); }
    void Update() { updateBeam(); }
    void StretchTo(float length);
    void PlaceMarker(const OrvexEngine::Vector3& point, const OrvexEngine::Vector3& normal);
};

}  // namespace SecondaryGame
