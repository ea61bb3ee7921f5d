#include "Runtime/Core/Platform/YesNoPreferences.h"

#include "Runtime/Core/Platform/PlatformServices.h"

std::string GetPreferenceString(const std::string& key) { return GetPlatformServices().GetPreferenceString(key, std::string()); }

bool GetPreferenceBool(const std::string& key, bool defaultValue) {
    const std::string value = GetPreferenceString(key);
    if (value == "yes") return true;
    if (value == "no") return false;
    return defaultValue;
}

void SetPreferenceString(const std::string& key, const std::string& value) { GetPlatformServices().SetPreferenceString(key, value); }

void SetPreferenceBool(const std::string& key, bool value) { SetPreferenceString(key, value ? "yes" : "no"); }
