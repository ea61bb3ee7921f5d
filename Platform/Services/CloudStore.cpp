/*
 * Keeps a key-value store and a folder of documents on the local disk and reports changes as
 * messages through an installed sender. Public methods take m_Mutex and work through the Locked
 * helpers, which expect it to be held already. LoadLocked fills two maps from their files on first
 * need, and changes to them are written back at once. Messages go out after the mutex is released,
 * so a receiver may call back into the store without deadlock.
 */
#include "Platform/Services/CloudStore.h"

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "Platform/Device/DeviceClock.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/UserDefaults.h"
#include "Platform/Services/ServiceJson.h"
#include "Runtime/Core/Platform/ApplicationPaths.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/PathUtilities.h"

namespace { namespace ORVEX_FILE_ID {

// Values are stored as text behind a kind letter: s string, d double, i integer, b boolean,
// j a JSON object.
constexpr char kString = 's', kDouble = 'd', kInt = 'i', kBool = 'b', kDictionary = 'j';

// Atomic because the sender can be swapped while another thread sends. Send loads it once, so the
// null test and the call see the same pointer; with no sender the message is dropped.
std::atomic<CloudMessageSender> s_Sender{nullptr};

void Send(const char* method, const std::string& argument) {
    if (CloudMessageSender sender = s_Sender.load()) sender(kCloudManagerObject, method, argument.c_str());
}

std::string CloudFolder() { return PathJoin(DeviceLibraryFolder(), "CloudStore"); }

// A name that stays inside its folder: no separators, not "." or "..".
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string JsonStringArray(const std::vector<std::string>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + JsonQuoted(items[i]);
    return out + "]";
}

// Seventeen significant digits let strtod restore the same finite double: 0.1 is stored as
// 0.10000000000000001. The longest result has 24 characters, well within the buffer.
std::string DoubleText(double value) {
    char text[40];
    std::snprintf(text, sizeof(text), "%.17g", value);
    return text;
}

void ReadFile(UserDefaults& file, const std::string& path, std::map<std::string, std::string>& values) {
    values.clear();
    file.Open(path);  // a damaged file is logged and read as empty
    // Entries that are not strings stay out of the map, and so they leave the file at the next
    // WriteFile.
    for (const std::string& key : file.Keys())
        if (const UserDefaultsValue* value = file.Find(key); value->kind == UserDefaultsValue::kString)
            values[key] = value->stringValue;
}

// Through the file as read, not read again: a damaged one is reported once and set aside.
void WriteFile(UserDefaults& file, const std::map<std::string, std::string>& values) {
    // Clearing the old keys first makes the file match the map; otherwise a key erased from the
    // map would come back at the next load.
    for (const std::string& key : file.Keys()) file.Remove(key);
    for (const auto& [key, text] : values) {
        UserDefaultsValue value;
        value.kind = UserDefaultsValue::kString;
        value.stringValue = text;
        file.Set(key, value);
    }
    file.Save();
}

// The seconds from 1970 of the first and the last whole second of the dates a document holds,
// years 1 to 9999.
constexpr long long kEarliestDateSeconds = -62135596800LL;
constexpr long long kLatestDateSeconds = 253402300799LL;

// The stored change date as the seconds it names; a text that is no whole number, from a damaged
// state file, would have been copied into the message as JSON of its own, and seconds past the
// dates a document holds failed the cloud manager's reading of every document in the message.
std::string ChangedDateText(const std::string& name, const std::string& stored) {
    char* end = nullptr;
    // strtoll sets errno on overflow but does not reset it on success, so an old ERANGE would
    // reject a good date.
    errno = 0;
    const long long seconds = std::strtoll(stored.c_str(), &end, 10);
    // A parse that stops early leaves end before the terminator: "12x" stops at the x and is
    // refused.
    if (stored.empty() || *end != '\0' || errno == ERANGE || seconds < kEarliestDateSeconds || seconds > kLatestDateSeconds) {
        ErrorString("Cloud store: the change date of \"" + name + "\" is no date; it reads as none.");
        return "0";
    }
    // Written anew from the number, since strtoll also takes forms that JSON does not: "+5" and
    // "007" come out as 5 and 7.
    return std::to_string(seconds);
}

// A double as an integer: no number is 0 and one beyond the range its nearest end; the bare
// conversion has no defined result there, and gave the most negative integer for both.
int64_t IntegerOf(double value) {
    // NaN must be caught first: its comparisons below are both false, and it would reach the cast.
    if (std::isnan(value)) return 0;
    // The bound is 2^63, one above INT64_MAX, which a double cannot hold exactly; hence >= and not
    // >. Values in between are cut toward zero, so 2.9 gives 2 and -2.9 gives -2.
    if (value >= 9223372036854775808.0) return INT64_MAX;
    if (value <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(value);
}

}}  // namespace ::ORVEX_FILE_ID

// Swaps in one step and answers the old sender, so a caller can put it back later.
CloudMessageSender SetCloudMessageSender(CloudMessageSender sender) { return ORVEX_FILE_ID::s_Sender.exchange(sender); }

std::string CloudStore::KeyValuePath() { return PathJoin(ORVEX_FILE_ID::CloudFolder(), "KeyValueStore"); }
std::string CloudStore::DocumentStatePath() { return PathJoin(ORVEX_FILE_ID::CloudFolder(), "Documents.state"); }

void CloudStore::Configure(const CloudStoreSettings& settings) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Settings = settings;
    // The maps are not cleared here; the next LoadLocked reads both files again and replaces their
    // content.
    m_Loaded = false;
}

