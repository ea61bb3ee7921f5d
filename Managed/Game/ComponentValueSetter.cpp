/*
 * Copies a configured number into the swaySpeed of the IdleSway on the same object, once, at
 * Start.
 */
#include "Managed/Game/ComponentValueSetter.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/IdleSway.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void ComponentValueSetter::ctor() { value = 0.5f; }

void ComponentValueSetter::Start() {
    ScriptRef<IdleSway> sway = get_gameObject()->GetComponent<IdleSway>();
    // Without an IdleSway nothing happens. Changing value after Start has no effect, because it is
    // not copied again.
    if (sway) sway->swaySpeed = value;
}

}  // namespace Game

ORVEX_REGISTER(Game::ComponentValueSetter, Game::kGameImage, "", "ComponentValueSetter") {
    c.field(ORVEX_FIELD(Public, value)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start));
}
