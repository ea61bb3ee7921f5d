/*
 * Checks two services that scripts use for state outliving a single object: the game clock and the
 * stored preferences. The clock tests run frames of a small scene and compare the values before
 * and after, and the preference tests write through the script interface and read back. Both act
 * on state shared by the whole process, so the scale is returned to 1 and the store is emptied
 * around its tests.
 */
#include <gtest/gtest.h>

#include "Classes/PreferencesStore.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/OrvexEngine/Time.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::PlayerPrefs;
using OrvexEngine::Time;

ScriptRef<ScriptString> Text(const char* text) { return ScriptString::FromUtf8(text); }

TEST(TimeApi, AScaleOutsideZeroToAHundredIsRefusedAndTheOldOneStays) {
    OrvexTest::BehaviourScene scene;
    OrvexTest::LogCapture log;
    // The upper limit itself is allowed. It also differs from the usual 1, so a refused call that
    // reset the scale would be noticed.
    Time::set_timeScale(100.0f);
    EXPECT_EQ(Time::get_timeScale(), 100.0f);
    // Values beyond both ends are dropped, not clamped: 100.5 does not become 100 by adjustment,
    // and -0.1 does not become 0. Clearing the log first ties the one message to this call.
    for (float refused : {100.5f, -1.0f, -0.1f}) {
        log.Clear();
        Time::set_timeScale(refused);
        EXPECT_EQ(Time::get_timeScale(), 100.0f) << refused;
        ASSERT_EQ(log.Get().size(), 1u) << refused;
        EXPECT_EQ(log.Get()[0].message, "Time.timeScale is out of range. Needs to be between 0 and 100.");
    }
    Time::set_timeScale(1.0f);
}

TEST(TimeApi, AtScaleZeroGameTimeStopsWhileRealTimeGoesOn) {
    OrvexTest::BehaviourScene scene;
    scene.RunFrame();
    scene.RunFrame();
    Time::set_timeScale(0.0f);
    // One frame runs at scale 0 before the values are sampled, so the comparison covers a frame
    // that is stopped from start to end.
    scene.RunFrame();
    const float gameTime = Time::get_time();
    const float realTime = Time::get_realtimeSinceStartup();
    const int32_t frames = Time::get_frameCount();
    scene.RunFrame(6);
    EXPECT_EQ(Time::get_deltaTime(), 0.0f);
    EXPECT_EQ(Time::get_time(), gameTime);
    EXPECT_GT(Time::get_realtimeSinceStartup(), realTime);
    // A stopped clock does not stop frames: this count still rises by one.
    EXPECT_EQ(Time::get_frameCount(), frames + 1);
    Time::set_timeScale(1.0f);
    // The new scale shows in the delta once a frame has run with it.
    scene.RunFrame();
    EXPECT_GT(Time::get_deltaTime(), 0.0f);
    EXPECT_GT(Time::get_fixedDeltaTime(), 0.0f);
}

// Empties the store before and after each test, so neither earlier leftovers nor a failed test can
// influence the next one. It deletes whatever preferences the process sees.
class PreferencesApiTest : public testing::Test {
protected:
    void SetUp() override { PlayerPrefs::DeleteAll(); }
    void TearDown() override { PlayerPrefs::DeleteAll(); }
};

