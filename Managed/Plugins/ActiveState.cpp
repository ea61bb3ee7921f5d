/*
 * Forwards pooled objects' switching and querying to the game object.
 */
#include "Managed/Plugins/ActiveState.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

void ActiveState::Set(const ScriptRef<OrvexEngine::GameObject>& gameObject, bool active) { gameObject->SetActive(active); }

// This reads the state within the hierarchy, so after Set with true an object below an inactive
// parent still answers false.
bool ActiveState::Get(const ScriptRef<OrvexEngine::GameObject>& gameObject) { return gameObject->get_activeInHierarchy(); }

}  // namespace Plugins

ORVEX_REGISTER(Plugins::ActiveState, Plugins::kPluginsImage, "", "ActiveState") {
    c.method(ORVEX_STATIC_METHOD(Public, Set), {"gameObject", "active"})
     .method(ORVEX_STATIC_METHOD(Public, Get), {"gameObject"});
}
