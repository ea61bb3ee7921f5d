/*
 * Builds, reads and prints the tagged values that payloads are made of, and converts bytes to and
 * from hexadecimal text. A value's kind selects which field counts; a dictionary holds its entries
 * in two parallel vectors, which Set extends together and Find searches in order.
 * ParseDevicePayloadWords grows a tree of such dictionaries through Find and Set, typing each leaf
 * by its text.
 */
#include "Platform/Device/DeviceValues.h"

#include <cstdlib>

#include "Platform/Device/DeviceTextLines.h"

namespace { namespace ORVEX_FILE_ID {

// The integer reader takes whole words only, so "12" becomes an integer while "12a" and "1.5" stay
// strings. The boolean words are matched in lowercase exactly: "True" is a string.
DevicePropertyList ReadPayloadValue(const std::string& text) {
    if (text == "true" || text == "false") return DevicePropertyList::Boolean(text == "true");
    int64_t number = 0;
    if (ReadDeviceInt(text, number)) return DevicePropertyList::Integer(number);
    return DevicePropertyList::String(text);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}}  // namespace ::ORVEX_FILE_ID

DevicePropertyList DevicePropertyList::String(std::string value) {
    DevicePropertyList list;
    list.kind = kString;
    list.text = std::move(value);
    return list;
}

DevicePropertyList DevicePropertyList::Integer(int64_t value) {
    DevicePropertyList list;
    list.kind = kInteger;
    list.integer = value;
    return list;
}

DevicePropertyList DevicePropertyList::Boolean(bool value) {
    DevicePropertyList list;
    list.kind = kBoolean;
    list.boolean = value;
    return list;
}

const DevicePropertyList* DevicePropertyList::Find(const std::string& key) const {
    if (kind != kDictionary) return nullptr;
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return &values[i];
    return nullptr;
}

// The returned reference points into the values vector, so appending another key to the same
// dictionary may invalidate it.
DevicePropertyList& DevicePropertyList::Set(const std::string& key, DevicePropertyList value) {
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return values[i] = std::move(value);
    keys.push_back(key);
    values.push_back(std::move(value));
    return values.back();
}

std::string DevicePropertyList::Text() const {
    switch (kind) {
        case kString: return text;
        case kInteger: return std::to_string(integer);
        case kBoolean: return boolean ? "1" : "0";
        case kDictionary: break;
    }
    std::string description = "{";
    // Nested dictionaries recurse through Text. Keys a=1 and b=x give "{ a = 1; b = x }", and no
    // keys give "{}".
    for (size_t i = 0; i < keys.size(); ++i) description += (i ? "; " : " ") + keys[i] + " = " + values[i].Text();
    return description + (keys.empty() ? "}" : " }");
}

int64_t DevicePropertyList::IntegerValue() const {
    switch (kind) {
        // Reads the leading number and ignores what follows: "12abc" gives 12, "abc" gives 0, and
        // a number out of range is clamped to the nearest 64-bit limit.
        case kString: return std::strtoll(text.c_str(), nullptr, 10);
        case kInteger: return integer;
        case kBoolean: return boolean ? 1 : 0;
        case kDictionary: break;
    }
    return 0;
}

bool DevicePropertyList::BoolValue() const {
    if (kind != kString) return IntegerValue() != 0;
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) return false;
    const char c = text[start];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

// Walks one key part per round, descending a dictionary each time. For "aps.alert.body=Hi" it
// enters "aps", then "alert", and sets "body" in the third round. Words share the tree, so a later
// "aps.badge=3" joins the same "aps". After a failure the payload still holds what was read before
// it.
bool ParseDevicePayloadWords(const std::vector<std::string>& words, DevicePropertyList& payload) {
    payload = DevicePropertyList();
    for (const std::string& word : words) {
        const size_t equals = word.find('=');
        if (equals == std::string::npos) return false;
        DevicePropertyList* dictionary = &payload;
        size_t start = 0;
        for (int depth = 1;; ++depth) {
            // Depth counts key parts from 1, so 64 parts pass and the 65th is refused before its
            // dictionary is made.
            if (depth > kMaxDevicePayloadDepth) return false;
            const size_t dot = word.find('.', start);
            // A dot after the equals sign belongs to the value: in "a=1.5" the key ends at the
            // equals sign, not at the dot.
            const size_t end = dot == std::string::npos || dot > equals ? equals : dot;
            const std::string key = word.substr(start, end - start);
            if (key.empty()) return false;
            if (end == equals) {
                dictionary->Set(key, ORVEX_FILE_ID::ReadPayloadValue(word.substr(equals + 1)));
                break;
            }
            DevicePropertyList* existing = dictionary->Find(key);
            // A plain value in the way is replaced by an empty dictionary: "a=1" followed by
            // "a.b=2" leaves only b under a.
            dictionary = existing != nullptr && existing->kind == DevicePropertyList::kDictionary
                             ? existing
                             : &dictionary->Set(key, DevicePropertyList());
            start = end + 1;
        }
    }
    return true;
}

std::string DeviceDataDescription(const std::vector<uint8_t>& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text = "<";
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0 && i % 4 == 0) text += ' ';
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 15];
    }
    return text + ">";
}

// Empty text succeeds with no bytes, so a caller that needs some must check for that. Each pair is
// high digit first: "4f" is 4 * 16 + 15 = 79.
bool ParseDeviceHexBytes(const std::string& text, std::vector<uint8_t>& bytes) {
    bytes.clear();
    if (text.size() % 2 != 0) return false;
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = ORVEX_FILE_ID::HexDigit(text[i]), low = ORVEX_FILE_ID::HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return true;
}
