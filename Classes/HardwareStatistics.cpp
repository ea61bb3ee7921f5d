#include "Classes/HardwareStatistics.h"

#include <cstring>

#include "Classes/PlatformQueries.h"
#include "Runtime/Core/Platform/CommandLine.h"
#include "Runtime/Core/Platform/WWW.h"
#include "Runtime/Core/Platform/YesNoPreferences.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Serialize/BuildSettings.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kStatsDone = "StatsDone";
const char* const kSpecialCharacters = "@&;:<>=?\"'/\\!#%+";
constexpr unsigned kAlwaysFlags = 0x40 | 0x80 | 0x800;
constexpr unsigned kDepthTextureFlag = 0x1000000;
constexpr unsigned kShadowSamplerFlag = 0x2000000;

HardwareStatisticsSettings s_Settings;
HardwareStatisticsHolder s_Holder;

std::string HexDigest(const std::string& text) {
    uint8_t digest[16];
    ComputeMD5(text.data(), text.size(), digest);
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t byte : digest) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

}}  // namespace ::ORVEX_FILE_ID

const HardwareStatisticsSettings& GetHardwareStatisticsSettings() { return ORVEX_FILE_ID::s_Settings; }
void SetHardwareStatisticsSettings(const HardwareStatisticsSettings& settings) { ORVEX_FILE_ID::s_Settings = settings; }

HardwareStatisticsHolder& GetHardwareStatisticsHolder() { return ORVEX_FILE_ID::s_Holder; }

std::string EncodeHardwareStatisticsValue(const std::string& value) {
    static const char kDigits[] = "0123456789abcdef";
    std::string encoded;
    for (unsigned char c : value) {
        if (c == ' ') {
            encoded += '+';
        } else if (c < 0x20 || c > 0x7E || std::strchr(ORVEX_FILE_ID::kSpecialCharacters, c) != nullptr) {
            encoded += '%';
            encoded += kDigits[c >> 4];
            encoded += kDigits[c & 0xF];
        } else {
            encoded += static_cast<char>(c);
        }
    }
    return encoded;
}

std::string RemoveDriverText(const std::string& version, const std::string& driver) {
    const size_t at = driver.empty() ? std::string::npos : version.find(driver);
    if (at == std::string::npos || at < 2) return version;
    return version.substr(0, at - 1) + version.substr(at + driver.size());
}

HardwareStatisticsFields GatherHardwareStatistics() {
    using namespace ORVEX_FILE_ID;
    const GraphicsCaps& caps = GetGraphicsCaps();
    HardwareStatisticsFields fields;
    fields.os = GetOperatingSystemString();
    fields.cpu = GetProcessorTypeString();
    fields.gfxName = caps.glRenderer;
    fields.gfxVendor = caps.glVendor;
    fields.gfxDriver = caps.glDriverDetail;
    fields.gfxVersion = RemoveDriverText(caps.glVersion, caps.glDriverDetail);
    fields.cpuCount = GetProcessorCount();
    fields.ram = GetPhysicalMemoryMB();
    fields.vram = static_cast<int>(caps.estimatedVideoMemoryMB);
    if (ScreenManager* screen = TryGetScreenManager()) {
        fields.screenWidth = static_cast<unsigned>(screen->GetWidth());
        fields.screenHeight = static_cast<unsigned>(screen->GetHeight());
    }
    fields.flags = kAlwaysFlags | (caps.depthTextures ? kDepthTextureFlag : 0u) | (caps.shadowSamplers ? kShadowSamplerFlag : 0u);
    if (PlayerSettings* settings = GetPlayerSettingsPtr()) fields.appId = settings->iPhoneBundleIdentifier;
    fields.uuid = GetDeviceUniqueIdentifierString();
    fields.model = GetDeviceModelString();
    const BuildSettings* build = GetBuildSettingsIfLoaded();
    fields.build = build != nullptr ? build->m_Version : "0.0.0";
    return fields;
}

std::string BuildHardwareStatisticsBody(const HardwareStatisticsFields& f, const std::string& salt) {
    using namespace ORVEX_FILE_ID;
    const auto encoded = &EncodeHardwareStatisticsValue;
    const std::string hash = HexDigest(salt + f.uuid + f.os + f.cpu + f.gfxName + f.gfxVendor + f.gfxVersion);
    const std::string screen = std::to_string(f.screenWidth) + " x " + std::to_string(f.screenHeight);
    return "os=" + encoded(f.os) + "&cpu=" + encoded(f.cpu) + "&gfxname=" + encoded(f.gfxName) +
           "&gfxvendor=" + encoded(f.gfxVendor) + "&gfxversion=" + encoded(f.gfxVersion) + "&gfxdriver=" +
           encoded(f.gfxDriver) + "&cpucount=" + std::to_string(f.cpuCount) + "&ram=" + std::to_string(f.ram) +
           "&vram=" + std::to_string(f.vram) + "&screen=" + encoded(screen) + "&platform=" + std::to_string(f.platform) +
           "&flags=" + std::to_string(f.flags) + "&hash=" + hash + "&appId=" + encoded(f.appId) + "&uuid=" + f.uuid +
           "&model=" + encoded(f.model) + "&orvex=4.5.5p3&build=" + encoded(f.build);
}

void SendHardwareStatistics(HardwareStatisticsHolder& holder) {
    using namespace ORVEX_FILE_ID;
    const HardwareStatisticsSettings& settings = GetHardwareStatisticsSettings();
    const PlayerSettings* player = GetPlayerSettingsPtr();
    if (settings.endpoint.empty() || !IsInteractiveSession() || player == nullptr || !player->enableHWStatistics ||
        GetPreferenceBool(kStatsDone, false))
        return;
    // Before anything is sent: a report that fails is never repeated.
    SetPreferenceBool(kStatsDone, true);
    const std::string body = BuildHardwareStatisticsBody(GatherHardwareStatistics(), settings.salt);
    const WWW::RequestHeaders headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    const std::string url = settings.endpoint + "/HWStats.cgi";
    if (holder.download != nullptr) holder.download->Release();
    holder.download = WWW::Create(url.c_str(), body.data(), static_cast<int>(body.size()), headers, false, 0, 0);
}

void ReleaseHardwareStatistics(HardwareStatisticsHolder& holder) {
    if (holder.download != nullptr) holder.download->Release();
    holder.download = nullptr;
}
