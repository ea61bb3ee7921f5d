/*
 * Plays the ad network locally: caching, showing and clicking succeed or fail as the configured
 * inventory says, and the outcome goes to the game as named messages. One mutex guards all state;
 * the public calls that need saved state load it on first use, and those that change it write it
 * back at once. Methods ending in Locked expect the mutex to be held. Messages are gathered under
 * the lock and sent after it is released, because the receiver may call straight back into the
 * plugin.
 */
#include "Platform/Services/AdNetworkPlugin.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <limits>

#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/UserDefaults.h"
#include "Platform/Services/ServiceJson.h"
#include "Platform/Services/StateFileText.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/PathUtilities.h"

namespace { namespace ORVEX_FILE_ID {

// Atomic because it lies outside the plugin's mutex and may be swapped while another thread is
// sending.
std::atomic<AdMessageSender> s_Sender{nullptr};

// The in-play icon: a 2 x 2 orange PNG.
constexpr uint8_t kIconPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02,
    0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xB6, 0x0D, 0x24, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41,
    0x54, 0x78, 0xDA, 0x63, 0xF8, 0xDF, 0xC0, 0xF0, 0x1F, 0x84, 0x19, 0x60, 0x0C, 0x00, 0x5A, 0xCA, 0x09, 0xF9, 0x92, 0x41,
    0xF5, 0xBF, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// Message names per kind, in AdKind order; in-play ads are never displayed by the network.
struct KindMessages {
    // Most messages carry the bare location as their argument; `failedToLoad` carries a JSON
    // object with the location and the error code.
    const char* cached;
    const char* failedToLoad;
    // Null marks a kind that is not displayed, and Show returns on it before touching the other
    // names.
    const char* shouldDisplay;
    const char* displayed;
    const char* dismissed;
    const char* closed;
    const char* clicked;
};
constexpr KindMessages kMessages[kAdKindCount] = {
    {"didCacheInterstitialEvent", "didFailToLoadInterstitialEvent", "shouldDisplayInterstitialEvent", "didDisplayInterstitialEvent",
     "didDismissInterstitialEvent", "didCloseInterstitialEvent", "didClickInterstitialEvent"},
    {"didCacheMoreAppsEvent", "didFailToLoadMoreAppsEvent", "shouldDisplayMoreAppsEvent", "didDisplayMoreAppsEvent",
     "didDismissMoreAppsEvent", "didCloseMoreAppsEvent", "didClickMoreAppsEvent"},
    {"didCacheRewardedVideoEvent", "didFailToLoadRewardedVideoEvent", "shouldDisplayRewardedVideoEvent", "didDisplayRewardedVideoEvent",
     "didDismissRewardedVideoEvent", "didCloseRewardedVideoEvent", "didClickRewardedVideoEvent"},
    {"didCacheInPlayEvent", "didFailToLoadInPlayEvent", nullptr, nullptr, nullptr, nullptr, nullptr},
};

// Indexed by AdSetting. The same index is part of the key in the state file, so reordering the
// enum would give saved values another meaning.
constexpr bool kSettingDefaults[kAdSettingCount] = {false, false, true, true, false, false};

int Index(AdKind kind) { return static_cast<int>(kind); }

// The JSON location entry: the name, or null when the SDK has none.
std::string LocationJson(const std::string& location) { return location.empty() ? "null" : JsonQuoted(location); }
// With no location the result has a bare null, as in {"location":null,"errorCode":6}, not an empty
// string.
std::string ErrorJson(const std::string& location, int32_t code) {
    return "{\"location\":" + LocationJson(location) + ",\"errorCode\":" + std::to_string(code) + "}";
}
std::string RewardJson(const std::string& location, int32_t reward) {
    return "{\"location\":" + LocationJson(location) + ",\"reward\":" + std::to_string(reward) + "}";
}

// The state file: "sessions", "customId", "setting.<n>" and "cached.<kind>.<location>".
std::string CachedPrefix(int kind) { return "cached." + std::to_string(kind) + "."; }

// strtod also takes "nan", "inf", hex and leading spaces, none of them a decimal price.
bool IsDecimal(const std::string& text) {
    // The character filter comes first; what passes must also be read by strtod to the very end.
    // "1.2.3" stops at the second dot and fails, while "-5" and "1e3" pass.
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // reject a good price. "1e400" overflows and is refused.
    errno = 0;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return errno == 0 && end == text.c_str() + text.size();
}

}}  // namespace ::ORVEX_FILE_ID

