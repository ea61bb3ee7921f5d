// The scripts of the sample data folder ("SampleScripts.dll"): one survives the change from
// level 0 to level 1, the other quits in level 1. They reach the engine through internal calls.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace SampleScripts {

inline constexpr const char* kSampleScriptsImage = "SampleScripts";
// Updates in level 0 before the script loads level 1; updates in level 1 before the quit.
inline constexpr int32_t kUpdatesBeforeLevelLoad = 5;
inline constexpr int32_t kUpdatesBeforeQuit = 3;

// In level 0: logs from Awake, stays loaded across level loads, counts its updates and loads
// level 1.
class SampleTraveller final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SampleTraveller);
public:
    void Awake();
    void Update();
    void OnLevelWasLoaded(int32_t level);
    void OnApplicationQuit();

private:
    int32_t updates;
};

// In level 1: logs from Awake and asks the application to quit after a few updates.
class SampleQuitter final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SampleQuitter);
public:
    void Awake();
    void Update();

private:
    int32_t updates;
};

}  // namespace SampleScripts
