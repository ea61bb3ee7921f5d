#include "Managed/Game/EnemyBehaviorVariant.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// A frozen enemy's death only waits, so the event follows the death that marks it dead.
void EnemyBehaviorVariant::Die() {
    EnemyBehavior::Die();
    if (dead && !suppressVariantDied) RaiseEvent(VariantDied, variantFlag);
}

}  // namespace Game

ORVEX_REGISTER(Game::EnemyBehaviorVariant, Game::kGameImage, "", "EnemyBehaviorVariant") {
    c.field(ORVEX_FIELD(Public, variantFlag)).field(ORVEX_FIELD(Public, suppressVariantDied))
     .event(ORVEX_STATIC_EVENT_OF(Public, VariantDied)).method(ORVEX_METHOD(Public, Die));
}
