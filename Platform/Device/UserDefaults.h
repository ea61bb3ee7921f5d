// The device's user defaults (the application's own domain): typed values in memory, saved
// atomically (temporary file, then rename) to one file under the preferences folder.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct UserDefaultsValue {
    enum Kind : uint8_t { kInt, kFloat, kString };
    Kind kind = kInt;
    int32_t intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

using UserDefaultsMap = std::map<std::string, UserDefaultsValue>;

class UserDefaults {
public:
    // Empties the store and reads `path` when it exists. A damaged file is reported, and only
    // its entries that are whole are read; false then. The first save sets it aside as
    // `path` + ".damaged" rather than writing over what may still be recovered from it (as
    // ".damaged.2", ".damaged.3", ... when that name is taken by an earlier one).
    bool Open(const std::string& path);
    // Empties the store and forgets the file (nothing is saved).
    void Close();
    const std::string& Path() const { return m_Path; }

    const UserDefaultsValue* Find(const std::string& key) const;
    void Set(const std::string& key, const UserDefaultsValue& value);
    void Remove(const std::string& key);
    std::vector<std::string> Keys() const;

    // Writes the file (creating its folder); false, with a logged error, when it cannot
    // (also when a damaged file cannot be set aside: it is then left as it is).
    bool Save();

private:
    bool SetAsideDamagedFile();

    std::string m_Path;
    UserDefaultsMap m_Values;
    bool m_FileDamaged = false;
};

// The file's text: a header line, then one `<kind> <key> <value>` line per entry (kind i, f
// or s; key and value with bytes below 0x21, 0x7F and '%' written as %XX).
std::string WriteUserDefaultsText(const UserDefaultsMap& values);
// False, with `error` naming the first damaged line and its fault, for anything the writer does
// not make; `values` then holds the entries of the lines that are whole (none without the header).
bool ParseUserDefaultsText(const std::string& text, UserDefaultsMap& values, std::string& error);

// The standard user defaults. Until opened they live in memory only.
UserDefaults& GetUserDefaults();
// Opens the standard user defaults on their file under the device's home folder.
bool OpenStandardUserDefaults();
// The file of the standard user defaults: "UserDefaults" in the device's preferences folder.
std::string StandardUserDefaultsPath();
