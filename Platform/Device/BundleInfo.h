// The main bundle's information dictionary: the few keys the shell reads, as text values or
// lists of text. Tests and the player fill it; an absent key answers null.
#pragma once
#include <map>
#include <string>
#include <vector>

class BundleInfo {
public:
    void SetString(const std::string& key, const std::string& value) { m_Values[key] = {value}; }
    void SetList(const std::string& key, std::vector<std::string> values) { m_Values[key] = std::move(values); }
    void Clear() { m_Values.clear(); }

    // The value of a text key (the first entry of a list).
    const std::string* FindString(const std::string& key) const;
    const std::vector<std::string>* FindList(const std::string& key) const;
    // "YES", "true" and "1" are true; other text false; `absent` when the key is missing.
    bool GetBool(const std::string& key, bool absent) const;
    // The integer value, or `absent` when the key is missing or not a whole number.
    int GetInt(const std::string& key, int absent) const;

private:
    std::map<std::string, std::vector<std::string>> m_Values;
};

BundleInfo& GetBundleInfo();
