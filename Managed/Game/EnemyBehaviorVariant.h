// An enemy whose death is told to the objectives with a flag of its own, unless it keeps its death
// quiet.
#pragma once
#include "Managed/Game/EnemyBehavior.h"

namespace Game {

class EnemyBehaviorVariant : public EnemyBehavior {
    ORVEX_SCRIPT_CLASS(EnemyBehaviorVariant);
public:
    // Set in the prefab.
    bool variantFlag;
    bool suppressVariantDied;

    ORVEX_STATIC_EVENT(VariantDied, System::Action<bool>);

    void Die() override;
};

}  // namespace Game