TEST_F(PreferencesApiTest, ValuesKeepTheirTypeAndAnotherTypesGetterGivesTheDefault) {
    PlayerPrefs::SetInt(Text("count"), 3);
    PlayerPrefs::SetFloat(Text("volume"), 0.5f);
    PlayerPrefs::SetString(Text("name"), Text("Ada"));
    EXPECT_EQ(PlayerPrefs::GetInt(Text("count")), 3);
    // The key exists but holds an int, and there is no conversion: the caller's 1.5 comes back,
    // not 3.0. In the same way the stored 0.5 does not turn into 0 for GetInt below.
    EXPECT_EQ(PlayerPrefs::GetFloat(Text("count"), 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat(Text("volume"), 0.0f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt(Text("volume"), 7), 7);
    EXPECT_EQ(ScriptingStringToCpp(PlayerPrefs::GetString(Text("name")).Get()), "Ada");
    EXPECT_EQ(ScriptingStringToCpp(PlayerPrefs::GetString(Text("count"), Text("none")).Get()), "none");
    EXPECT_EQ(PlayerPrefs::GetInt(Text("name"), 9), 9);
    // Without a default argument the fallback is empty text, and 0 for an int.
    EXPECT_EQ(ScriptingStringToCpp(PlayerPrefs::GetString(Text("missing")).Get()), "");
    EXPECT_EQ(PlayerPrefs::GetInt(Text("missing")), 0);
}

// A damaged or edited file can hold bytes no managed string can; the script is told through the
// log and gets its default, not an empty text it would take for a stored one.
TEST_F(PreferencesApiTest, StoredTextThatIsNotUtf8GivesTheDefaultWithAWarning) {
    // 0xED opens a three-byte sequence, but 0x41 is no continuation byte, so the text is invalid.
    // It is written through the native store because a script string could not carry it.
    PrefsSetString("best", "\xED\x41\x80");
    OrvexTest::LogCapture log;
    EXPECT_EQ(ScriptingStringToCpp(PlayerPrefs::GetString(Text("best"), Text("4150,2")).Get()), "4150,2");
    // Asking without a default still logs, which makes the second of the two messages expected
    // below.
    EXPECT_EQ(ScriptingStringToCpp(PlayerPrefs::GetString(Text("best")).Get()), "");
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_EQ(log.Get()[0].message, "The preference 'best' holds text that is not UTF-8; its default is used");
    // A stored text that is UTF-8 reads as it stands, and a missing key quietly gives the default.
    PrefsSetString("name", "Zo\xC3\xAB");
    // 0xC3 0xAB is a valid two-byte sequence and passes through unchanged, with no new message.
    EXPECT_EQ(ScriptingStringToCpp(PlayerPrefs::GetString(Text("name")).Get()), "Zo\xC3\xAB");
    EXPECT_EQ(ScriptingStringToCpp(PlayerPrefs::GetString(Text("missing"), Text("none")).Get()), "none");
    EXPECT_EQ(log.Get().size(), 2u);
}

TEST_F(PreferencesApiTest, AtSignsAndUnderscoresNameOneKey) {
    // '@' and '_' are treated as the same character, so all three spellings here meet in one
    // entry. Keys that differ just in these characters overwrite each other.
    PlayerPrefs::SetInt(Text("best@level_1"), 12);
    EXPECT_EQ(PlayerPrefs::GetInt(Text("best_level@1")), 12);
    EXPECT_TRUE(PlayerPrefs::HasKey(Text("best_level_1")));
    // A null key is the empty key.
    PlayerPrefs::SetString(nullptr, Text("anonymous"));
    EXPECT_EQ(ScriptingStringToCpp(PlayerPrefs::GetString(Text("")).Get()), "anonymous");
}

TEST_F(PreferencesApiTest, HasKeySeesEveryTypeUntilTheKeyIsDeleted) {
    PlayerPrefs::SetInt(Text("i"), 1);
    PlayerPrefs::SetFloat(Text("f"), 1.0f);
    PlayerPrefs::SetString(Text("s"), Text("1"));
    for (const char* key : {"i", "f", "s"}) {
        // Checked before and after the deletion, so a HasKey that missed one of the stored types
        // would fail on its first line.
        EXPECT_TRUE(PlayerPrefs::HasKey(Text(key))) << key;
        PlayerPrefs::DeleteKey(Text(key));
        EXPECT_FALSE(PlayerPrefs::HasKey(Text(key))) << key;
    }
    PlayerPrefs::SetInt(Text("a"), 1);
    PlayerPrefs::SetInt(Text("b"), 2);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey(Text("a")));
    EXPECT_FALSE(PlayerPrefs::HasKey(Text("b")));
}

}}  // namespace ::ORVEX_FILE_ID
