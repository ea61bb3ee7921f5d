// An electric beam: a jagged line from this object to its end point, a straight core line with
// random texture frames and width, point lights scattered along it and an optional fade-out that
// freezes the shape after the first frame.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class LineRenderer; class Texture; class Transform; }

namespace SecondaryGame {

class LightningBeam final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LightningBeam);
public:
    ScriptRef<OrvexEngine::LineRenderer> coreLine;
    ScriptRef<OrvexEngine::Transform> endPoint;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Texture>>> frames;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Transform>>> beamLights;
    int32_t density;         // jagged vertices per 40 units of beam
    float jitter;
    float textureLength;
    float jaggedWidth;
    OrvexEngine::Color beamColor;
    bool snapToHit;
    bool fadeOut;
    float maxDistance;
    float alphaStep;
    float intensityStep;
    int32_t segmentCount;
    bool fading;
    bool frozen;

    void ctor();
    virtual void Main() {}
    virtual void detachEnd();
    virtual void updateBeam();
    // The frame a random value in 0..1 picks; a value of exactly 1 gives the last frame.
    static int32_t FrameIndex(float randomValue, int32_t count);

private:
    void Start() { detachEnd(); }
    void Update() { updateBeam(); }
    void AimAtEnd();
    void LightUp(float length);
    void ShowFrame();
};

}  // namespace SecondaryGame
