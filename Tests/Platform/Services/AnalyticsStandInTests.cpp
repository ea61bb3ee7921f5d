// The analytics stand-in: each native call becomes one line of its log under the library folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Platform/Device/DeviceFolders.h"
#include "Platform/ScriptRuntime/Calls/PluginEntries.h"
#include "Platform/Services/AnalyticsNatives.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

// Nothing checks Sig against the entry behind the name, so the caller must spell out the native's
// exact signature, and the entries must be registered first.
template <class Sig> Sig* Native(const char* name) { return reinterpret_cast<Sig*>(FindPluginEntry(name)); }

TEST(AnalyticsStandIn, EachCallIsOneLineOfTheLogAndALaterCallKeepsTheEarlierLines) {
    OrvexTest::TemporaryFolder home;
    SetDeviceHomeFolder(home.Path());
    RegisterAnalyticsEntries();
    // The log says that a key was given but does not hold its text.
    Native<void(const char*)>("_analyticsStartSession")("KEY");
    Native<void(const char*, const char*, bool)>("_analyticsLogEventWithParameters")("Wave", "{\"won\":\"3\"}", false);
    Native<void(const char*, const char*)>("_analyticsEndTimedEvent")("Wave", "{}");
    Native<void(int32_t)>("_analyticsSetAge")(-1);
    // A null id is logged like an empty one, which leaves the line ending in a space.
    Native<void(const char*)>("_analyticsSetUserId")(nullptr);
    Native<void(bool)>("_analyticsSetSessionReportsOnPauseEnabled")(true);
    std::string log;
    ASSERT_TRUE(ReadStringFromFile(log, AnalyticsLogPath()));
    EXPECT_EQ(log,
              "StartSession with a key\nLogEventWithParameters Wave {\"won\":\"3\"} 0\nEndTimedEvent Wave {}\nSetAge -1\nSetUserId \n"
              "SetSessionReportsOnPauseEnabled 1\n");
    // rfind from position 0 can match at the start alone, so this asks whether the log path begins
    // with the library folder.
    EXPECT_EQ(AnalyticsLogPath().rfind(DeviceLibraryFolder(), 0), 0u);
    SetDeviceHomeFolder(std::string());
}

}}  // namespace ::ORVEX_FILE_ID
