/*
 * Keeps running counts for a level in one scene component behind static methods. Callers hand
 * objects to RecordObject, which sorts them by layer; the getters read the counts back, as the
 * results screen does. Every static call goes through get_Instance, and without a live component
 * the getters answer with zero or an empty array.
 */
#include "Managed/TestTools/Samples/LevelStats.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/LayerMask.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace TestTools::Samples {

void LevelStats::ctor() {
    // These default names decide which objects are counted; an object on a layer with neither name
    // is ignored.
    countedLayerName = ScriptString::FromUtf8("Enemies");
    namedLayerName = ScriptString::FromUtf8("Pickups");
    countsByName = New<Counts>();
}

ScriptRef<LevelStats> LevelStats::get_Instance() {
    // The scene is searched only when the cached component is missing or destroyed.
    if (!OrvexEngine::IsLiveReference(cachedInstance)) cachedInstance = FindObjectOfType<LevelStats>();
    // Turns a dead reference into a plain null, so callers need only a simple test.
    return OrvexEngine::IsLiveReference(cachedInstance) ? cachedInstance : nullptr;
}

int32_t LevelStats::GetCountedLayerTotal() {
    const ScriptRef<LevelStats> stats = get_Instance();
    return stats ? stats->countedLayerTotal : 0;
}

ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>> LevelStats::GetRecordedNames() {
    const ScriptRef<LevelStats> stats = get_Instance();
    if (!stats) return ScriptArrayOf<ScriptRef<ScriptString>>::Create(0);
    auto names = ScriptArrayOf<ScriptRef<ScriptString>>::Create(stats->countsByName->get_Count());
    int32_t at = 0;
    // The names come in the dictionary's own order; nothing sorts them.
    for (const auto& name : stats->countsByName->get_Keys()) names->Set(at++, name);
    return names;
}

int32_t LevelStats::GetCountForName(const ScriptRef<ScriptString>& name) {
    const ScriptRef<LevelStats> stats = get_Instance();
    int32_t count = 0;
    // A name that was never recorded gives 0, the same as having no statistics.
    if (stats) stats->countsByName->TryGetValue(name, count);
    return count;
}

float LevelStats::GetElapsedTime() {
    const ScriptRef<LevelStats> stats = get_Instance();
    // Game time, so it stands still while PauseMenu holds the time scale at zero.
    return stats ? OrvexEngine::Time::get_time() - stats->levelStartTime : 0.0f;
}

void LevelStats::RecordObject(const ScriptRef<OrvexEngine::GameObject>& gameObject) {
    const ScriptRef<LevelStats> stats = get_Instance();
    if (!stats) {
        OrvexEngine::Debug::Log("LevelStats: no statistics in the scene to record into"_s);
        return;
    }
    const int32_t layer = gameObject->get_layer();
    // The total-only layer is tested first; if both names meant the same layer, no object would be
    // counted by name.
    if (layer == OrvexEngine::LayerMask::NameToLayer(stats->countedLayerName)) {
        ++stats->countedLayerTotal;
    } else if (layer == OrvexEngine::LayerMask::NameToLayer(stats->namedLayerName)) {
        const ScriptRef<ScriptString> name = gameObject->get_name();
        int32_t count = 0;
        // The first object of a name starts from 0 and stores 1. The name is the key exactly as it
        // stands, so "Coin (1)" does not add to "Coin".
        stats->countsByName->TryGetValue(name, count);
        stats->countsByName->set_Item(name, count + 1);
    }
}

// The static reference outlives the scene; clearing it makes the next call search again.
void LevelStats::OnDestroy() { cachedInstance = nullptr; }

void LevelStats::OnLevelWasLoaded(int32_t) {
    // Zero means not started yet, so later level loads leave the first start time alone.
    if (levelStartTime == 0.0f) levelStartTime = OrvexEngine::Time::get_time();
}

}  // namespace TestTools::Samples

ORVEX_REGISTER(TestTools::Samples::LevelStats, TestTools::kTestToolsImage, "", "LevelStats") {
    using Orvex::Script::kNoAccessor;
    c.field(ORVEX_FIELD(Public, countedLayerName)).field(ORVEX_FIELD(Public, namedLayerName))
     .field(ORVEX_FIELD(Private, countsByName)).field(ORVEX_FIELD(Private, countedLayerTotal))
     .field(ORVEX_FIELD(Private, levelStartTime)).field(ORVEX_FIELD(Private, cachedInstance))
     .ctor(ORVEX_METHOD(Public, ctor)).property("Instance", ORVEX_STATIC_METHOD(Public, get_Instance), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Public, GetCountedLayerTotal)).method(ORVEX_STATIC_METHOD(Public, GetRecordedNames))
     .method(ORVEX_STATIC_METHOD(Public, GetCountForName), {"name"}).method(ORVEX_STATIC_METHOD(Public, GetElapsedTime))
     .method(ORVEX_STATIC_METHOD(Public, RecordObject), {"gameObject"}).method(ORVEX_METHOD(Public, OnDestroy))
     .method(ORVEX_METHOD(Public, OnLevelWasLoaded), {"level"});
}
