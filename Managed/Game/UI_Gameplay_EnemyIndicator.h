// A screen-edge marker of an enemy, tinted from a far to a near colour by how close the enemy
// lies to the player's heading. The edge indicator manager spawns two per enemy from a pool.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class UI_Gameplay_EnemyIndicator : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_EnemyIndicator);
public:
    // The plain and the alert-capable kinds given to `Init`.
    static constexpr int32_t kBasicKind = 0;
    static constexpr int32_t kAlertKind = 1;

    OrvexEngine::Color farColor;
    OrvexEngine::Color nearColor;
    int32_t kind;
    bool visible;

    void ctor();
    virtual void SetVisible(bool value);
    virtual void SetProximity(float t);
    virtual void Init(int32_t kind);

protected:
    // From far at 0 to near at 1, clamped.
    OrvexEngine::Color ProximityColor(float t);
};

}  // namespace Game
