/*
 * Keeps key-value settings in a map and moves them to and from a line-based text file. Open reads
 * the whole file, splits it into lines and decodes each one into the map; Find, Set, Remove and
 * Keys then work on the map alone, and nothing reaches the disk until Save encodes the whole map
 * again. The escaping functions tie both directions together: no separator can occur raw inside a
 * key or value, so lines can be split without quoting. The damage flag set by Open is what makes
 * the next Save copy the old file before replacing it.
 */
#include "Platform/Device/UserDefaults.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string_view>

#include "Platform/Device/DeviceFolders.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

// Has to stay an array: the parser uses its sizeof, where the terminating null's place counts for
// the newline that follows the header in the file.
const char kHeader[] = "orvex-user-defaults 1";

bool IsNameTaken(const std::string& path) {
    struct stat status;
    // lstat looks at the name itself and not at a link's target, so a link that leads nowhere
    // still counts as taken.
    return lstat(path.c_str(), &status) == 0;
}

// The first of `path`.damaged, `path`.damaged.2, ... that names nothing yet: a copy set aside
// at an earlier launch is never replaced by a later one.
std::string FreeSetAsideName(const std::string& path) {
    const std::string first = path + ".damaged";
    std::string name = first;
    for (int number = 2; IsNameTaken(name); ++number) name = first + "." + std::to_string(number);
    return name;
}

// Takes an unsigned char because a signed one would make the bytes from 0x80 up negative, and
// UTF-8 text would be escaped. The space and newline fall below 0x21, which frees them to act as
// separators; '%' is included so that a literal one is not read as an escape.
bool NeedsEscape(unsigned char c) { return c < 0x21 || c == 0x7F || c == '%'; }

// The key "a b%" becomes "a%20b%25": the high four bits pick the first digit, the low four the
// second.
void AppendEscaped(std::string& out, const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : text) {
        if (!NeedsEscape(c)) {
            out += static_cast<char>(c);
            continue;
        }
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only what AppendEscaped writes is accepted: escapes of the escaped bytes, in upper case.
bool Unescape(const std::string& field, std::string& out) {
    out.clear();
    for (size_t i = 0; i < field.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(field[i]);
        if (c != '%') {
            if (NeedsEscape(c)) return false;
            out += static_cast<char>(c);
            continue;
        }
        // Both digits must lie inside the field: "%4" has size 2, so at i = 0 the test is 2 >= 2
        // and it fails.
        if (i + 2 >= field.size()) return false;
        const int high = HexDigit(field[i + 1]);
        const int low = high < 0 ? -1 : HexDigit(field[i + 2]);
        if (low < 0) return false;
        const unsigned char decoded = static_cast<unsigned char>(high * 16 + low);
        // "%41" is refused because 'A' is written plainly, so a text has exactly one encoded form.
        if (!NeedsEscape(decoded)) return false;
        out += static_cast<char>(decoded);
        i += 2;
    }
    return true;
}

bool ParseInt(const std::string& text, int32_t& value) {
    // Eleven characters fit the longest value, "-2147483648", and keep the sum below far from
    // overflowing 64 bits.
    if (text.empty() || text.size() > 11) return false;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    int64_t result = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        result = result * 10 + (text[i] - '0');
    }
    if (text[0] == '-') result = -result;
    // The range is checked after the sign is applied, since 2147483648 is valid only as a
    // negative.
    if (result < INT32_MIN || result > INT32_MAX) return false;
    value = static_cast<int32_t>(result);
    return true;
}

bool ParseFloat(const std::string& text, float& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    // The whole text must be consumed, so "1.5x" fails, and so does a number followed by an
    // escaped null byte, where strtof stops early.
    return end == text.c_str() + text.size();
}

