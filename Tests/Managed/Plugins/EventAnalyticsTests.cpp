// The analytics binding over the local stand-in: calls reach the plugin's log with their
// parameters as JSON, a missing dictionary as an empty object.
#include <gtest/gtest.h>

#include <string>

#include "Managed/Plugins/EventAnalytics.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/Services/AnalyticsNatives.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

using Plugins::EventAnalytics;

// Drives the static analytics calls and compares the text they leave in a log under a temporary
// home folder. Each test points the device home at a folder of its own, registers the entries,
// makes its calls and reads the log back through AnalyticsLogPath(). The home folder is shared
// state outside the tests, so it is set again at the end of each one.
ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }

TEST(EventAnalyticsBinding, CallsReachThePluginWithTheirParametersAsJsonAndNoDictionaryAsAnEmptyObject) {
    OrvexTest::TemporaryFolder home;
    SetDeviceHomeFolder(home.Path());
    RegisterAnalyticsEntries();
    auto parameters = New<EventAnalytics::Parameters>();
    parameters->set_Item(Text("action"), Text("label"));
    EventAnalytics::StartSession(Text("KEY"));
    // The flag ends the logged line as 0 or 1: false gives the 0 here, true the 1 of the call
    // below it.
    EventAnalytics::LogEventWithParameters(Text("Game"), parameters, false);
    EventAnalytics::LogEventWithParameters(Text("Game"), nullptr, true);
    EventAnalytics::EndTimedEvent(Text("Game"));
    EventAnalytics::SetGender(Text("f"));
    EventAnalytics::SetSessionReportsOnCloseEnabled(false);
    std::string log;
    ASSERT_TRUE(ReadStringFromFile(log, AnalyticsLogPath()));
    EXPECT_EQ(log,
              "StartSession with a key\nLogEventWithParameters Game {\"action\":\"label\"} 0\nLogEventWithParameters Game {} 1\n"
              "EndTimedEvent Game {}\nSetGender f\nSetSessionReportsOnCloseEnabled 0\n");
    SetDeviceHomeFolder(std::string());
}

TEST(EventAnalyticsBinding, TheSessionKeyNeverReachesThePluginsLog) {
    OrvexTest::TemporaryFolder home;
    SetDeviceHomeFolder(home.Path());
    RegisterAnalyticsEntries();
    EventAnalytics::StartSession(Text("private-session-key"));
    EventAnalytics::StartSession(Text(""));
    std::string log;
    ASSERT_TRUE(ReadStringFromFile(log, AnalyticsLogPath()));
    EXPECT_EQ(log.find("private-session-key"), std::string::npos);
    // The search above would also pass on an empty log; the exact text proves that both calls were
    // written, in order.
    EXPECT_EQ(log, "StartSession with a key\nStartSession without a key\n");
    SetDeviceHomeFolder(std::string());
}

}}  // namespace ::ORVEX_FILE_ID
