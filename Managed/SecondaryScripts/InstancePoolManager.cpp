/*
 * Serves clones from prewarmed pools and tracks which of them are out. initialise() fills the
 * pools and creates activeObjects before Spawn can use them; Spawn takes a clone from the matching
 * pool, places it and marks it true, and Despawn recognises a clone by its key in that table and
 * marks it false. Both static calls reach this state through the instance field and fall back to
 * plain Instantiate and Destroy without it.
 */
#include "Managed/SecondaryScripts/InstancePoolManager.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/InstancePool.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/SecondaryScripts/LateBinding.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace SecondaryGame {

void InstancePoolManager::initialise() {
    ORVEX_FRAME();
    instance = this;
    int32_t total = 0;
    for (int32_t i = 0; pools && i < pools->GetLength(); ++i) {
        ScriptRef<InstancePool> pool = pools->Get(i);
        if (!pool) continue;
        // A pool without a clone to hand out is refused: Spawn passes it by and instantiates. A
        // loaded record holds the clones' array as read, empty, which would mark it prewarmed.
        if (pool->size <= 0) {
            // Spawn takes a null array as the sign of a pool it must not use.
            pool->instances = nullptr;
            OrvexEngine::Debug::LogError(SecondaryScripts::LateBinding::Concat("A pool needs at least one instance; refused a size of "_s,
                                                                               pool->size),
                                         ScriptRef<OrvexEngine::Object>(this));
            continue;
        }
        pool->prewarm();
        total += pool->size;
    }
    // The total is only the starting capacity: pools of 10 and 5 reserve room for 15, but the
    // table stays empty until clones are spawned.
    activeObjects = New<System::Dictionary<ScriptRef<OrvexEngine::GameObject>, bool>>(total);
}

ScriptRef<OrvexEngine::GameObject> InstancePoolManager::Spawn(const ScriptRef<OrvexEngine::GameObject>& prefab,
                                                              OrvexEngine::Vector3 position, OrvexEngine::Quaternion rotation) {
    ORVEX_FRAME();
    ScriptRef<InstancePool> pool;
    // The implicit test also fails for a manager that was destroyed, for instance with its scene,
    // although the static reference still holds it.
    if (OrvexEngine::Object::op_Implicit(instance) && instance->pools) {
        for (int32_t i = 0; i < instance->pools->GetLength(); ++i) {
            ScriptRef<InstancePool> candidate = instance->pools->Get(i);
            // The scan does not stop at a match, so with two pools for one prefab the later one
            // serves.
            if (candidate && candidate->instances && OrvexEngine::Object::op_Equality(candidate->prefab, prefab)) pool = candidate;
        }
    }
    if (!pool) return as_cast<OrvexEngine::GameObject>(OrvexEngine::Object::Instantiate(prefab, position, rotation));
    // When every clone is out, next() itself calls Despawn on the one it returns, which marks it
    // false; the true set below therefore has to come after this call.
    ScriptRef<OrvexEngine::GameObject> object = pool->next();
    if (!object) return object;   // its prefab is gone too
    ScriptRef<OrvexEngine::Transform> transform = object->get_transform();
    // The clone is placed while still inactive, so its OnEnable handlers already see the new
    // position and rotation.
    transform->set_position(position);
    transform->set_rotation(rotation);
    object->SetActive(true);
    // set_Item adds the key on a clone's first spawn and overwrites it on later ones, where an Add
    // would fail on the duplicate.
    instance->activeObjects->set_Item(object, true);
    return object;
}

void InstancePoolManager::Despawn(const ScriptRef<OrvexEngine::GameObject>& object) {
    ORVEX_FRAME();
    // No pool holds nothing: a null goes to Destroy, which ignores it, as it does without pools.
    const bool pooled = object && OrvexEngine::Object::op_Implicit(instance) && instance->activeObjects &&
                        instance->activeObjects->ContainsKey(object);
    if (pooled) {
        // The key stays in the table, so a second Despawn of the same clone deactivates it again
        // and does not destroy it.
        object->SetActive(false);
        instance->activeObjects->set_Item(object, false);
        return;
    }
    OrvexEngine::Object::Destroy(object);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::InstancePoolManager, SecondaryGame::kSecondaryScriptsImage, "", "InstancePoolManager") {
    c.field(ORVEX_FIELD(Public, instance)).field(ORVEX_FIELD(Public, pools)).field(ORVEX_FIELD(Public, activeObjects))
     .method(ORVEX_STATIC_METHOD(Public, Spawn), {"prefab", "position", "rotation"})
     .method(ORVEX_STATIC_METHOD(Public, Despawn), {"object"})
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, initialise)).method(ORVEX_METHOD(Private, Awake));
}