// One `<kind> <key> <value>` line; `error` says what is wrong.
bool ParseLine(const std::string& line, UserDefaultsMap& values, std::string& error) {
    // Three characters is the shortest whole line: "s", the separator, an empty key, the second
    // separator and an empty value.
    if (line.size() < 3 || line[1] != ' ') {
        error = "not a '<kind> <key> <value>' line";
        return false;
    }
    const size_t keyEnd = line.find(' ', 2);
    if (keyEnd == std::string::npos) {
        error = "no value";
        return false;
    }
    std::string key, value;
    // The value runs to the line's end; a further raw space in it is not taken as a separator but
    // fails in Unescape.
    if (!Unescape(line.substr(2, keyEnd - 2), key) || !Unescape(line.substr(keyEnd + 1), value)) {
        error = "bad escape or raw control byte";
        return false;
    }
    UserDefaultsValue entry;
    bool ok = true;
    switch (line[0]) {
        case 'i': entry.kind = UserDefaultsValue::kInt; ok = ParseInt(value, entry.intValue); break;
        case 'f': entry.kind = UserDefaultsValue::kFloat; ok = ParseFloat(value, entry.floatValue); break;
        case 's': entry.kind = UserDefaultsValue::kString; entry.stringValue = value; break;
        default: error = "unknown kind"; return false;
    }
    if (!ok) {
        error = "bad number";
        return false;
    }
    // emplace leaves an existing entry alone, so the first of two lines with the same key wins and
    // the second is reported.
    if (!values.emplace(key, entry).second) {
        error = "repeated key";
        return false;
    }
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

std::string WriteUserDefaultsText(const UserDefaultsMap& values) {
    using namespace ORVEX_FILE_ID;
    std::string text = kHeader;
    text += '\n';
    // The map iterates in key order, so equal stores give identical text.
    for (const auto& [key, value] : values) {
        std::string field;
        switch (value.kind) {
            case UserDefaultsValue::kInt: text += "i "; field = FormatString("%i", (int)value.intValue); break;
            // Hexadecimal notation holds a float's bits exactly, so reading it back gives the same
            // value: 0.1f is written as 0x1.99999ap-4.
            case UserDefaultsValue::kFloat: text += "f "; field = FormatString("%a", (double)value.floatValue); break;
            case UserDefaultsValue::kString: text += "s "; field = value.stringValue; break;
        }
        AppendEscaped(text, key);
        text += ' ';
        AppendEscaped(text, field);
        text += '\n';
    }
    return text;
}

// A damaged line costs only its own entry: a file cut short or hurt in one place still gives
// back every entry it holds whole. A file without the header is not read at all.
bool ParseUserDefaultsText(const std::string& text, UserDefaultsMap& values, std::string& error) {
    using namespace ORVEX_FILE_ID;
    values.clear();
    error.clear();
    // The header's text, then its line's end.
    const std::string_view header(kHeader);
    if (text.compare(0, header.size(), header) != 0 || text.size() <= header.size() || text[header.size()] != '\n') {
        error = "the header line is missing";
        return false;
    }
    int skipped = 0;
    auto skip = [&](int lineNumber, const std::string& fault) {
        if (skipped++ == 0) error = FormatString("line %i: %s", lineNumber, fault.c_str());
    };
    size_t start = sizeof kHeader;
    for (int lineNumber = 2; start < text.size(); ++lineNumber) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            // A last line without its newline is dropped even if it would parse, because a cut "i
            // score 1200" could pass as "i score 12".
            skip(lineNumber, "no end");
            break;
        }
        std::string fault;
        if (!ParseLine(text.substr(start, end - start), values, fault)) skip(lineNumber, fault);
        start = end + 1;
    }
    if (skipped > 1) error += FormatString(" (%i lines left out)", skipped);
    return skipped == 0;
}

bool UserDefaults::Open(const std::string& path) {
    m_Values.clear();
    m_Path = path;
    m_FileDamaged = false;
    // A missing file is a normal first launch: the store is empty, and the path is kept for Save
    // to create it.
    if (!IsFileCreated(path)) return true;
    std::string text, error;
    if (!ReadStringFromFile(text, path)) error = "it cannot be read";
    else if (ParseUserDefaultsText(text, m_Values, error)) return true;
    ErrorString(FormatString("The user defaults file '%s' is damaged (%s); %zu entries of it are read", path.c_str(),
                             error.c_str(), m_Values.size()));
    m_FileDamaged = true;
    return false;
}

void UserDefaults::Close() {
    m_Values.clear();
    m_Path.clear();
    m_FileDamaged = false;
}

bool UserDefaults::SetAsideDamagedFile() {
    if (!m_FileDamaged || !IsFileCreated(m_Path)) return true;
    // Copied, not moved: until the new file is in place, the damaged one stays where the next
    // launch reads its whole entries.
    const std::string aside = ORVEX_FILE_ID::FreeSetAsideName(m_Path);
    std::string text;
    if (!ReadStringFromFile(text, m_Path) || !ReplaceFileWithBytes(text.data(), text.size(), aside)) {
        ErrorString(FormatString("The damaged user defaults file '%s' cannot be set aside; it is not written over", m_Path.c_str()));
        return false;
    }
    // Cleared only once the copy exists, so a failed attempt is repeated by the next Save.
    m_FileDamaged = false;
    WarningString(FormatString("The damaged user defaults file is kept as '%s'", aside.c_str()));
    return true;
}

// The pointer leads into the map: it stays valid while other keys change, but not past the removal
// of its own entry, Open or Close. Setting the same key alters the value it points to.
const UserDefaultsValue* UserDefaults::Find(const std::string& key) const {
    const auto it = m_Values.find(key);
    return it == m_Values.end() ? nullptr : &it->second;
}

void UserDefaults::Set(const std::string& key, const UserDefaultsValue& value) { m_Values[key] = value; }

void UserDefaults::Remove(const std::string& key) { m_Values.erase(key); }

// The keys are copies in sorted order, so a caller may remove entries while going through them.
std::vector<std::string> UserDefaults::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_Values.size());
    for (const auto& entry : m_Values) keys.push_back(entry.first);
    return keys;
}

bool UserDefaults::Save() {
    if (m_Path.empty()) return true;  // a store without a file lives in memory only
    // Must come before the replacement below, which would destroy the damaged file's contents.
    if (!SetAsideDamagedFile()) return false;
    const std::string text = WriteUserDefaultsText(m_Values);
    if (CreateDeviceFolder(DeleteLastPathNameComponent(m_Path)) && ReplaceFileWithBytes(text.data(), text.size(), m_Path))
        return true;
    ErrorString(FormatString("Could not save the user defaults to '%s'", m_Path.c_str()));
    return false;
}

UserDefaults& GetUserDefaults() {
    static UserDefaults defaults;
    return defaults;
}

std::string StandardUserDefaultsPath() { return PathJoin(DevicePreferencesFolder(), "UserDefaults"); }

// Open clears the store first, so values set in memory before this call are lost.
bool OpenStandardUserDefaults() { return GetUserDefaults().Open(StandardUserDefaultsPath()); }
