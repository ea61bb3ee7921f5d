/*
 * Looks a component up by class name on a game object and adds one when the lookup gives no live
 * result. Attach applies this to its own object with componentName, and other code can call the
 * static FetchOrAdd for any object.
 */
#include "Managed/Game/ComponentAttachBase.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

ScriptRef<OrvexEngine::Component> ComponentAttachBase::Attach() { return FetchOrAdd(get_gameObject(), componentName); }

ScriptRef<OrvexEngine::Component> ComponentAttachBase::FetchOrAdd(const ScriptRef<OrvexEngine::GameObject>& target,
                                                                  const ScriptRef<ScriptString>& className) {
    ScriptRef<OrvexEngine::Component> found = target->GetComponent(className);
    // A component that was found but is no longer live counts as missing, so the caller gets a
    // newly added one instead of the dead reference.
    return IsLive(found) ? found : target->AddComponent(className);
}

}  // namespace Game

ORVEX_REGISTER(Game::ComponentAttachBase, Game::kGameImage, "", "ComponentAttachBase") {
    c.field(ORVEX_FIELD(Public, componentName)).method(ORVEX_METHOD(Public, Attach))
     .method(ORVEX_STATIC_METHOD(Public, FetchOrAdd), {"target", "className"});
}
