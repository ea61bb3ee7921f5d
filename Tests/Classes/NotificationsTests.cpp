/*
 * Turns payload words such as "aps.badge=4" into notification records, sends device events through
 * the app controller, and maps calendar numbers to identifiers and back. An event reaches the
 * controller, is posted through the notification center and ends up in the store that
 * GetShellNotifications returns. That store is shared between tests, so the ones that write to it
 * reset it when they finish.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/OrvexAppController.h"
#include "Classes/ShellNotifications.h"
#include "Platform/Device/NotificationCenter.h"

namespace { namespace ORVEX_FILE_ID {

// The check is an EXPECT because a function that returns a value cannot use ASSERT; a payload that
// fails to parse is reported and still returned.
DevicePropertyList Payload(const std::vector<std::string>& words) {
    DevicePropertyList payload;
    EXPECT_TRUE(ParseDevicePayloadWords(words, payload));
    return payload;
}

TEST(RemoteNotifications, PayloadsParseIntoRecords) {
    struct Case {
        std::vector<std::string> words;
        const char* body;
        bool showView;
        int badge;
        const char* sound;
        std::vector<std::string> userInfoKeys;
    };
    // Without the matching aps word the view is shown and the badge is 0. Keys outside aps go to
    // userInfo in the order given: in the fourth row "aps.badge" stands between level and gift,
    // and userInfo holds just those two.
    const Case cases[] = {
        {{"aps.alert=Plain", "aps.badge=4", "aps.sound=chime.caf"}, "Plain", true, 4, "chime.caf", {}},
        {{"aps.alert.body=Boxed", "aps.alert.show-view=false"}, "Boxed", false, 0, "", {}},
        {{"aps.alert.show-view=true"}, "", true, 0, "", {}},
        {{"level=3", "aps.badge=2", "gift=coins"}, "", true, 2, "", {"level", "gift"}},
        {{"level=3", "gift=coins"}, "", true, 0, "", {"level", "gift"}},
    };
    for (const Case& c : cases) {
        const RemoteNotificationRecord record = ParseRemoteNotification(Payload(c.words));
        EXPECT_EQ(record.alertBody, c.body) << c.words[0];
        EXPECT_EQ(record.showView, c.showView) << c.words[0];
        EXPECT_EQ(record.badge, c.badge) << c.words[0];
        EXPECT_EQ(record.soundName, c.sound) << c.words[0];
        // A payload with only aps words has no userInfo at all, rather than an empty one.
        EXPECT_EQ(record.userInfo.has_value(), !c.userInfoKeys.empty()) << c.words[0];
        if (record.userInfo) {
            EXPECT_EQ(record.userInfo->keys, c.userInfoKeys);
        }
    }
    // The digits in "level=3" are stored as an integer, not as text.
    const RemoteNotificationRecord none = ParseRemoteNotification(Payload({"level=3"}));
    EXPECT_EQ(none.userInfo->Find("level")->integer, 3);
}

TEST(RemoteNotifications, RegistrationErrorsKeepTheirDescriptionOrUnknownError) {
    SetRegistrationError(DeviceError{3010, "remote notifications are not supported"});
    EXPECT_EQ(GetShellNotifications().registrationError, "remote notifications are not supported");
    // A default DeviceError brings no description to keep, so the fallback text replaces the one
    // stored just before.
    SetRegistrationError(DeviceError());
    EXPECT_EQ(GetShellNotifications().registrationError, "unknown error");
    ResetShellNotifications();
}

TEST(RemoteNotifications, TheControllerPostsEachNotificationThenKeepsIt) {
    ResetShellNotifications();
    auto controller = std::make_unique<OrvexAppController>();
    std::vector<std::string> posted;
    // This single observer hears the three notifications below. The object posted with them is an
    // OrvexNotificationInfo, which the cast relies on.
    const uint64_t observer = GetNotificationCenter().AddObserver("", [&](const std::string& name, const void* object) {
        const auto* info = static_cast<const OrvexNotificationInfo*>(object);
        EXPECT_EQ(info->controller, controller.get());
        posted.push_back(name);
    });
    DeviceLocalNotification local;
    local.alertBody = "Your ship is repaired";
    controller->DidReceiveLocalNotification(local);
    controller->DidReceiveRemoteNotification(Payload({"aps.alert=Hi"}));
    controller->DidFailToRegisterForRemoteNotifications(DeviceError());
    // The lambda refers to posted and controller, which are locals, so it must be unregistered
    // before they go.
    GetNotificationCenter().RemoveObserver(observer);
    // The comparison covers order as well as names: local, remote, then the failed registration.
    EXPECT_EQ(posted, (std::vector<std::string>{kOrvexDidReceiveLocalNotification, kOrvexDidReceiveRemoteNotification,
                                                 kOrvexDidFailToRegisterForRemoteNotificationsWithError}));
    const ShellNotifications& kept = GetShellNotifications();
    ASSERT_EQ(kept.localNotifications.size(), 1u);
    EXPECT_EQ(kept.localNotifications[0].alertBody, "Your ship is repaired");
    ASSERT_EQ(kept.remoteNotifications.size(), 1u);
    EXPECT_EQ(kept.remoteNotifications[0].alertBody, "Hi");
    EXPECT_EQ(kept.registrationError, "unknown error");
    ResetShellNotifications();
}

// Numbers 0 to 10 have identifiers. The values just outside, -1 and 11, give null, and an
// identifier that is not known gives -1.
TEST(Calendars, NumbersAndIdentifiersMapBothWays) {
    EXPECT_STREQ(CalendarIdentifierForNumber(0), "gregorian");
    EXPECT_STREQ(CalendarIdentifierForNumber(5), "islamic-civil");
    EXPECT_STREQ(CalendarIdentifierForNumber(10), "iso8601");
    EXPECT_EQ(CalendarIdentifierForNumber(11), nullptr);
    EXPECT_EQ(CalendarIdentifierForNumber(-1), nullptr);
    EXPECT_EQ(CalendarNumberForIdentifier("japanese"), 6);
    EXPECT_EQ(CalendarNumberForIdentifier("persian"), 8);
    EXPECT_EQ(CalendarNumberForIdentifier("julian"), -1);
}

}}  // namespace ::ORVEX_FILE_ID
