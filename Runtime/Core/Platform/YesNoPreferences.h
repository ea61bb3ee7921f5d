// Flags kept in the preferences store as the strings "yes" and "no".
#pragma once
#include <string>

std::string GetPreferenceString(const std::string& key);
// "yes" true, "no" false, anything else (a missing key among them) `defaultValue`.
bool GetPreferenceBool(const std::string& key, bool defaultValue);
void SetPreferenceString(const std::string& key, const std::string& value);
void SetPreferenceBool(const std::string& key, bool value);
