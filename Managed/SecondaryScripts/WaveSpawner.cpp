/*
 * Runs a wave as a coroutine that fills the spawned list, then uses Update as a watcher that
 * empties it. The enabled flag is the switch between the two: off from Start, on once the last
 * point is served, off again after the actions have run.
 */
#include "Managed/SecondaryScripts/WaveSpawner.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/SecondaryScripts/ActionList.h"
#include "Managed/SecondaryScripts/InstancePoolManager.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Managed/SecondaryScripts/SpawnWatcher.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/SecondaryScripts/LateBinding.h"

namespace SecondaryGame {

void WaveSpawner::ctor() { spawned = New<System::List<ScriptRef<OrvexEngine::GameObject>>>(); }

// An enabled watcher would find the list empty before the wave and run the actions at once.
void WaveSpawner::Start() { set_enabled(false); }

Generator WaveSpawner::spawnWave() {
    const auto points = ScriptRef<ScriptObject>::FromObject(get_transform().Object());
    for (ScriptRef<ScriptObject> item : SecondaryScripts::ForEach(points)) {
        ScriptRef<OrvexEngine::Transform> point = SecondaryScripts::LateBinding::CoerceTo<ScriptRef<OrvexEngine::Transform>>(item);
        spawned->Add(InstancePoolManager::Spawn(prefab, point->get_position(), point->get_rotation()));
        ScriptRef<OrvexEngine::WaitForSeconds> wait = New<OrvexEngine::WaitForSeconds>(interval);
        // The wait also follows the last spawn, so watching begins one interval after it.
        co_yield wait;
    }
    // Enabled only now, since objects killed early could empty the list in mid-wave. With no child
    // points the actions run on the next Update.
    set_enabled(true);
}

void WaveSpawner::Update() {
    if (spawned->get_Count() == 0) {
        actions->run(this);
        // Switching off here keeps the actions to one run per wave.
        set_enabled(false);
        return;
    }
    // A long-lived oldest object holds back the entries behind it, but the end is the same. If
    // three are gone together, three frames remove them and the fourth runs the actions.
    if (IsGone(spawned->get_Item(0))) spawned->RemoveAt(0);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::WaveSpawner, SecondaryGame::kSecondaryScriptsImage, "", "WaveSpawner") {
    c.field(ORVEX_FIELD(Public, prefab)).field(ORVEX_FIELD(Public, actions)).field(ORVEX_FIELD(Public, spawned))
     .field(ORVEX_FIELD(Public, interval))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, Update))
     .method(ORVEX_METHOD(Public, spawnWave));
}
