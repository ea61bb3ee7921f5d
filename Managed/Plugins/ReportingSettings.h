// The reporting service's settings: the first instance to wake stays for the run, makes and
// keeps the per-install id, starts the shared client, sends the start-up view, a one-time device
// report and a view for each change of level, and keeps the player's opt-out choice.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Plugins {

class ReportingClient;

class ReportingSettings final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ReportingSettings);
public:
    using Str = ScriptRef<ScriptString>;

    Str TrackingId;
    Str AppLabel;
    Str DefaultViewTag;
    Str ViewPrefix;
    Str LastLevelName;
    bool UsePreferredEndpoint;

    static ScriptRef<ReportingSettings> get_Instance();
    static void TrackView(const Str& name);
    static void SetOptOut(bool optOut);
    static int32_t UnixTimeSeconds();
    // The device report's fill-rate label: the rate rounded down to its step.
    static int32_t FillRateBucket(int32_t rate);

    static inline ScriptRef<ReportingSettings> s_Instance;
    static inline ScriptRef<ReportingClient> s_Client;

    void ctor();
    void Awake();
    void OnLevelWasLoaded(int32_t level);
    void OnApplicationQuit();

private:
    static Str InstallId();
    void SendStartupView();
    static void SendDeviceReport();
};

}  // namespace Plugins
