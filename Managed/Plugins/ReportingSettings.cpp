#include "Managed/Plugins/ReportingSettings.h"

#include <cstdio>
#include <string>

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Handheld.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/SystemInfo.h"
#include "Managed/OrvexEngine/ValueTypes.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/ReportingClient.h"
#include "Platform/ScriptRuntime/ClassLibrary/DateTime.h"
#include "Platform/ScriptRuntime/ClassLibrary/Enum.h"
#include "Platform/ScriptRuntime/ClassLibrary/Guid.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using Str = ScriptRef<ScriptString>;

constexpr const char* kInstallIdKey = "reporting.installId";
constexpr const char* kOptOutKey = "reporting.optOut";
constexpr const char* kDeviceReportKey = "reporting.deviceReportTime";
constexpr const char* kDeviceCategory = "device";
constexpr const char* kYes = "yes";
constexpr const char* kNo = "no";
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
constexpr int64_t kTicksPerSecond = 10000000LL;
constexpr const char* kDeviceTypeNames[] = {"Unknown", "Handheld", "Console", "Desktop"};
constexpr const char* kNpotNames[] = {"None", "Restricted", "Full"};

Str Text(const std::string& text) { return ScriptString::FromUtf8(text); }

const char* NameAt(const char* const* names, int32_t count, int32_t value) {
    return value >= 0 && value < count ? names[value] : "Unknown";
}

void Report(const char* action, const std::string& label, int32_t value) {
    Plugins::ReportingSettings::s_Client->ReportEvent(Text(kDeviceCategory), Text(action), Text(label), value);
}

void ReportText(const char* action, const Str& label) {
    Plugins::ReportingSettings::s_Client->ReportEvent(Text(kDeviceCategory), Text(action), label, -1);
}

void ReportFlag(const char* action, bool flag) { Report(action, flag ? kYes : kNo, flag ? 1 : 0); }

void ReportBucket(const char* action, int32_t value, int32_t step) { Report(action, std::to_string(value / step * step), value); }

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::Application;
using OrvexEngine::PlayerPrefs;
using OrvexEngine::SystemInfo;

void ReportingSettings::ctor() {
    TrackingId = ORVEX_FILE_ID::Text("ORVEX-0000-1");
    AppLabel = ORVEX_FILE_ID::Text("Orvex");
    DefaultViewTag = ORVEX_FILE_ID::Text("game");
    ViewPrefix = ORVEX_FILE_ID::Text("/level/");
    LastLevelName = ORVEX_FILE_ID::Text("");
    UsePreferredEndpoint = true;
}

ScriptRef<ReportingSettings> ReportingSettings::get_Instance() { return s_Instance; }

void ReportingSettings::TrackView(const Str& name) {
    (s_Client ? s_Client : ReportingClient::get_Instance())->ReportView(name);
}

void ReportingSettings::SetOptOut(bool optOut) {
    if (s_Client) s_Client->OptOut = optOut;
    PlayerPrefs::SetInt(ORVEX_FILE_ID::Text(ORVEX_FILE_ID::kOptOutKey), optOut ? 1 : 0);
    PlayerPrefs::Save();
}

int32_t ReportingSettings::UnixTimeSeconds() {
    return static_cast<int32_t>((System::DateTime::get_UtcNow().get_Ticks() - ORVEX_FILE_ID::kUnixEpochTicks) / ORVEX_FILE_ID::kTicksPerSecond);
}

int32_t ReportingSettings::FillRateBucket(int32_t rate) {
    const int32_t step = rate < 100 ? 10 : rate < 200 ? 20 : rate < 1300 ? 100 : rate < 4000 ? 500 : rate < 10000 ? 1000
                       : rate < 40000 ? 2000 : 5000;
    return rate / step * step;
}

