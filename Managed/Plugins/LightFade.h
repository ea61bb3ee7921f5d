// Fades its light from the intensity it started with to a target over a duration, after an
// optional delay with the light off; can destroy its object once the fade is done.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Light; }

namespace Plugins {

class LightFade final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LightFade);
public:
    float duration;
    float startDelay;
    float targetIntensity;
    bool destroyWhenDone;

    void ctor();
    void Start();
    void OnEnable();
    void Update();

private:
    // The object's light, else none: a light removed mid-fade leaves the fade to keep its time and end.
    ScriptRef<OrvexEngine::Light> LiveLight();

    float startIntensity;
    float elapsed;
    float delayLeft;
};

}  // namespace Plugins
