/*
 * Holds the home, bundle, data and system font folders as process-wide text and builds the other
 * paths from them on demand. The setters only store text, so they have to run before the paths are
 * used; the disk is touched by CreateDeviceFolder alone.
 */
#include "Platform/Device/DeviceFolders.h"

#include <cstdlib>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

std::string s_Home;
std::string s_Bundle;
std::string s_Data;
std::string s_SystemFonts;

}}  // namespace ::ORVEX_FILE_ID

void SetDeviceHomeFolder(const std::string& home) { ORVEX_FILE_ID::s_Home = home; }
// Returns a reference to the stored text, so a later SetDeviceHomeFolder shows through a reference
// that was kept.
const std::string& DeviceHomeFolder() { return ORVEX_FILE_ID::s_Home; }

std::string DefaultDeviceHomeFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // An unset, empty or relative value is passed over, and HOME is tested in the same way. The
    // last fallback depends on the current directory.
    if (data != nullptr && data[0] == '/') return PathJoin(data, "orvex-player");
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return PathJoin(home, ".local/share/orvex-player");
    return "orvex-home";
}

std::string DeviceDocumentsFolder() { return PathJoin(ORVEX_FILE_ID::s_Home, "Documents"); }
std::string DeviceLibraryFolder() { return PathJoin(ORVEX_FILE_ID::s_Home, "Library"); }
std::string DeviceCachesFolder() { return PathJoin(DeviceLibraryFolder(), "Caches"); }
std::string DevicePreferencesFolder() { return PathJoin(DeviceLibraryFolder(), "Preferences"); }

// Replaces both values: leaving out the data folder drops one set earlier and returns to the
// bundle's Data folder.
void SetDeviceBundleFolder(const std::string& bundle, const std::string& dataFolder) {
    ORVEX_FILE_ID::s_Bundle = bundle;
    ORVEX_FILE_ID::s_Data = dataFolder;
}
const std::string& DeviceBundleFolder() { return ORVEX_FILE_ID::s_Bundle; }
std::string DeviceDataFolder() {
    using namespace ORVEX_FILE_ID;
    return s_Data.empty() ? PathJoin(s_Bundle, "Data") : s_Data;
}

void SetDeviceSystemFontsFolder(const std::string& folder) { ORVEX_FILE_ID::s_SystemFonts = folder; }
const std::string& DeviceSystemFontsFolder() { return ORVEX_FILE_ID::s_SystemFonts; }

// Works upwards until it finds a folder that exists, then creates on the way back. With just /a
// present, /a/b/c checks /a/b, then /a, and creates /a/b before /a/b/c.
bool CreateDeviceFolder(const std::string& path) {
    if (path.empty()) return false;
    if (IsDirectoryCreated(path)) return true;
    const std::string parent = DeleteLastPathNameComponent(path);
    // The level that failed has already logged its error, so the levels below it return quietly.
    if (!parent.empty() && !CreateDeviceFolder(parent)) return false;
    if (CreateDirectory(path)) return true;
    ErrorString(FormatString("Could not create the folder '%s'", path.c_str()));
    return false;
}
