/*
 * The component's enabled flag serves as its state. Start switches it off, spawn switches it on
 * when there are actions to run, and Update polls until the spawned object is gone, runs the
 * actions and switches itself off again.
 */
#include "Managed/SecondaryScripts/SpawnWatcher.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/ActionList.h"
#include "Managed/SecondaryScripts/InstancePoolManager.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

bool IsGone(const ScriptRef<OrvexEngine::GameObject>& object) {
    // The alive test comes first, because the active state can be asked only of a living object.
    return !OrvexEngine::Object::op_Implicit(object) || !object->get_activeInHierarchy();
}

void SpawnWatcher::Start() { set_enabled(false); }

void SpawnWatcher::spawn() {
    ScriptRef<OrvexEngine::Transform> own = get_transform();
    // A further spawn replaces this reference, so only the latest object is watched.
    spawned = InstancePoolManager::Spawn(prefab, own->get_position(), own->get_rotation());
    if (actions && actions->actions && actions->actions->GetLength() > 0) set_enabled(true);
}

void SpawnWatcher::Update() {
    if (!IsGone(spawned)) return;
    actions->run(this);
    // Left on, the component would run the actions again in each frame while the object stays
    // gone.
    set_enabled(false);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::SpawnWatcher, SecondaryGame::kSecondaryScriptsImage, "", "SpawnWatcher") {
    c.field(ORVEX_FIELD(Public, prefab)).field(ORVEX_FIELD(Public, actions)).field(ORVEX_FIELD(Public, spawned))
     .method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, Update)).method(ORVEX_METHOD(Public, spawn));
}
