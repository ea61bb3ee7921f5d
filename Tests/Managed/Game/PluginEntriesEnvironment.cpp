// The services' plugin entries, registered as the player registers them at start, so that every
// reported event reaches the analytics binding and the maker SDK's natives answer.
#include <gtest/gtest.h>

#include "Libraries/NativePluginEntries.h"

namespace { namespace ORVEX_FILE_ID {

class PluginEntriesEnvironment : public testing::Environment {
public:
    void SetUp() override { RegisterNativePluginEntries(); }
};

testing::Environment* const s_Entries = testing::AddGlobalTestEnvironment(new PluginEntriesEnvironment);

}}  // namespace ::ORVEX_FILE_ID