CloudStoreSettings CloudStore::Settings() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Settings;
}

void CloudStore::LoadLocked() {
    if (m_Loaded) return;
    m_Loaded = true;
    ORVEX_FILE_ID::ReadFile(m_ValuesFile, KeyValuePath(), m_Values);
    ORVEX_FILE_ID::ReadFile(m_DocumentStateFile, DocumentStatePath(), m_DocumentState);
}

// LoadLocked must have run before either save: it opens the file object and fills the map. Saving
// earlier would write out an empty map.
void CloudStore::SaveLocked() { ORVEX_FILE_ID::WriteFile(m_ValuesFile, m_Values); }
void CloudStore::SaveDocumentStateLocked() { ORVEX_FILE_ID::WriteFile(m_DocumentStateFile, m_DocumentState); }

bool CloudStore::FindLocked(const std::string& key, char kind, std::string& text) {
    LoadLocked();
    auto found = m_Values.find(key);
    // A value of another kind counts as missing, and text is then left untouched. With "i42"
    // stored, asking for kInt gives "42" and asking for kString gives false. The empty test guards
    // the look at the first character.
    if (found == m_Values.end() || found->second.empty() || found->second[0] != kind) return false;
    text = found->second.substr(1);
    return true;
}

void CloudStore::SetLocked(const std::string& key, char kind, const std::string& text) {
    LoadLocked();
    // The new value replaces the old one together with its kind, so a key holds one kind at a
    // time.
    m_Values[key] = kind + text;
    SaveLocked();
}

bool CloudStore::Synchronize() {
    bool entitled;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // Copied under the lock, because the settings may change between the unlock and the test
        // that decides on the message.
        entitled = m_Settings.entitled;
        if (entitled) {
            LoadLocked();
            SaveLocked();
        }
    }
    if (!entitled) ORVEX_FILE_ID::Send("entitlementsMissing", "");
    return entitled;
}

std::string CloudStore::IdentityToken() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Settings.identityToken;
}

bool CloudStore::HasKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    LoadLocked();
    // The kind is not looked at, so this can be true for a key whose StringFor is empty because it
    // holds a number.
    return m_Values.count(key) != 0;
}

void CloudStore::Remove(const std::string& key) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    LoadLocked();
    // Removing an unknown key does not touch the file.
    if (m_Values.erase(key) != 0) SaveLocked();
}

void CloudStore::RemoveAll() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    LoadLocked();
    m_Values.clear();
    SaveLocked();
}

std::vector<std::string> CloudStore::Keys() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    LoadLocked();
    std::vector<std::string> keys;
    for (const auto& entry : m_Values) keys.push_back(entry.first);
    return keys;
}

