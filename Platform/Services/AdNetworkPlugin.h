// The ad network plugin stand-in: interstitials, more-apps pages, rewarded videos and in-play
// ads that "load" at once from a local inventory, kept under the application's Library folder
// and written atomically. It answers through messages to the scene object the game names, keeps
// the should-display protocol per kind (ask first, display on the second attempt with the
// stored answer), and dismisses and closes every ad right after displaying it. Nothing leaves
// the machine.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Platform/Device/UserDefaults.h"

enum class AdKind { kInterstitial, kMoreApps, kRewardedVideo, kInPlay };
inline constexpr int kAdKindCount = 4;

// The network's failure codes that the stand-in reports.
inline constexpr int32_t kAdErrorFirstSessionInterstitialsDisabled = 4;
inline constexpr int32_t kAdErrorNoAdFound = 6;
inline constexpr int32_t kAdErrorSessionNotStarted = 7;

enum class AdSetting {
    kAgeGatePassed,
    kPauseClickForConfirmation,
    kRequestInterstitialsInFirstSession,
    kAutoCacheAds,
    kLoadingViewForMoreApps,
    kPrefetchVideoContent,
};
inline constexpr int kAdSettingCount = 6;

// What the network has on offer: test hooks.
struct AdInventory {
    bool fill = true;          // false: every cache fails with kAdErrorNoAdFound
    bool recordClicks = true;  // false: a click fails to record
    int32_t reward = 10;
    std::string inPlayAppName = "Orbit Runner";
};

// The native send-message entry that the shell installs: (object, method, argument).
using AdMessageSender = void (*)(const char* objectName, const char* methodName, const char* argument);
// Answers the sender it replaces.
AdMessageSender SetAdMessageSender(AdMessageSender sender);

class AdNetworkPlugin {
public:
    // Replaces the inventory and forgets the started session; the saved state is read again.
    void Configure(const AdInventory& inventory);

    // Starts a session (the first one ever counts as the first session).
    void Init(const std::string& appId, const std::string& appSignature);
    bool Initialized();
    void SetGameObjectName(const std::string& name);

    void Cache(AdKind kind, const std::string& location);
    bool Has(AdKind kind, const std::string& location);
    // A display attempt of a full-screen kind, under the should-display protocol.
    void Show(AdKind kind, const std::string& location);
    void SetShouldDisplayResult(AdKind kind, bool display);

    // In-play objects: 0 when none is cached for the location; else a handle that stays valid
    // until it is freed.
    intptr_t GetInPlay(const std::string& location);
    // The icon's encoded bytes and the app's name; null and empty for an unknown handle.
    const uint8_t* InPlayIcon(intptr_t handle, int32_t& size);
    std::string InPlayAppName(intptr_t handle);
    // An impression or a click of the in-play ad, counted on its object.
    void ShowInPlay(intptr_t handle);
    void ClickInPlay(intptr_t handle);
    // {impressions, clicks}; zeros for an unknown handle.
    std::array<int, 2> InPlayCounts(intptr_t handle);
    void FreeInPlay(intptr_t handle);
    size_t LiveInPlayCount();

    void SetSetting(AdSetting setting, bool value);
    bool Setting(AdSetting setting);
    void SetCustomId(const std::string& id);
    std::string CustomId();
    bool HandleOpenUrl(const std::string& url, const std::string& sourceApp);
    // Recorded in the purchase log: the price must read as a decimal number.
    void TrackPurchase(const std::vector<std::string>& fields);
    std::vector<std::string> Purchases();

    // The player taps the ad that is on screen (test hook).
    void Click(AdKind kind, const std::string& location);

    // "<home>/Library/AdNetwork/State".
    static std::string StatePath();

private:
    struct InPlayObject {
        std::string appName;
        int impressions = 0;
        int clicks = 0;
    };
    struct Message {
        const char* method;
        std::string argument;
    };

    void LoadLocked();
    void SaveLocked();
    void CacheLocked(AdKind kind, const std::string& location, std::vector<Message>& out);
    void DisplayLocked(AdKind kind, const std::string& location, std::vector<Message>& out);
    void Send(const std::vector<Message>& messages);

    std::mutex m_Mutex;
    AdInventory m_Inventory;
    bool m_Loaded = false;
    bool m_Started = false;
    int64_t m_Sessions = 0;
    UserDefaults m_StateFile;
    std::string m_ObjectName;
    std::string m_CustomId;
    std::array<bool, kAdSettingCount> m_Settings{};
    std::array<std::set<std::string>, kAdKindCount> m_Cached;
    std::array<bool, kAdKindCount> m_Checked{};
    std::array<bool, kAdKindCount> m_Answer{true, true, true, true};
    std::map<intptr_t, InPlayObject> m_InPlay;
    intptr_t m_NextHandle = 0;
    std::vector<std::string> m_Purchases;
};

AdNetworkPlugin& GetAdNetworkPlugin();
