// Fires pooled projectiles at a steady rate while its trigger is held, each with a little spread.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class AudioClip; class GameObject; }

namespace SecondaryGame {

class ProjectileLauncher : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ProjectileLauncher);
public:
    ScriptRef<OrvexEngine::GameObject> projectilePrefab;
    ScriptRef<OrvexEngine::AudioClip> fireSound;
    float shotsPerSecond;
    float spreadAngle;
    bool firing;
    float lastShotTime;

    void ctor();
    void startFiring() { firing = true; }
    void stopFiring() { firing = false; }
    // The first shot comes at once.
    virtual void Update();
    virtual void fire();

protected:
    // The pause that follows a shot beyond the fire rate's.
    virtual float ExtraDelay() { return 0; }
};

}  // namespace SecondaryGame