// Returns the previous sender, so a caller can put it back later.
AdMessageSender SetAdMessageSender(AdMessageSender sender) { return ORVEX_FILE_ID::s_Sender.exchange(sender); }

std::string AdNetworkPlugin::StatePath() { return PathJoin(PathJoin(DeviceLibraryFolder(), "AdNetwork"), "State"); }

// Takes the plugin back to the state before Init, with a new inventory. The saved values are not
// cleared here: dropping m_Loaded makes the next call read them from the file again. The handle
// counter keeps running, so a handle from before does not match an in-play ad made later.
void AdNetworkPlugin::Configure(const AdInventory& inventory) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Inventory = inventory;
    m_Loaded = false;
    m_Started = false;
    m_ObjectName.clear();
    m_Checked = {};
    // Every kind starts with "yes", so a game that gives no answer still gets its ad on the second
    // Show.
    m_Answer = {true, true, true, true};
    m_InPlay.clear();
    m_Purchases.clear();
}

// Reads the state file once, until Configure asks for it again. Callers run this before they use
// settings, sessions, custom id or cached locations; without it they would see, and then save,
// stale values.
void AdNetworkPlugin::LoadLocked() {
    using namespace ORVEX_FILE_ID;
    if (m_Loaded) return;
    m_Loaded = true;
    UserDefaults& file = m_StateFile;
    file.Open(StatePath());  // a damaged file is logged and read as empty
    // A missing count or text that is no number reads as 0, just as a negative one does.
    const std::string* sessions = StateText(file, "sessions");
    // An edited count below 0 would bring the first session round again.
    m_Sessions = sessions != nullptr ? std::max<int64_t>(std::strtoll(sessions->c_str(), nullptr, 10), 0) : 0;
    const std::string* customId = StateText(file, "customId");
    m_CustomId = customId != nullptr ? *customId : std::string();
    for (int i = 0; i < kAdSettingCount; ++i) {
        const std::string* value = StateText(file, "setting." + std::to_string(i));
        // Only "1" counts as on; any other stored text is off, and only a missing key falls back
        // to the default.
        m_Settings[i] = value != nullptr ? *value == "1" : kSettingDefaults[i];
    }
    for (int kind = 0; kind < kAdKindCount; ++kind) {
        // Needed when loading again after Configure, or locations from before would mix with those
        // of the file.
        m_Cached[kind].clear();
        // The location is all that follows the prefix, so it may contain dots itself:
        // "cached.0.Main.Menu" gives "Main.Menu" for kind 0, and "cached.0." gives the empty
        // location.
        const std::string prefix = CachedPrefix(kind);
        for (const std::string& key : file.Keys())
            if (key.compare(0, prefix.size(), prefix) == 0) m_Cached[kind].insert(key.substr(prefix.size()));
    }
}

// Through the file as loaded, not read again: a damaged one is reported once and set aside.
void AdNetworkPlugin::SaveLocked() {
    using namespace ORVEX_FILE_ID;
    UserDefaults& file = m_StateFile;
    // Starts from an empty file, since a location that has been used up would otherwise keep its
    // old key and be cached again at the next load.
    for (const std::string& key : file.Keys()) file.Remove(key);
    SetStateText(file, "sessions", std::to_string(m_Sessions));
    SetStateText(file, "customId", m_CustomId);
    for (int i = 0; i < kAdSettingCount; ++i) SetStateText(file, "setting." + std::to_string(i), m_Settings[i] ? "1" : "0");
    for (int kind = 0; kind < kAdKindCount; ++kind)
        for (const std::string& location : m_Cached[kind]) SetStateText(file, CachedPrefix(kind) + location, "1");
    file.Save();
}

