// The application's folders. Everything the application writes lives under one home folder
// (`--home DIR`; tests use a temporary folder); the bundle is the data folder it reads.
#pragma once
#include <string>

// Names the home folder; nothing is created until a folder is asked to exist.
void SetDeviceHomeFolder(const std::string& home);
const std::string& DeviceHomeFolder();
// "$XDG_DATA_HOME/orvex-player", else "$HOME/.local/share/orvex-player", else "orvex-home" (relative).
std::string DefaultDeviceHomeFolder();

std::string DeviceDocumentsFolder();    // <home>/Documents
std::string DeviceLibraryFolder();      // <home>/Library
std::string DeviceCachesFolder();       // <home>/Library/Caches
std::string DevicePreferencesFolder();  // <home>/Library/Preferences

// The bundle and the data folder in it; an empty data folder means "<bundle>/Data".
void SetDeviceBundleFolder(const std::string& bundle, const std::string& dataFolder = std::string());
const std::string& DeviceBundleFolder();
std::string DeviceDataFolder();

// The device's system font folder (the core DejaVu files here); empty: the device has none.
void SetDeviceSystemFontsFolder(const std::string& folder);
const std::string& DeviceSystemFontsFolder();

// Creates the folder and any missing parents; false, with a logged error, when it cannot.
bool CreateDeviceFolder(const std::string& path);
