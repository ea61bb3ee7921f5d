/*
 * Stores what the application controller reports about notifications in one file-wide record, and
 * maps calendar numbers to identifiers and back. Remote payloads are parsed as they arrive, while
 * local notifications, the token and the error are copied in directly. The record has no lock. The
 * calendar functions share one table whose usable length depends on the system version.
 */
#include "Classes/ShellNotifications.h"

#include <iterator>

#include "Classes/PlatformQueries.h"

namespace { namespace ORVEX_FILE_ID {

ShellNotifications s_Notifications;

// The platform's calendar identifiers, by number.
const char* const kCalendars[] = {"gregorian", "buddhist", "chinese", "hebrew", "islamic", "islamic-civil",
                                  "japanese", "roc", "persian", "indian", "iso8601"};
// Systems before 4.0 see only entries 0 to 6. An entry's position is its public number, so the
// order must not change.
constexpr int kCalendarsBefore40 = 7;

// Built on first use, once the device's system version is known.
int CalendarCount() {
    // The version is asked once and the answer kept for the life of the process.
    static const int count = IsSystemVersionInRange("4.0", nullptr) ? static_cast<int>(std::size(kCalendars)) : kCalendarsBefore40;
    return count;
}

// A key that is absent leaves the record's default, so showView stays true and badge 0.
void ReadAps(const DevicePropertyList& aps, RemoteNotificationRecord& record) {
    if (const DevicePropertyList* alert = aps.Find("alert")) {
        // An alert is either a dictionary with its own body or plain text; the plain form cannot
        // carry "show-view".
        if (alert->kind == DevicePropertyList::kDictionary) {
            if (const DevicePropertyList* body = alert->Find("body")) record.alertBody = body->Text();
            if (const DevicePropertyList* showView = alert->Find("show-view")) record.showView = showView->BoolValue();
        } else {
            record.alertBody = alert->Text();
        }
    }
    if (const DevicePropertyList* badge = aps.Find("badge")) record.badge = static_cast<int32_t>(badge->IntegerValue());
    if (const DevicePropertyList* sound = aps.Find("sound")) record.soundName = sound->Text();
}

}}  // namespace ::ORVEX_FILE_ID

RemoteNotificationRecord ParseRemoteNotification(const DevicePropertyList& payload) {
    RemoteNotificationRecord record;
    for (size_t i = 0; i < payload.keys.size(); ++i) {
        if (payload.keys[i] == "aps") {
            ORVEX_FILE_ID::ReadAps(payload.values[i], record);
            continue;
        }
        // Created at the first key other than "aps", so a payload holding nothing else leaves
        // userInfo unset rather than an empty dictionary.
        if (!record.userInfo) record.userInfo = DevicePropertyList();
        record.userInfo->Set(payload.keys[i], payload.values[i]);
    }
    return record;
}

void AddLocalNotification(const DeviceLocalNotification& notification) {
    ORVEX_FILE_ID::s_Notifications.localNotifications.push_back(notification);
}

void AddRemoteNotification(const DevicePropertyList& payload) {
    ORVEX_FILE_ID::s_Notifications.remoteNotifications.push_back(ParseRemoteNotification(payload));
}

void SetDeviceToken(const std::vector<uint8_t>& token) { ORVEX_FILE_ID::s_Notifications.deviceToken = token; }

void SetRegistrationError(const DeviceError& error) {
    ORVEX_FILE_ID::s_Notifications.registrationError = error.localizedDescription.value_or("unknown error");
}

// Refers to the live record: later additions show through it, and may move the list entries a
// caller points at.
const ShellNotifications& GetShellNotifications() { return ORVEX_FILE_ID::s_Notifications; }

void ResetShellNotifications() { ORVEX_FILE_ID::s_Notifications = ShellNotifications(); }

const char* CalendarIdentifierForNumber(int number) {
    using namespace ORVEX_FILE_ID;
    // With 7 usable entries, number 7 gives null; with all 11 it gives "roc".
    return number >= 0 && number < CalendarCount() ? kCalendars[number] : nullptr;
}

int CalendarNumberForIdentifier(const std::string& identifier) {
    using namespace ORVEX_FILE_ID;
    // Searches only the usable entries, so before system 4.0 "roc" gives -1 just as an unknown
    // name does.
    for (int i = 0; i < CalendarCount(); ++i)
        if (identifier == kCalendars[i]) return i;
    return -1;
}
