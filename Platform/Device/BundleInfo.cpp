/*
 * Looks keys up in one map of text lists, where a plain string is a list of one; the typed getters
 * go through FindString and convert the text on each call.
 */
#include "Platform/Device/BundleInfo.h"

#include "Platform/Device/DeviceTextLines.h"

const std::string* BundleInfo::FindString(const std::string& key) const {
    auto it = m_Values.find(key);
    // A key set to an empty list counts as absent here, while FindList returns the empty list.
    return it == m_Values.end() || it->second.empty() ? nullptr : &it->second.front();
}

const std::vector<std::string>* BundleInfo::FindList(const std::string& key) const {
    auto it = m_Values.find(key);
    return it == m_Values.end() ? nullptr : &it->second;
}

bool BundleInfo::GetBool(const std::string& key, bool absent) const {
    const std::string* value = FindString(key);
    if (!value) return absent;
    return *value == "YES" || *value == "true" || *value == "1";
}

int BundleInfo::GetInt(const std::string& key, int absent) const {
    const std::string* value = FindString(key);
    int64_t number = 0;
    // The range is checked in 64 bits before narrowing, so 3000000000 gives `absent` instead of a
    // wrapped number.
    if (!value || !ReadDeviceInt(*value, number) || number < INT32_MIN || number > INT32_MAX) return absent;
    return static_cast<int>(number);
}

BundleInfo& GetBundleInfo() {
    static BundleInfo info;
    return info;
}
