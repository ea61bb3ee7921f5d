#include "Runtime/Core/Platform/YesNoPreferences.h"

#include "Classes/PreferencesStore.h"

std::string GetPreferenceString(const std::string& key) { return PrefsGetString(key); }

bool GetPreferenceBool(const std::string& key, bool defaultValue) {
    const std::string value = GetPreferenceString(key);
    if (value == "yes") return true;
    if (value == "no") return false;
    return defaultValue;
}

void SetPreferenceString(const std::string& key, const std::string& value) { PrefsSetString(key, value); }

void SetPreferenceBool(const std::string& key, bool value) { SetPreferenceString(key, value ? "yes" : "no"); }
