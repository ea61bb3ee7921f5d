// The plain values the application framework hands its delegates: errors, property lists
// (notification payloads) and local notifications.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct DeviceError {
    int code = 0;
    // Empty when the platform gives no description.
    std::optional<std::string> localizedDescription;
};

// A property-list value: a string, an integer, a boolean, or a dictionary whose keys keep
// their enumeration order.
struct DevicePropertyList {
    enum Kind { kString, kInteger, kBoolean, kDictionary };
    Kind kind = kDictionary;
    std::string text;
    int64_t integer = 0;
    bool boolean = false;
    std::vector<std::string> keys;
    std::vector<DevicePropertyList> values;

    static DevicePropertyList String(std::string text);
    static DevicePropertyList Integer(int64_t value);
    static DevicePropertyList Boolean(bool value);

    // Null when this is no dictionary or the key is absent.
    const DevicePropertyList* Find(const std::string& key) const;
    DevicePropertyList* Find(const std::string& key) {
        return const_cast<DevicePropertyList*>(static_cast<const DevicePropertyList*>(this)->Find(key));
    }
    // Replaces the key's value, or appends the key.
    DevicePropertyList& Set(const std::string& key, DevicePropertyList value);

    // The platform's readings of a value: its text, its integer and its boolean value (a
    // string reads as its leading number; "YES", "true" and a non-zero number are true).
    std::string Text() const;
    int64_t IntegerValue() const;
    bool BoolValue() const;
};

// Copying and freeing a property list recurse through its dictionaries: a key nested deeper
// would take the stack.
constexpr int kMaxDevicePayloadDepth = 64;

// Reads a payload from words "key=value", a dotted key naming nested dictionaries
// ("aps.alert.body=Hi"); "true" and "false" are booleans, whole numbers integers, anything
// else a string. False on a word without "=", with an empty key part or with more than
// kMaxDevicePayloadDepth key parts.
bool ParseDevicePayloadWords(const std::vector<std::string>& words, DevicePropertyList& payload);

struct DeviceLocalNotification {
    std::string alertBody;
    std::string alertAction;
    std::string soundName;
    int64_t fireDate = 0;  // seconds since 1970
    int64_t applicationIconBadgeNumber = 0;
    DevicePropertyList userInfo;
};

// What the application is launched with.
struct DeviceLaunchOptions {
    std::string url;
    std::optional<DeviceLocalNotification> localNotification;
    std::optional<DevicePropertyList> remoteNotification;
};

// The platform's description of a block of bytes: lowercase hexadecimal in angle brackets,
// in groups of four bytes separated by blanks ("<0a1b2c3d 4e5f>").
std::string DeviceDataDescription(const std::vector<uint8_t>& bytes);
// Reads an even number of hexadecimal digits; false on anything else.
bool ParseDeviceHexBytes(const std::string& text, std::vector<uint8_t>& bytes);
