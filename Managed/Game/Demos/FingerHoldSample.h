// The press, hold and release sample: a press or release on its object makes a burst, and a finger
// held still on the hold object charges that object's emitter while it shows the highlight.
#pragma once
#include "Managed/Game/Demos/GestureSampleBase.h"

namespace OrvexEngine { class Material; class ParticleEmitter; }

namespace Game {

class FingerHoldSample final : public GestureSampleBase {
    ORVEX_SCRIPT_CLASS(FingerHoldSample);
public:
    ScriptRef<OrvexEngine::GameObject> fingerDownObject;
    ScriptRef<OrvexEngine::GameObject> holdObject;
    ScriptRef<OrvexEngine::GameObject> fingerUpObject;
    ScriptRef<OrvexEngine::Material> highlightMaterial;
    ScriptRef<OrvexEngine::ParticleEmitter> holdEmitter;
    ScriptRef<OrvexEngine::Material> savedMaterial;
    float chargeDelay;
    float chargeTime;
    float minEmission;
    float maxEmission;
    int32_t holdFingerIndex;

    void ctor();
    void Start() override;
    ScriptRef<ScriptString> GetHelpText() override;
    void OnEnable();
    void OnDisable();
    void OnFingerDown(int32_t fingerIndex, Vector2 position);
    void OnFingerUp(int32_t fingerIndex, Vector2 position, float heldSeconds);
    void OnFingerStationaryBegin(int32_t fingerIndex, Vector2 position);
    void OnFingerStationary(int32_t fingerIndex, Vector2 position, float elapsed);
    void OnFingerStationaryEnd(int32_t fingerIndex, Vector2 position, float elapsed);

private:
    void Hook(bool add);
};

}  // namespace Game
