// What the engine keeps of the notifications the application controller receives: copies of
// the local notifications, parsed remote notifications, the latest push token and the latest
// registration error; and the tables between calendar numbers and identifiers. Nothing in the
// system reads them back; the lists grow by one entry per notification. Main thread only.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Device/DeviceValues.h"

struct RemoteNotificationRecord {
    std::string alertBody;
    bool showView = true;
    int32_t badge = 0;
    std::string soundName;
    std::optional<DevicePropertyList> userInfo;  // the payload's keys other than "aps"
};

// The record of a payload, its top-level keys taken in enumeration order.
RemoteNotificationRecord ParseRemoteNotification(const DevicePropertyList& payload);

void AddLocalNotification(const DeviceLocalNotification& notification);
void AddRemoteNotification(const DevicePropertyList& payload);
void SetDeviceToken(const std::vector<uint8_t>& token);
// Keeps the error's description, or "unknown error" when it has none.
void SetRegistrationError(const DeviceError& error);

struct ShellNotifications {
    std::vector<DeviceLocalNotification> localNotifications;
    std::vector<RemoteNotificationRecord> remoteNotifications;
    std::optional<std::vector<uint8_t>> deviceToken;
    std::optional<std::string> registrationError;
};
const ShellNotifications& GetShellNotifications();
void ResetShellNotifications();

// 0 Gregorian, 1 Buddhist, 2 Chinese, 3 Hebrew, 4 Islamic, 5 Islamic civil, 6 Japanese; from
// system 4.0 on also 7 Republic of China, 8 Persian, 9 Indian, 10 ISO 8601. Null, or -1, for
// what the tables do not hold.
const char* CalendarIdentifierForNumber(int number);
int CalendarNumberForIdentifier(const std::string& identifier);