// Must be called without the mutex, which it takes itself to copy the receiver's name. The name
// and the sender are read once, so a whole batch goes to one receiver even if a message makes the
// game change either.
void AdNetworkPlugin::Send(const std::vector<Message>& messages) {
    std::string object;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        object = m_ObjectName;
    }
    AdMessageSender sender = ORVEX_FILE_ID::s_Sender.load();
    if (sender == nullptr || object.empty()) return;  // no receiver named yet: the SDK's notices go nowhere
    for (const Message& message : messages) sender(object.c_str(), message.method, message.argument.c_str());
}

void AdNetworkPlugin::Init(const std::string& appId, const std::string& appSignature) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    LoadLocked();
    // A repeated Init changes nothing, so one start counts as one session.
    if (m_Started) return;
    // Only reported: the plugin starts all the same.
    if (appId.empty() || appSignature.empty()) ErrorString("Ad network: started without an application id or signature.");
    m_Started = true;
    // Stops at the largest value instead of overflowing. The first start ever brings the count
    // from 0 to 1, and CacheLocked takes 1 as the first session.
    if (m_Sessions < std::numeric_limits<int64_t>::max()) ++m_Sessions;
    SaveLocked();
}

bool AdNetworkPlugin::Initialized() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Started;
}

void AdNetworkPlugin::SetGameObjectName(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_ObjectName = name;
}

// Decides the outcome of one request and appends a single message for it. The first reason that
// applies is the one reported: no session, then interstitials held back in the first session, then
// an inventory without ads.
void AdNetworkPlugin::CacheLocked(AdKind kind, const std::string& location, std::vector<Message>& out) {
    const ORVEX_FILE_ID::KindMessages& names = ORVEX_FILE_ID::kMessages[ORVEX_FILE_ID::Index(kind)];
    int32_t error = 0;
    if (!m_Started)
        error = kAdErrorSessionNotStarted;
    else if (kind == AdKind::kInterstitial && m_Sessions == 1 && !m_Settings[int(AdSetting::kRequestInterstitialsInFirstSession)])
        error = kAdErrorFirstSessionInterstitialsDisabled;
    else if (!m_Inventory.fill)
        error = kAdErrorNoAdFound;
    if (error != 0) {
        // A failure leaves the cache alone, so an ad cached earlier for this location can still be
        // shown.
        out.push_back({names.failedToLoad, ORVEX_FILE_ID::ErrorJson(location, error)});
        return;
    }
    // Caching a location twice keeps one ad but reports success both times.
    m_Cached[ORVEX_FILE_ID::Index(kind)].insert(location);
    SaveLocked();
    out.push_back({names.cached, location});
}

void AdNetworkPlugin::Cache(AdKind kind, const std::string& location) {
    std::vector<Message> messages;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        LoadLocked();
        CacheLocked(kind, location, messages);
    }
    Send(messages);
}

bool AdNetworkPlugin::Has(AdKind kind, const std::string& location) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    LoadLocked();
    // Locations saved by an earlier run are loaded before Init, but they do not count until the
    // session has started.
    return m_Started && m_Cached[ORVEX_FILE_ID::Index(kind)].count(location) != 0;
}