// A stored id of 8 characters or more is kept. A new one is a random number and a fresh random
// identifier of the device identifier's form (never the device's own), its first eight
// characters shuffled.
ReportingSettings::Str ReportingSettings::InstallId() {
    const Str key = ORVEX_FILE_ID::Text(ORVEX_FILE_ID::kInstallIdKey);
    if (PlayerPrefs::HasKey(key)) {
        Str stored = PlayerPrefs::GetString(key);
        if (stored && stored->GetLength() >= 8) return stored;
    }
    char number[16];
    std::snprintf(number, sizeof number, "%010d", OrvexEngine::Random::Range(0, 2147483647));
    Str fresh = System::String::ToUpperInvariant(System::Guid::NewGuid().ToString());
    Str head = ORVEX_FILE_ID::Text(number);
    std::u16string id(head->GetChars(), static_cast<size_t>(head->GetLength()));
    id.append(fresh->GetChars(), static_cast<size_t>(fresh->GetLength()));
    for (size_t i = 0; i < 8; ++i) std::swap(id[i], id[OrvexEngine::Random::Range(0, static_cast<int32_t>(id.size()))]);
    Str result = ScriptString::FromUtf16(id.data(), static_cast<int32_t>(id.size()));
    PlayerPrefs::SetString(key, result);
    PlayerPrefs::Save();
    return result;
}

void ReportingSettings::Awake() {
    ORVEX_FRAME();
    if (OrvexEngine::Object::op_Implicit(s_Instance)) {
        OrvexEngine::Object::DestroyImmediate(get_gameObject());
        return;
    }
    s_Instance = this;
    OrvexEngine::Object::DontDestroyOnLoad(get_gameObject());

    Str installId = InstallId();
    if (!s_Client) s_Client = ReportingClient::get_Instance();
    s_Client->Init(TrackingId, installId, AppLabel, DefaultViewTag, UsePreferredEndpoint);
    const Str optOutKey = ORVEX_FILE_ID::Text(ORVEX_FILE_ID::kOptOutKey);
    if (PlayerPrefs::HasKey(optOutKey)) s_Client->OptOut = PlayerPrefs::GetInt(optOutKey) != 0;
    if (s_Client->OptOut) return;

    SendStartupView();
    const Str reportKey = ORVEX_FILE_ID::Text(ORVEX_FILE_ID::kDeviceReportKey);
    if (Application::get_internetReachability() == OrvexEngine::ReachabilityCode::NotReachable || PlayerPrefs::HasKey(reportKey))
        return;
    SendDeviceReport();
    PlayerPrefs::SetInt(reportKey, UnixTimeSeconds());
    PlayerPrefs::Save();
}

void ReportingSettings::SendStartupView() {
    ReportingClient& client = *s_Client;
    client.BeginHit(static_cast<int32_t>(ReportingClient::HitKind::View));
    client.WriteViewTag(nullptr);
    OrvexEngine::Resolution mode = OrvexEngine::Screen::get_currentResolution();
    client.WriteScreenResolution(mode.get_width(), mode.get_height());
    client.WriteViewportSize(OrvexEngine::Screen::get_width(), OrvexEngine::Screen::get_height());
    client.WriteColorDepth(OrvexEngine::Handheld::get_use32BitDisplayBuffer() ? 32 : 16);
    client.WriteLanguage(ORVEX_FILE_ID::Text(EnumValueText(Orvex::Script::ScriptClassOf<OrvexEngine::LanguageCode>::Get(),
                                                static_cast<int64_t>(Application::get_systemLanguage()))));
    client.WriteViewName(System::String::Concat(ViewPrefix, Application::get_loadedLevelName()));
    client.Send();
}

