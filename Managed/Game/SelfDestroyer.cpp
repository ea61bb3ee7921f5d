/*
 * Both overloads hand Destroy the game object and not this component, so everything attached to it
 * goes too.
 */
#include "Managed/Game/SelfDestroyer.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void SelfDestroyer::DestroySelf() { Destroy(ScriptRef<OrvexEngine::Object>(get_gameObject())); }
void SelfDestroyer::DestroySelf(float delay) { Destroy(ScriptRef<OrvexEngine::Object>(get_gameObject()), delay); }

}  // namespace Game

ORVEX_REGISTER(Game::SelfDestroyer, Game::kGameImage, "", "SelfDestroyer") {
    // The overloads share a name, so each is registered by its signature.
    c.method(ORVEX_OVERLOAD(Public, DestroySelf, void())).method(ORVEX_OVERLOAD(Public, DestroySelf, void(float)), {"delay"});
}