// The ad is on screen and the player closes it at once; the network caches the next one when
// asked to cache by itself.
void AdNetworkPlugin::DisplayLocked(AdKind kind, const std::string& location, std::vector<Message>& out) {
    const ORVEX_FILE_ID::KindMessages& names = ORVEX_FILE_ID::kMessages[ORVEX_FILE_ID::Index(kind)];
    // The ad is used up before anything else happens. Were it erased after the automatic caching
    // below, the new ad for the same location would be lost.
    m_Cached[ORVEX_FILE_ID::Index(kind)].erase(location);
    SaveLocked();
    out.push_back({names.displayed, location});
    if (kind == AdKind::kRewardedVideo)
        out.push_back({"didCompleteRewardedVideoEvent", ORVEX_FILE_ID::RewardJson(location, m_Inventory.reward)});
    out.push_back({names.dismissed, location});
    out.push_back({names.closed, location});
    // Appended last, so the game hears that the old ad closed before it hears of the new one, or
    // of the failure to get it.
    if (m_Settings[int(AdSetting::kAutoCacheAds)]) CacheLocked(kind, location, out);
}

// Showing takes two calls. The first only sends the should-display message and sets m_Checked; the
// game answers through SetShouldDisplayResult and calls Show again, and that second call displays
// the ad. For "Main" the messages are shouldDisplay, then, on the second call, displayed,
// dismissed and closed.
void AdNetworkPlugin::Show(AdKind kind, const std::string& location) {
    const int index = ORVEX_FILE_ID::Index(kind);
    const ORVEX_FILE_ID::KindMessages& names = ORVEX_FILE_ID::kMessages[index];
    if (names.shouldDisplay == nullptr) return;
    std::vector<Message> messages;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        LoadLocked();
        if (!m_Started) {
            messages.push_back({names.failedToLoad, ORVEX_FILE_ID::ErrorJson(location, kAdErrorSessionNotStarted)});
        } else if (!m_Checked[index]) {
            // Ask the game first and decline this attempt; the answer decides the next one.
            m_Checked[index] = true;
            messages.push_back({names.shouldDisplay, location});
        } else {
            // The question is used up whatever follows, so the Show after this one asks again. The
            // flag belongs to the kind, not the location: asking for one location lets the next
            // Show of another through. If the standing answer is "no", nothing is sent.
            m_Checked[index] = false;
            if (m_Answer[index] && m_Cached[index].count(location) == 0)
                messages.push_back({names.failedToLoad, ORVEX_FILE_ID::ErrorJson(location, kAdErrorNoAdFound)});
            else if (m_Answer[index])
                DisplayLocked(kind, location, messages);
        }
    }
    Send(messages);
}

void AdNetworkPlugin::SetShouldDisplayResult(AdKind kind, bool display) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    const int index = ORVEX_FILE_ID::Index(kind);
    m_Answer[index] = display;
    // A "no" withdraws the pending question, so the next Show asks afresh instead of using this
    // answer. A "yes" leaves it set for the next Show to go through.
    if (!display) m_Checked[index] = false;
}

intptr_t AdNetworkPlugin::GetInPlay(const std::string& location) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    LoadLocked();
    auto& cached = m_Cached[ORVEX_FILE_ID::Index(AdKind::kInPlay)];
    // Taking the ad out of the cache is also the test that it was there: one cached location gives
    // one handle, and a second call gets 0 until it is cached again.
    if (!m_Started || cached.erase(location) == 0) return 0;
    SaveLocked();
    const intptr_t handle = ++m_NextHandle;
    // The name is stored per ad, with both counts starting at zero.
    m_InPlay[handle] = {m_Inventory.inPlayAppName, 0, 0};
    return handle;
}

const uint8_t* AdNetworkPlugin::InPlayIcon(intptr_t handle, int32_t& size) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    const bool live = m_InPlay.count(handle) != 0;
    size = live ? int32_t(sizeof(ORVEX_FILE_ID::kIconPng)) : 0;
    // Points at constant data, so the bytes stay readable even after the handle is freed.
    return live ? ORVEX_FILE_ID::kIconPng : nullptr;
}

std::string AdNetworkPlugin::InPlayAppName(intptr_t handle) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    auto found = m_InPlay.find(handle);
    return found != m_InPlay.end() ? found->second.appName : std::string();
}