void ReportingSettings::SendDeviceReport() {
    const int32_t dpi = static_cast<int32_t>(OrvexEngine::Screen::get_dpi());
    ORVEX_FILE_ID::Report("dpi", std::to_string(dpi), dpi);
    ORVEX_FILE_ID::ReportText("os", SystemInfo::get_operatingSystem());
    ORVEX_FILE_ID::ReportText("cpu", SystemInfo::get_processorType());
    ORVEX_FILE_ID::Report("cpuCount", std::to_string(SystemInfo::get_processorCount()), SystemInfo::get_processorCount());
    ORVEX_FILE_ID::ReportBucket("memory", SystemInfo::get_systemMemorySize(), 128);
    ORVEX_FILE_ID::ReportBucket("graphicsMemory", SystemInfo::get_graphicsMemorySize(), 16);
    ORVEX_FILE_ID::ReportText("gpu", SystemInfo::get_graphicsDeviceName());
    ORVEX_FILE_ID::ReportText("gpuVendor", SystemInfo::get_graphicsDeviceVendor());
    ORVEX_FILE_ID::Report("gpuId", std::to_string(SystemInfo::get_graphicsDeviceID()), SystemInfo::get_graphicsDeviceID());
    ORVEX_FILE_ID::Report("gpuVendorId", std::to_string(SystemInfo::get_graphicsDeviceVendorID()), SystemInfo::get_graphicsDeviceVendorID());
    ORVEX_FILE_ID::ReportText("gpuVersion", SystemInfo::get_graphicsDeviceVersion());
    ORVEX_FILE_ID::Report("shaderLevel", std::to_string(SystemInfo::get_graphicsShaderLevel()), SystemInfo::get_graphicsShaderLevel());
    const int32_t fillRate = SystemInfo::get_graphicsPixelFillrate();
    ORVEX_FILE_ID::Report("fillRate", std::to_string(FillRateBucket(fillRate)), fillRate);
    ORVEX_FILE_ID::ReportText("deviceType", ORVEX_FILE_ID::Text(ORVEX_FILE_ID::NameAt(ORVEX_FILE_ID::kDeviceTypeNames, 4, SystemInfo::get_deviceType())));
    ORVEX_FILE_ID::ReportBucket("maxTextureSize", SystemInfo::get_maxTextureSize(), 512);
    ORVEX_FILE_ID::ReportFlag("3dTextures", SystemInfo::get_supports3DTextures());
    ORVEX_FILE_ID::ReportFlag("computeShaders", SystemInfo::get_supportsComputeShaders());
    ORVEX_FILE_ID::ReportFlag("instancing", SystemInfo::get_supportsInstancing());
    ORVEX_FILE_ID::ReportText("npot", ORVEX_FILE_ID::Text(ORVEX_FILE_ID::NameAt(ORVEX_FILE_ID::kNpotNames, 3, SystemInfo::get_npotSupport())));
    ORVEX_FILE_ID::ReportFlag("shadows", SystemInfo::get_supportsShadows());
    ORVEX_FILE_ID::ReportFlag("renderTextures", SystemInfo::get_supportsRenderTextures());
    ORVEX_FILE_ID::Report("renderTargets", std::to_string(SystemInfo::get_supportedRenderTargetCount()), SystemInfo::get_supportedRenderTargetCount());
    ORVEX_FILE_ID::ReportText("model", SystemInfo::get_deviceModel());
    ORVEX_FILE_ID::ReportFlag("accelerometer", SystemInfo::get_supportsAccelerometer());
    ORVEX_FILE_ID::ReportFlag("gyroscope", SystemInfo::get_supportsGyroscope());
    ORVEX_FILE_ID::ReportFlag("location", SystemInfo::get_supportsLocationService());
    ORVEX_FILE_ID::ReportFlag("vibration", SystemInfo::get_supportsVibration());
    ORVEX_FILE_ID::ReportFlag("imageEffects", SystemInfo::get_supportsImageEffects());
}

void ReportingSettings::OnLevelWasLoaded(int32_t) {
    Str name = Application::get_loadedLevelName();
    if (name && LastLevelName && name->Equals(static_cast<const ScriptString*>(LastLevelName.Get()))) return;
    LastLevelName = name;
    s_Client->ReportView(System::String::Concat(ViewPrefix, LastLevelName));
}

void ReportingSettings::OnApplicationQuit() {}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::ReportingSettings, Plugins::kPluginsImage, "", "ReportingSettings") {
    c.field(ORVEX_FIELD(Public, TrackingId)).field(ORVEX_FIELD(Public, AppLabel)).field(ORVEX_FIELD(Public, DefaultViewTag))
     .field(ORVEX_FIELD(Public, ViewPrefix)).field(ORVEX_FIELD(Public, LastLevelName)).field(ORVEX_FIELD(Public, UsePreferredEndpoint))
     .field(ORVEX_FIELD(Private, s_Instance)).field(ORVEX_FIELD(Private, s_Client))
     .ctor(ORVEX_METHOD(Public, ctor))
     .property("Instance", ORVEX_STATIC_METHOD(Public, get_Instance), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Public, TrackView), {"name"}).method(ORVEX_STATIC_METHOD(Public, SetOptOut), {"optOut"})
     .method(ORVEX_STATIC_METHOD(Public, UnixTimeSeconds))
     .method(ORVEX_METHOD(Public, Awake)).method(ORVEX_METHOD(Public, OnLevelWasLoaded), {"level"})
     .method(ORVEX_METHOD(Public, OnApplicationQuit));
}
