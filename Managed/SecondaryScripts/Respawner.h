// Puts its object back at the last checkpoint's spawn point and brings every damageable in the
// scene back to full health.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class Transform; }

namespace SecondaryGame {

class Respawner final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(Respawner);
public:
    ScriptRef<OrvexEngine::Transform> spawnPoint;

    virtual void Main() {}
    virtual void respawn();
    // Alive and at full health; regeneration and the enabled state are left as they are.
    static void resetAllHealth();
};

}  // namespace SecondaryGame
