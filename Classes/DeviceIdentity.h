// What device and system the game runs on, answered from the device layer's profile. Values
// that cannot change while the process runs are computed once and cached. Main thread only.
#pragma once
#include <cstdint>
#include <string>

// Clears the caches and names the folder that keeps the generated identifier (the
// application's library folder; created when missing).
void ResetDeviceIdentity(const std::string& libraryFolder);

std::string DeviceModelString();
// The profile's code when it gives one, else the code of the model string.
int32_t DeviceGeneration();
std::string DeviceSystemName();
std::string DeviceSystemVersion();
int32_t SystemLanguage();

// An upper-case UUID string, generated once from the device's GUID stream and stored in the
// library folder, then read back on later runs. Never derived from a hardware address.
std::string DeviceVendorIdentifier();
// The profile's identifier when it gives one, else the vendor identifier.
std::string DeviceUniqueIdentifier();

extern const char* const kDeviceIdentifierFileName;
