#include "Managed/SecondaryScripts/InstancePool.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/SecondaryScripts/InstancePoolManager.h"
#include "Managed/SecondaryScripts/RingIndex.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/SecondaryScripts/LateBinding.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <algorithm>

namespace SecondaryGame {

void InstancePool::ctor() { size = 10; }

void InstancePool::prewarm() {
    ORVEX_FRAME();
    instances = ScriptArrayOf<ScriptRef<OrvexEngine::GameObject>>::Create(size);
    for (int32_t i = 0; i < size; ++i) makeClone(i);
}

ScriptRef<OrvexEngine::GameObject> InstancePool::makeClone(int32_t slot) {
    ScriptRef<OrvexEngine::GameObject> clone;
    if (OrvexEngine::Object::op_Implicit(prefab))
        clone = as_cast<OrvexEngine::GameObject>(OrvexEngine::Object::Instantiate(prefab));
    instances->Set(slot, clone);
    if (!clone) return clone;
    clone->SetActive(false);
    clone->set_name(SecondaryScripts::LateBinding::Concat(clone->get_name(), slot));
    return clone;
}

ScriptRef<OrvexEngine::GameObject> InstancePool::next() {
    ORVEX_FRAME();
    // The ring is the clones made: a size a script raised after the warm-up makes no more of them
    // (Spawn never grows a pool), and walking past them would fail every Spawn.
    const int32_t ring = std::min(size, instances->GetLength());
    // The cursor is a serialized field: one outside the ring (from scene data or a script) starts
    // the scan at its place in the ring, rather than failing every Spawn on an index error.
    cursor = RingIndex(cursor, ring);
    ScriptRef<OrvexEngine::GameObject> candidate;
    for (int32_t count = 0; count < ring; ++count) {
        candidate = instances->Get(cursor);
        // A clone destroyed by other means than Despawn is made again in its slot, free.
        if (!OrvexEngine::Object::op_Implicit(candidate)) candidate = makeClone(cursor);
        if (!candidate || !candidate->get_activeSelf()) break;
        cursor = ScriptRemainder(cursor + 1, ring);
    }
    if (candidate && candidate->get_activeSelf()) {
        using SecondaryScripts::LateBinding;
        // A prefab destroyed while its clones live has no name to give; the clone is recycled all the same.
        ScriptRef<ScriptString> prefabName;
        if (OrvexEngine::Object::op_Implicit(prefab)) prefabName = prefab->get_name();
        ScriptRef<ScriptString> text = LateBinding::Concat(
            LateBinding::Concat(LateBinding::Concat("Every instance of '"_s, prefabName), "' in its pool of "_s), ring);
        OrvexEngine::Debug::LogWarning(LateBinding::Concat(text, " is in use: the latest is taken back"_s), candidate);
        InstancePoolManager::Despawn(candidate);
    }
    cursor = ScriptRemainder(cursor + 1, ring);
    return candidate;
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::InstancePool, SecondaryGame::kSecondaryScriptsImage, "", "InstancePool") {
    c.field(ORVEX_FIELD(Public, prefab)).field(ORVEX_FIELD(Public, instances)).field(ORVEX_FIELD(Public, size))
     .field(ORVEX_FIELD(Public, cursor))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, next)).method(ORVEX_METHOD(Public, prewarm))
     .attributes(kTypePublic | kTypeSerializable);
}
