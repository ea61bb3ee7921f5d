// The scene's statistics, reached through a static instance: objects reported to it are counted
// by layer, and those on a second layer by object name; the level's time runs from the first
// scene load.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class GameObject; }

namespace TestTools::Samples {

class LevelStats final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LevelStats);
public:
    using Counts = System::Dictionary<ScriptRef<ScriptString>, int32_t>;

    ScriptRef<ScriptString> countedLayerName;
    ScriptRef<ScriptString> namedLayerName;
    ScriptRef<Counts> countsByName;
    int32_t countedLayerTotal;
    float levelStartTime;
    static inline ScriptRef<LevelStats> cachedInstance;

    void ctor();
    static ScriptRef<LevelStats> get_Instance();
    static int32_t GetCountedLayerTotal();
    static ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>> GetRecordedNames();
    static int32_t GetCountForName(const ScriptRef<ScriptString>& name);
    static float GetElapsedTime();
    static void RecordObject(const ScriptRef<OrvexEngine::GameObject>& gameObject);
    void OnDestroy();
    void OnLevelWasLoaded(int32_t level);
};

}  // namespace TestTools::Samples