void AdNetworkPlugin::ShowInPlay(intptr_t handle) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    // A freed or unknown handle is ignored here and in ClickInPlay.
    if (auto found = m_InPlay.find(handle); found != m_InPlay.end()) ++found->second.impressions;
}

void AdNetworkPlugin::ClickInPlay(intptr_t handle) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (auto found = m_InPlay.find(handle); found != m_InPlay.end()) ++found->second.clicks;
}

std::array<int, 2> AdNetworkPlugin::InPlayCounts(intptr_t handle) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    auto found = m_InPlay.find(handle);
    return found != m_InPlay.end() ? std::array<int, 2>{found->second.impressions, found->second.clicks} : std::array<int, 2>{};
}

void AdNetworkPlugin::FreeInPlay(intptr_t handle) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Freeing the same handle twice is harmless, as erasing a missing key does nothing.
    m_InPlay.erase(handle);
}

size_t AdNetworkPlugin::LiveInPlayCount() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_InPlay.size();
}

void AdNetworkPlugin::SetSetting(AdSetting setting, bool value) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    LoadLocked();
    m_Settings[int(setting)] = value;
    // Written at once, so the choice outlives the process and also a later Configure.
    SaveLocked();
}

bool AdNetworkPlugin::Setting(AdSetting setting) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    LoadLocked();
    return m_Settings[int(setting)];
}

void AdNetworkPlugin::SetCustomId(const std::string& id) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    LoadLocked();
    m_CustomId = id;
    SaveLocked();
}

std::string AdNetworkPlugin::CustomId() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    LoadLocked();
    return m_CustomId;
}

// The network claims only its own links.
bool AdNetworkPlugin::HandleOpenUrl(const std::string& url, const std::string&) { return url.rfind("adnetwork://", 0) == 0; }

// Checks the fields before taking the lock. An empty price is accepted as absent; one such as
// "4,99" is refused, and the purchase is then logged but not kept.
void AdNetworkPlugin::TrackPurchase(const std::vector<std::string>& fields) {
    // Fields: receipt, title, description, price, currency, product id; empty ones are absent.
    if (fields.size() != 6 || (!fields[3].empty() && !ORVEX_FILE_ID::IsDecimal(fields[3]))) {
        ErrorString("Ad network: a purchase without a decimal price was not tracked.");
        return;
    }
    std::string record;
    for (const std::string& field : fields) record += (record.empty() ? "" : "|") + field;
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Purchases.push_back(record);
}

std::vector<std::string> AdNetworkPlugin::Purchases() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Purchases;
}

// Plays a click without asking whether an ad of that kind is cached or the session started. The
// click message goes first, then a recording failure if the inventory asks for one, then the end
// of the flow. The failure does not stop the flow: with clicks not recorded and confirmation on,
// the game gets three messages.
void AdNetworkPlugin::Click(AdKind kind, const std::string& location) {
    const ORVEX_FILE_ID::KindMessages& names = ORVEX_FILE_ID::kMessages[ORVEX_FILE_ID::Index(kind)];
    if (names.clicked == nullptr) return;
    std::vector<Message> messages{{names.clicked, location}};
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        LoadLocked();
        if (!m_Inventory.recordClicks)
            messages.push_back({"didFailToRecordClickEvent", ORVEX_FILE_ID::ErrorJson(location, kAdErrorNoAdFound)});
        if (m_Settings[int(AdSetting::kPauseClickForConfirmation)])
            messages.push_back({"didPauseClickForConfirmationEvent", ""});
        else
            messages.push_back({"didCompleteAppStoreSheetFlowEvent", ""});
    }
    Send(messages);
}

AdNetworkPlugin& GetAdNetworkPlugin() {
    // Built on the first call, safely even when threads race to it, and shared by every caller, so
    // all entries see the same state.
    static AdNetworkPlugin plugin;
    return plugin;
}
