// The once-per-installation report of the device's hardware and graphics properties, posted as
// a form to the statistics address of the settings. With no address nothing is sent.
#pragma once
#include <string>

class WWW;

struct HardwareStatisticsSettings {
    // Scheme and host of the endpoint ("https://stats.example"); the report goes to its
    // "/HWStats.cgi". Empty: no report.
    std::string endpoint;
    // The text shared with the endpoint that goes first into the hash.
    std::string salt;
};
const HardwareStatisticsSettings& GetHardwareStatisticsSettings();
void SetHardwareStatisticsSettings(const HardwareStatisticsSettings& settings);

// The raw values of the report, before form encoding.
struct HardwareStatisticsFields {
    std::string os, cpu, gfxName, gfxVendor, gfxVersion, gfxDriver;
    int cpuCount = 0, ram = 0, vram = 0;
    unsigned screenWidth = 0, screenHeight = 0;
    int platform = 8;
    unsigned flags = 0;
    std::string appId, uuid, model, build;
};

// Keeps the report's download until the player shuts down.
struct HardwareStatisticsHolder {
    WWW* download = nullptr;
};
HardwareStatisticsHolder& GetHardwareStatisticsHolder();

// From graphics initialisation: sends the report unless this is a batch or automated run,
// statistics are off in the player settings, or it was sent before ("StatsDone").
void SendHardwareStatistics(HardwareStatisticsHolder& holder);
void ReleaseHardwareStatistics(HardwareStatisticsHolder& holder);

HardwareStatisticsFields GatherHardwareStatistics();
// The form body in the report's field order.
std::string BuildHardwareStatisticsBody(const HardwareStatisticsFields& fields, const std::string& salt);
// A blank as '+'; control bytes, bytes above 0x7E and the form's special characters as '%' and
// two lower-case hex digits.
std::string EncodeHardwareStatisticsValue(const std::string& value);
// The version text without the driver text and the blank before it, when the driver text
// starts at position 2 or later.
std::string RemoveDriverText(const std::string& version, const std::string& driver);
