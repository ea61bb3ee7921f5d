// Ad placements by name: the default for none, one instance per name, every one kept.
#include <gtest/gtest.h>

#include "Managed/Plugins/AdLocation.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"

namespace { namespace ORVEX_FILE_ID {

using Plugins::AdNetworkSDK::AdLocation;

TEST(AdLocation, NamesGiveOneInstanceEachAndNullGivesTheDefault) {
    const ScriptRef<AdLocation> fallback = AdLocation::locationFromName(nullptr);
    ASSERT_TRUE(fallback);
    // Compares object identity, not text: the same instance has to come back, not an equal copy.
    EXPECT_EQ(fallback.Object(), AdLocation::get_Default().Object());
    EXPECT_EQ(ToUtf8(fallback->ToString()), "Default");
    EXPECT_EQ(AdLocation::locationFromName("Default"_s).Object(), fallback.Object());
    // Asking for a predefined name finds the static instance and creates no second one.
    EXPECT_EQ(AdLocation::locationFromName("Game Over"_s).Object(), AdLocation::GameOver.Object());

    const ScriptRef<ScriptString> fresh = ScriptString::FromUtf8("Bonus Round");
    // The map is static and keeps what it is given, so this name must not have been asked for
    // earlier in the process.
    EXPECT_FALSE(AdLocation::locationMap->ContainsKey(fresh));
    const int32_t known = AdLocation::locationMap->get_Count();
    // A lower bound, since other tests in the process may have added names of their own.
    EXPECT_GE(known, 17);
    const ScriptRef<AdLocation> first = AdLocation::locationFromName(fresh);
    // A second string object with the same text finds the first location, so keys match by
    // content.
    EXPECT_EQ(AdLocation::locationFromName(ScriptString::FromUtf8("Bonus Round")).Object(), first.Object());
    EXPECT_TRUE(AdLocation::locationMap->ContainsKey(fresh));
    EXPECT_EQ(ToUtf8(first->ToString()), "Bonus Round");
    // Two requests for one new name add a single entry.
    EXPECT_EQ(AdLocation::locationMap->get_Count(), known + 1);
}

}}  // namespace ::ORVEX_FILE_ID
