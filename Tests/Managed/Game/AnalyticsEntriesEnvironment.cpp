// The analytics stand-in's plugin entries, registered as the player registers them at start, so
// that every reported event reaches the analytics binding.
#include <gtest/gtest.h>

#include "Platform/Services/AnalyticsNatives.h"

namespace { namespace ORVEX_FILE_ID {

class AnalyticsEntriesEnvironment : public testing::Environment {
public:
    void SetUp() override { RegisterAnalyticsEntries(); }
};

testing::Environment* const s_Analytics = testing::AddGlobalTestEnvironment(new AnalyticsEntriesEnvironment);

}}  // namespace ::ORVEX_FILE_ID