// Keys takes the mutex itself, so this must not be called with it held.
std::string CloudStore::KeysJson() { return ORVEX_FILE_ID::JsonStringArray(Keys()); }

std::string CloudStore::StringFor(const std::string& key) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::string text;
    return FindLocked(key, ORVEX_FILE_ID::kString, text) ? text : std::string();
}

double CloudStore::DoubleFor(const std::string& key) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::string text;
    // An integer also reads as a double; beyond 2^53 it may be rounded to the nearest one.
    if (FindLocked(key, ORVEX_FILE_ID::kDouble, text) || FindLocked(key, ORVEX_FILE_ID::kInt, text))
        return std::strtod(text.c_str(), nullptr);
    return 0.0;
}

int64_t CloudStore::IntFor(const std::string& key) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::string text;
    if (FindLocked(key, ORVEX_FILE_ID::kInt, text)) return std::strtoll(text.c_str(), nullptr, 10);
    // A stored double is cut to an integer: "d2.9" reads as 2.
    if (FindLocked(key, ORVEX_FILE_ID::kDouble, text)) return ORVEX_FILE_ID::IntegerOf(std::strtod(text.c_str(), nullptr));
    return 0;
}

bool CloudStore::BoolFor(const std::string& key) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::string text;
    if (FindLocked(key, ORVEX_FILE_ID::kBool, text)) return text == "1";
    // A nonzero integer reads as true, but a double does not convert: "d1" gives false.
    if (FindLocked(key, ORVEX_FILE_ID::kInt, text)) return std::strtoll(text.c_str(), nullptr, 10) != 0;
    return false;
}

// On false, json keeps what the caller had in it. The text is handed back as stored, without being
// parsed.
bool CloudStore::DictionaryFor(const std::string& key, std::string& json) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return FindLocked(key, ORVEX_FILE_ID::kDictionary, json);
}

void CloudStore::SetString(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    SetLocked(key, ORVEX_FILE_ID::kString, value);
}

void CloudStore::SetDouble(const std::string& key, double value) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    SetLocked(key, ORVEX_FILE_ID::kDouble, ORVEX_FILE_ID::DoubleText(value));
}

void CloudStore::SetInt(const std::string& key, int64_t value) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    SetLocked(key, ORVEX_FILE_ID::kInt, std::to_string(value));
}

void CloudStore::SetBool(const std::string& key, bool value) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    SetLocked(key, ORVEX_FILE_ID::kBool, value ? "1" : "0");
}

void CloudStore::SetDictionary(const std::string& key, const std::string& json) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    SetLocked(key, ORVEX_FILE_ID::kDictionary, json);
}

bool CloudStore::DocumentsAvailable() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Settings.documentsAvailable;
}

std::string CloudStore::DocumentsFolderLocked() {
    if (!m_Settings.documentsAvailable) return std::string();
    const std::string folder = PathJoin(ORVEX_FILE_ID::CloudFolder(), "Documents");
    // The folder is created on demand, so a nonempty answer names a folder that exists. Empty
    // stands for both unavailable documents and a failed creation, and callers treat the two
    // alike.
    return CreateDirectoryRecursive(folder) ? folder : std::string();
}

std::string CloudStore::DocumentsFolder() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return DocumentsFolderLocked();
}

bool CloudStore::IsFileInCloud(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    const std::string folder = DocumentsFolderLocked();
    return !folder.empty() && ORVEX_FILE_ID::IsPlainFileName(name) && IsFileCreated(PathJoin(folder, name));
}

bool CloudStore::IsFileDownloaded(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    const std::string folder = DocumentsFolderLocked();
    if (folder.empty() || !ORVEX_FILE_ID::IsPlainFileName(name) || !IsFileCreated(PathJoin(folder, name))) return false;
    LoadLocked();
    // Eviction is a mark in the state and the file itself stays in the folder. The presence of the
    // key decides, not its value.
    return m_DocumentState.count(name + ".evicted") == 0;
}

