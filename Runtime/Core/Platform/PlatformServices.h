// What the core reads from the application shell: its time base, its preferences store and its
// standard folders. The shell installs its implementation when its library loads; without one
// the clock reads 0, no preference is stored and every folder is "".
#pragma once
#include <string>

class IPlatformServices {
public:
    virtual ~IPlatformServices() = default;
    // Monotonic seconds since start-up, from the device layer's clock.
    virtual double GetTimeSinceStartup() = 0;
    virtual bool SetPreferenceInt(const std::string& key, int value) = 0;
    virtual int GetPreferenceInt(const std::string& key, int defaultValue) = 0;
    virtual bool SetPreferenceString(const std::string& key, const std::string& value) = 0;
    virtual std::string GetPreferenceString(const std::string& key, const std::string& defaultValue) = 0;
    virtual std::string GetBundlePath() = 0;
    virtual std::string GetDocumentsFolder() = 0;
    virtual std::string GetCachesFolder() = 0;
    virtual std::string GetLibraryFolder() = 0;
    // Marks a file so that device backups skip it; 0 on success.
    virtual int ExcludeFromBackup(const std::string& path) = 0;
};

// Never null: the stand-in above until the shell installs its own.
IPlatformServices& GetPlatformServices();
// Null puts the stand-in back.
void SetPlatformServices(IPlatformServices* services);
