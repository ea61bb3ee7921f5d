// The shell's answers to the core's platform questions, installed when the library loads so
// that the core's clock, preferences and folders are the shell's from the first call.
#include "Classes/ExcludeFromBackup.h"
#include "Classes/PlatformQueries.h"
#include "Classes/PreferencesStore.h"
#include "Classes/SystemSettings.h"
#include "Runtime/Core/Platform/PlatformServices.h"

namespace { namespace ORVEX_FILE_ID {

class ShellPlatformServices final : public IPlatformServices {
public:
    double GetTimeSinceStartup() override { return ::GetTimeSinceStartup(); }
    bool SetPreferenceInt(const std::string& key, int value) override { return PrefsSetInt(key, value); }
    int GetPreferenceInt(const std::string& key, int defaultValue) override { return PrefsGetInt(key, defaultValue); }
    bool SetPreferenceString(const std::string& key, const std::string& value) override { return PrefsSetString(key, value); }
    std::string GetPreferenceString(const std::string& key, const std::string& defaultValue) override {
        return PrefsGetString(key, defaultValue);
    }
    std::string GetBundlePath() override { return BundlePath(); }
    std::string GetDocumentsFolder() override { return DocumentsFolder(); }
    std::string GetCachesFolder() override { return CachesFolder(); }
    std::string GetLibraryFolder() override { return LibraryFolder(); }
    int ExcludeFromBackup(const std::string& path) override { return ::ExcludeFromBackup(path); }
};

ShellPlatformServices s_Services;
const bool s_Installed = (SetPlatformServices(&s_Services), true);

}}  // namespace ::ORVEX_FILE_ID