// Expects the state to be loaded and the folder to be available, as AddFile and EvictFile ensure
// before they call it.
std::string CloudStore::DocumentsJsonLocked() {
    std::set<std::string> files;
    ListDirectory(DocumentsFolderLocked(), files);
    std::string out = "[";
    for (const std::string& path : files) {
        const std::string name = path.substr(path.find_last_of('/') + 1);
        auto changed = m_DocumentState.find(name + ".changed");
        const std::string date = changed != m_DocumentState.end() ? ORVEX_FILE_ID::ChangedDateText(name, changed->second) : "0";
        // A size above 1 means an item already follows the bracket, so a comma is due. One file
        // without a recorded date gives
        // [{"filename":"a.txt","isDownloaded":true,"contentChangedDate":0}].
        out += (out.size() > 1 ? "," : "") + std::string("{\"filename\":") + JsonQuoted(name) +
               ",\"isDownloaded\":" + (m_DocumentState.count(name + ".evicted") ? "false" : "true") +
               ",\"contentChangedDate\":" + date + "}";
    }
    return out + "]";
}

bool CloudStore::AddFile(const std::string& name) {
    std::string report;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        const std::string folder = DocumentsFolderLocked();
        if (folder.empty() || !ORVEX_FILE_ID::IsPlainFileName(name)) {
            ErrorString("Cloud store: refused to add the file \"" + name + "\".");
            return false;
        }
        const std::string local = PathJoin(GetPersistentDataPath(), name);
        // The file is moved, not copied, so it leaves the persistent data folder. The state
        // changes only after the move succeeds.
        if (!IsFileCreated(local) || !MoveFileOrDirectory(local, PathJoin(folder, name))) {
            ErrorString("Cloud store: could not move \"" + local + "\" into the cloud.");
            return false;
        }
        LoadLocked();
        // A mark left from an earlier file of this name would report the new one as not
        // downloaded.
        m_DocumentState.erase(name + ".evicted");
        // The cast drops fractions of a second, as ChangedDateText accepts whole numbers only.
        m_DocumentState[name + ".changed"] = std::to_string(static_cast<int64_t>(GetDeviceClock().CurrentDate()));
        SaveDocumentStateLocked();
        report = DocumentsJsonLocked();
    }
    ORVEX_FILE_ID::Send("documentStoreUpdated", report);
    return true;
}

bool CloudStore::EvictFile(const std::string& name) {
    std::string report;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        const std::string folder = DocumentsFolderLocked();
        if (folder.empty() || !ORVEX_FILE_ID::IsPlainFileName(name) || !IsFileCreated(PathJoin(folder, name))) return false;
        LoadLocked();
        m_DocumentState[name + ".evicted"] = "1";
        SaveDocumentStateLocked();
        // Built under the same lock as the change, so the message describes the state just saved.
        report = DocumentsJsonLocked();
    }
    ORVEX_FILE_ID::Send("documentStoreUpdated", report);
    return true;
}

void CloudStore::ChangeFromOutside(const std::map<std::string, std::string>& values) {
    std::vector<std::string> changed;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        LoadLocked();
        for (const auto& [key, text] : values) {
            // A new key starts as an empty entry, which differs even from an empty incoming text,
            // stored as "s"; so it is still saved and reported.
            std::string& stored = m_Values[key];
            // The kind is part of the comparison: an incoming "5" over a stored "i5" turns it into
            // the string "s5" and counts as a change.
            if (stored == ORVEX_FILE_ID::kString + text) continue;
            stored = ORVEX_FILE_ID::kString + text;
            changed.push_back(key);
        }
        if (changed.empty()) return;
        SaveLocked();
    }
    ORVEX_FILE_ID::Send("keyValueStoreDidChange", ORVEX_FILE_ID::JsonStringArray(changed));
}

void CloudStore::ChangeIdentity(const std::string& token) {
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // Set before the message goes out, so a receiver that asks for IdentityToken gets the new
        // one. The token lives in memory and is not written to the state files.
        m_Settings.identityToken = token;
    }
    ORVEX_FILE_ID::Send("ubiquityIdentityDidChange", "");
}

CloudStore& GetCloudStore() {
    // Built on the first call, once even if several threads arrive together.
    static CloudStore store;
    return store;
}
