// The local cloud store stand-in: a key-value store and a documents folder, both kept under the
// application's Library folder and written atomically. It answers the game through messages to
// the scene object "iCloudManager"; a test stands for a change made on another device with the
// ChangeFromOutside and ChangeIdentity hooks. Nothing leaves the machine.
#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/Device/UserDefaults.h"

struct CloudStoreSettings {
    bool entitled = true;            // false: synchronising reports missing entitlements
    bool documentsAvailable = true;  // false: no document store (signed out of the cloud)
    std::string identityToken = "cloud-identity-0001";  // empty: no account
};

// The native send-message entry that the shell installs: (object, method, argument).
using CloudMessageSender = void (*)(const char* objectName, const char* methodName, const char* argument);
// Answers the sender it replaces.
CloudMessageSender SetCloudMessageSender(CloudMessageSender sender);

inline constexpr const char* kCloudManagerObject = "iCloudManager";

class CloudStore {
public:
    // Replaces the settings; the stored values are read again from their files on next use.
    void Configure(const CloudStoreSettings& settings);
    CloudStoreSettings Settings();

    // Key-value store. Values keep their kind; reading a key of another kind gives the
    // neutral value of the asked kind (numbers convert between each other).
    bool Synchronize();
    std::string IdentityToken();
    bool HasKey(const std::string& key);
    void Remove(const std::string& key);
    void RemoveAll();
    std::vector<std::string> Keys();
    // The keys as a JSON array of strings.
    std::string KeysJson();
    std::string StringFor(const std::string& key);
    double DoubleFor(const std::string& key);
    int64_t IntFor(const std::string& key);
    bool BoolFor(const std::string& key);
    // The JSON object text stored for the key, or false when there is none.
    bool DictionaryFor(const std::string& key, std::string& json);
    void SetString(const std::string& key, const std::string& value);
    void SetDouble(const std::string& key, double value);
    void SetInt(const std::string& key, int64_t value);
    void SetBool(const std::string& key, bool value);
    void SetDictionary(const std::string& key, const std::string& json);

    // Documents: plain file names inside the documents folder; any other name is refused.
    bool DocumentsAvailable();
    // "<home>/Library/CloudStore/Documents", made on first use; empty when unavailable.
    std::string DocumentsFolder();
    bool IsFileInCloud(const std::string& name);
    bool IsFileDownloaded(const std::string& name);
    // Moves "<persistent data path>/<name>" into the documents folder; reports the store.
    bool AddFile(const std::string& name);
    // Drops the local copy's downloaded state; the cloud keeps the file. Reports the store.
    bool EvictFile(const std::string& name);

    // Test hooks for another device: string values that differ from the stored ones change,
    // and their keys are reported when at least one changed.
    void ChangeFromOutside(const std::map<std::string, std::string>& values);
    void ChangeIdentity(const std::string& token);

    // "<home>/Library/CloudStore/KeyValueStore" and "<home>/Library/CloudStore/Documents.state".
    static std::string KeyValuePath();
    static std::string DocumentStatePath();

private:
    void LoadLocked();
    void SaveLocked();
    void SaveDocumentStateLocked();
    bool FindLocked(const std::string& key, char kind, std::string& text);
    void SetLocked(const std::string& key, char kind, const std::string& text);
    std::string DocumentsJsonLocked();
    std::string DocumentsFolderLocked();

    std::mutex m_Mutex;
    CloudStoreSettings m_Settings;
    bool m_Loaded = false;
    std::map<std::string, std::string> m_Values;         // key to kind letter and text
    std::map<std::string, std::string> m_DocumentState;  // "<name>.evicted", "<name>.changed"
    UserDefaults m_ValuesFile;
    UserDefaults m_DocumentStateFile;
};

CloudStore& GetCloudStore();
