/*
 * Keeps typed preferences in the device's user defaults. Each setter tags its value with a kind,
 * and a getter returns the stored value only when that kind matches its own, with no conversion.
 * Every access by a single key rewrites the key the same way first, so reads, writes and removals
 * meet at the same entry.
 */
#include "Classes/PreferencesStore.h"

#include <algorithm>

#include "Platform/Device/UserDefaults.h"

namespace { namespace ORVEX_FILE_ID {

// Keys that differ only in '@' and '_' share one entry: "a@b" and "a_b" both become "a_b".
std::string DefaultsKey(std::string key) {
    std::replace(key.begin(), key.end(), '@', '_');
    return key;
}

const UserDefaultsValue* Find(const std::string& key) { return GetUserDefaults().Find(DefaultsKey(key)); }

bool Store(const std::string& key, UserDefaultsValue value) {
    GetUserDefaults().Set(DefaultsKey(key), value);
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

bool PrefsSetInt(const std::string& key, int value) {
    UserDefaultsValue stored;
    stored.kind = UserDefaultsValue::kInt;
    stored.intValue = value;
    return ORVEX_FILE_ID::Store(key, stored);
}

bool PrefsSetFloat(const std::string& key, float value) {
    UserDefaultsValue stored;
    stored.kind = UserDefaultsValue::kFloat;
    stored.floatValue = value;
    return ORVEX_FILE_ID::Store(key, stored);
}

bool PrefsSetString(const std::string& key, const std::string& value) {
    UserDefaultsValue stored;
    stored.kind = UserDefaultsValue::kString;
    stored.stringValue = value;
    return ORVEX_FILE_ID::Store(key, stored);
}

int PrefsGetInt(const std::string& key, int defaultValue) {
    const UserDefaultsValue* value = ORVEX_FILE_ID::Find(key);
    // A key stored as the float 3.0 gives the default here, not 3.
    return value != nullptr && value->kind == UserDefaultsValue::kInt ? value->intValue : defaultValue;
}

float PrefsGetFloat(const std::string& key, float defaultValue) {
    const UserDefaultsValue* value = ORVEX_FILE_ID::Find(key);
    return value != nullptr && value->kind == UserDefaultsValue::kFloat ? value->floatValue : defaultValue;
}

std::string PrefsGetString(const std::string& key, const std::string& defaultValue) {
    const UserDefaultsValue* value = ORVEX_FILE_ID::Find(key);
    return value != nullptr && value->kind == UserDefaultsValue::kString ? value->stringValue : defaultValue;
}

// True for a value of any kind, so a getter may still return its default for such a key.
bool PrefsHasKey(const std::string& key) { return ORVEX_FILE_ID::Find(key) != nullptr; }

void PrefsDeleteKey(const std::string& key) { GetUserDefaults().Remove(ORVEX_FILE_ID::DefaultsKey(key)); }

void PrefsDeleteAll() {
    UserDefaults& defaults = GetUserDefaults();
    // Names go back exactly as the store lists them, since rewriting would miss an entry whose
    // stored name contains '@'.
    for (const std::string& key : defaults.Keys()) defaults.Remove(key);
}

void PrefsSave() { GetUserDefaults().Save(); }
