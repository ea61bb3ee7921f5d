// The scripts of the sample data folder ("SampleScripts.dll"): one survives the change from
// level 0 to level 1, one quits in level 1, and one in each level logs its life's events. They
// reach the engine through internal calls.
#pragma once
#include <cstdint>
#include <string>

#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace SampleScripts {

inline constexpr const char* kSampleScriptsImage = "SampleScripts";
// Updates in level 0 before the script loads level 1; updates in level 1 before the quit.
inline constexpr int32_t kUpdatesBeforeLevelLoad = 5;
inline constexpr int32_t kUpdatesBeforeQuit = 3;

// The screenshot the traveller asks for on its first update, in the documents folder.
inline constexpr const char* kSampleScreenshot = "SampleScreenshot.png";

// In level 0: logs from Awake, stays loaded across level loads, asks for a screenshot, counts its
// updates and loads level 1; logs pauses and the quit.
class SampleTraveller final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SampleTraveller);
public:
    void Awake();
    void Update();
    void OnLevelWasLoaded(int32_t level);
    void OnApplicationPause(bool paused);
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

// Not in the sample data; tests place it in level 0: loads level 1 in the background on its first
// update, stays loaded, and logs after how many of its updates each level load completed, so
// that runs can be compared tick by tick.
class SampleAsyncLoader final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SampleAsyncLoader);
public:
    void Awake();
    void Update();
    void OnLevelWasLoaded(int32_t level);

private:
    int32_t updates;
};

// Logs each of its events with the level loaded at the time, so a run shows their order across
// a level change.
class SampleLifeLogger final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SampleLifeLogger);
public:
    void Awake();
    void OnEnable();
    void Start();
    void Update();
    void OnLevelWasLoaded(int32_t level);
    void OnDisable();
    void OnDestroy();

private:
    void LogEvent(const std::string& event);
    bool updated;
};

}  // namespace SampleScripts
