#include "Runtime/Core/Platform/PlatformServices.h"

namespace { namespace ORVEX_FILE_ID {

class NoPlatform final : public IPlatformServices {
public:
    double GetTimeSinceStartup() override { return 0.0; }
    bool SetPreferenceInt(const std::string&, int) override { return false; }
    int GetPreferenceInt(const std::string&, int defaultValue) override { return defaultValue; }
    bool SetPreferenceString(const std::string&, const std::string&) override { return false; }
    std::string GetPreferenceString(const std::string&, const std::string& defaultValue) override { return defaultValue; }
    std::string GetBundlePath() override { return std::string(); }
    std::string GetDocumentsFolder() override { return std::string(); }
    std::string GetCachesFolder() override { return std::string(); }
    std::string GetLibraryFolder() override { return std::string(); }
    int ExcludeFromBackup(const std::string&) override { return -1; }
};

NoPlatform s_NoPlatform;
// Constant-initialised, so an object installed from another static initialiser is not overwritten
// when this unit's own initialisers run.
IPlatformServices* s_Services = nullptr;

}}  // namespace ::ORVEX_FILE_ID

IPlatformServices& GetPlatformServices() {
    using namespace ORVEX_FILE_ID;
    return s_Services != nullptr ? *s_Services : static_cast<IPlatformServices&>(s_NoPlatform);
}

void SetPlatformServices(IPlatformServices* services) { ORVEX_FILE_ID::s_Services = services; }
