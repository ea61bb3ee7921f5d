/*
 * Follows an argument table from the caller to a running tween. Cleaning lowers the keys and turns
 * numbers into floats, launching puts the table at the front of a global registry and adds a tween
 * component, and that component reads its fields from the table as it wakes. The tests launch a
 * probe kind and then compare the component's fields, the registry and the captured log. The
 * registry outlives a test, so tweens are stopped after each one, and inside loops after each
 * case.
 */
#include <gtest/gtest.h>

#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenKitDefaults.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Tests/Managed/Tween/TweenProbes.h"
#include "Tests/Managed/Tween/TweenTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace TweenTests;
using Tween::TweenKit;

class TweenArgsTest : public testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the target objects still exist while
    // their tweens are stopped.
    void TearDown() override { TweenKit::StopAll(); }
    // Cleans and launches as a builder does, with the probe kind.
    ScriptRef<TweenKit> LaunchProbe(GameObject& target, const Table& given) {
        const Table table = TweenKit::CleanArgs(given);
        // The kind goes into the cleaned table under its final key, because nothing cleans the
        // table again before the launch.
        table->set_Item(Tween::Arg::kind(), ProbeKind());
        TweenKit::Launch(Handle(target), table);
        const auto tweens = TweensOn(target);
        // The newest component is the last one on its object, while the newest table is the first
        // one in the registry.
        return tweens->Get(tweens->GetLength() - 1);
    }
    OrvexTest::BehaviourScene m_Scene;
    OrvexTest::LogCapture m_Log;
};

TEST_F(TweenArgsTest, CleaningTurnsIntegersAndDoublesIntoFloatsAndLowersTheKeys) {
    const Table given = MakeTable({{"Duration", Box<int32_t>(2)}, {"startDelay", Box<double>(0.5)}, {"label", Text("x")}});
    const Table cleaned = TweenKit::CleanArgs(given);
    EXPECT_EQ(Unbox<float>(At(cleaned, "duration")), 2.0f);
    EXPECT_EQ(Unbox<float>(At(cleaned, "startdelay")), 0.5f);
    EXPECT_TRUE(ToUtf8(script_cast<ScriptString>(At(cleaned, "label"))) == "x");
    // The old spelling is gone from the cleaned table, so later reads must use the lower-case key.
    EXPECT_FALSE(At(cleaned, "Duration"));
    // The caller's table is converted in place.
    EXPECT_EQ(Unbox<float>(At(given, "Duration")), 2.0f);
}

TEST_F(TweenArgsTest, KeysThatDifferOnlyInCaseCollideWhenCleaned) {
    // Both keys become "duration", and the second one raises an exception rather than silently
    // replacing the first. The values are floats already, so only the keys matter here.
    const Table given = MakeTable({{"Duration", Box<float>(1)}, {"duration", Box<float>(2)}});
    EXPECT_THROW(TweenKit::CleanArgs(given), ScriptException);
}

TEST_F(TweenArgsTest, PairsMakeATableAndAnOddListGivesNullAndOneError) {
    // Keys sit at even indexes with their values right after them, so four elements give two
    // entries.
    auto pairs = ScriptArrayOf<ScriptRef<ScriptObject>>::Create(4);
    pairs->Set(0, Text("duration"));
    pairs->Set(1, Box<float>(3));
    pairs->Set(2, Text("label"));
    pairs->Set(3, Text("named"));
    const Table table = TweenKit::ArgsFromPairs(pairs);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->get_Count(), 2);
    EXPECT_EQ(Unbox<float>(At(table, "duration")), 3.0f);
    EXPECT_TRUE(m_Log.Get().empty());

    // The three slots stay unset: the odd length is enough for the list to be refused with a null
    // table and one logged error, without an exception.
    auto odd = ScriptArrayOf<ScriptRef<ScriptObject>>::Create(3);
    EXPECT_FALSE(TweenKit::ArgsFromPairs(odd));
    ASSERT_EQ(m_Log.Get().size(), 1u);
    EXPECT_EQ(m_Log.Get()[0].mode, kLogModeScriptError);
}

TEST_F(TweenArgsTest, ALaunchedTableHoldsAFifteenCharacterIdAndItsOwnerAtTheFrontOfTheRegistry) {
    GameObject& target = m_Scene.Make("target");
    const ScriptRef<TweenKit> tween = LaunchProbe(target, MakeTable({{"duration", Box<int32_t>(2)}}));
    ASSERT_EQ(TweenKit::CountAll(), 1);
    const Table table = RegistryAt(0);
    // The caller passed neither an id nor an owner; the launch adds both to the table.
    const auto id = script_cast<ScriptString>(At(table, "tweenid"));
    ASSERT_TRUE(id);
    EXPECT_EQ(id->GetLength(), 15);
    EXPECT_EQ(At(table, "owner").Object(), Handle(target).Object());
    // The component holds the very table that is in the registry, not a copy, so a change to one
    // is seen through the other.
    EXPECT_EQ(tween->args.Object(), table.Object());
    EXPECT_EQ(tween->duration, 2.0f);
    EXPECT_TRUE(Tween::Arg::Is(tween->tweenId, id.Get()));
}

// Both tables have the same owner, so the owner alone cannot tell a component which table is its
// own. The durations 1 and 4 would come out equal if both components read the same entry.
TEST_F(TweenArgsTest, TwoTweensLaunchedOnOneObjectEachReadTheirOwnTable) {
    GameObject& target = m_Scene.Make("target");
    const ScriptRef<TweenKit> first = LaunchProbe(target, MakeTable({{"duration", Box<float>(1)}}));
    const ScriptRef<TweenKit> second = LaunchProbe(target, MakeTable({{"duration", Box<float>(4)}}));
    EXPECT_EQ(first->duration, 1.0f);
    EXPECT_EQ(second->duration, 4.0f);
    // The later launch is at index 0 and has pushed the first one to index 1.
    EXPECT_EQ(RegistryAt(0).Object(), second->args.Object());
    EXPECT_EQ(RegistryAt(1).Object(), first->args.Object());
}

TEST_F(TweenArgsTest, AbsentKeysTakeTheLibraryDefaults) {
    GameObject& target = m_Scene.Make("target");
    // The probe's kind is the only argument given, so what is read below comes from defaults. The
    // label has none and stays null, while the easing function is set even without a curve
    // argument.
    const ScriptRef<TweenKit> tween = LaunchProbe(target, MakeTable({}));
    EXPECT_EQ(tween->duration, 1.0f);
    EXPECT_EQ(tween->startDelay, 0.0f);
    EXPECT_EQ(tween->easeCurve, TweenKit::EaseType::ExponentialOut);
    EXPECT_EQ(tween->loopMode, TweenKit::LoopType::Once);
    EXPECT_EQ(tween->coordSpace, OrvexEngine::Space::Self);
    EXPECT_EQ(tween->colorSlot, TweenKit::MaterialColorSlot::Color);
    EXPECT_FALSE(tween->useLocal);
    EXPECT_FALSE(tween->useRealTime);
    EXPECT_FALSE(tween->drivesRigidbody);
    EXPECT_FALSE(tween->label);
    EXPECT_TRUE(tween->easeFn);
}

// One argument and the number its field should hold afterwards. In a row that warns, expected is
// the value the field falls back to, such as 16 for a curve.
struct EnumCase {
    const char* key;
    Value value;
    int32_t expected;
    bool warns;
};

TEST_F(TweenArgsTest, EnumKeysTakeTheirTypeOrAMemberNameInAnyCaseAndWarnOtherwise) {
    GameObject& target = m_Scene.Make("target");
    // Text matches a member name in any case, so "BOUNCEOUT" gives 24, and a boxed member of the
    // right enum is taken as it is. A plain number such as the float 3 is refused with a warning;
    // a boxed integer would arrive as a float too, since cleaning converts it.
    const EnumCase cases[] = {
        {"curve", Text("linear"), 21, false},
        {"curve", Text("BOUNCEOUT"), 24, false},
        {"curve", Box(TweenKit::EaseType::BackIn), 26, false},
        {"curve", Text("wobble"), 16, true},
        {"curve", Box<float>(3), 16, true},
        {"repeat", Text("backandforth"), 2, false},
        {"repeat", Text("forever"), 0, true},
        // A number that names no loop type parses, but no pass could end in it.
        {"repeat", Text("-1"), 0, true},
        {"repeat", Box(TweenKit::LoopType(3)), 0, true},
        {"coordinateSpace", Text("World"), 0, false},
        {"coordinateSpace", Text("nowhere"), 1, true},
        {"colorProperty", Text("_specColor"), 1, false},
        {"colorProperty", Text("_Tint"), 0, true},
    };
    for (const EnumCase& c : cases) {
        m_Log.Clear();
        const ScriptRef<TweenKit> tween = LaunchProbe(target, MakeTable({{c.key, c.value}}));
        const std::string key = c.key;
        // The key decides which field is read back; a key that matches none of the three names is
        // the colour property.
        const int32_t read = key == "curve"    ? int32_t(tween->easeCurve)
                             : key == "repeat" ? int32_t(tween->loopMode)
                             : key == "coordinateSpace" ? int32_t(tween->coordSpace)
                                                        : int32_t(tween->colorSlot);
        EXPECT_EQ(read, c.expected) << c.key;
        // This must stop the test on a mismatch, because the next check reads the first message.
        ASSERT_EQ(m_Log.Get().size(), c.warns ? 1u : 0u) << c.key;
        if (c.warns) {
            EXPECT_EQ(m_Log.Get()[0].mode, kLogModeScriptWarning);
        }
        TweenKit::StopAll();
    }
}

TEST_F(TweenArgsTest, ACurveWithoutAFunctionFallsBackToTheDefaultCurve) {
    GameObject& target = m_Scene.Make("target");
    const ScriptRef<TweenKit> tween = LaunchProbe(target, MakeTable({{"curve", Box(TweenKit::EaseType::ImpulseCurve)}}));
    // The field keeps the requested type even though that type has no easing function; only the
    // function is replaced.
    EXPECT_EQ(tween->easeCurve, TweenKit::EaseType::ImpulseCurve);
    ASSERT_TRUE(tween->easeFn);
    EXPECT_EQ(tween->easeFn->Invoke(0.0f, 1.0f, 1.0f), TweenKit::EaseExponentialOut(0, 1, 1));
}

// A script may set the library's default to a type with no curve, or to no type: a tween of no
// curve of its own then eases with the initial default, where its curve's name was read from
// beyond the table of names.
TEST_F(TweenArgsTest, ADefaultCurveWithoutAFunctionFallsBackToTheInitialDefault) {
    GameObject& target = m_Scene.Make("target");
    // The statics are set up before the default is saved, so that kept holds the real initial
    // value and the assignments below are not overwritten by a later setup.
    TweenKit::Defaults::EnsureStaticFields();
    const int32_t kept = TweenKit::Defaults::easeCurve;
    // One type that exists but has no curve, then one number above the range of types and one
    // below it.
    for (const int32_t curve : {int32_t(TweenKit::EaseType::ImpulseCurve), 4000, -1}) {
        TweenKit::Defaults::easeCurve = curve;
        const ScriptRef<TweenKit> tween = LaunchProbe(target, MakeTable({}));
        ASSERT_TRUE(tween->easeFn) << curve;
        EXPECT_EQ(tween->easeFn->Invoke(0.0f, 1.0f, 0.5f), TweenKit::EaseExponentialOut(0, 1, 0.5f)) << curve;
        TweenKit::StopAll();
    }
    // The default is shared by the whole process, so it is put back for the tests that follow.
    TweenKit::Defaults::easeCurve = kept;
}

TEST_F(TweenArgsTest, ASpeedSetsTheDurationFromTheDistanceAndARateOfZeroOrLessIsIgnored) {
    GameObject& target = m_Scene.Make("target");
    struct Case {
        float rate;
        float duration;
        bool warns;
    } cases[] = {{5, 2, false}, {0, 3, true}, {-1, 3, true}};
    // A distance of 10 at 5 units per second takes 2 seconds. Rates of 0 and -1 cannot give a
    // duration, so the tween keeps its 3 seconds and one warning is logged.
    for (const Case& c : cases) {
        m_Log.Clear();
        const ScriptRef<TweenKit> tween =
            LaunchProbe(target, MakeTable({{"duration", Box<float>(3)}, {"unitsPerSecond", Box<float>(c.rate)}}));
        // The test supplies the distance of 10 itself, in place of a kind that would measure one.
        tween->DurationFromSpeed(10);
        EXPECT_EQ(tween->duration, c.duration) << c.rate;
        EXPECT_EQ(m_Log.Get().size(), c.warns ? 1u : 0u) << c.rate;
        TweenKit::StopAll();
    }
}

// Cleaning leaves text alone, so the bad value gets as far as the component, whose cast fails
// while it wakes. The error does not reach the code that launched the tween.
TEST_F(TweenArgsTest, AWrongTypedDurationIsACastErrorThatStopsTheWakeUpAndLeavesTheObjectWhole) {
    GameObject& target = m_Scene.Make("target");
    // The step list is shared between tests, so entries left by earlier ones are cleared first.
    ProbeSteps().clear();
    const ScriptRef<TweenKit> tween = LaunchProbe(target, MakeTable({{"duration", Text("long")}}));
    // The engine disables a component whose wake-up raised.
    EXPECT_FALSE(tween->get_enabled());
    // Two frames give the component the chance to start and step, which it must not take once its
    // wake-up has failed.
    m_Scene.RunFrame();
    m_Scene.RunFrame();
    EXPECT_FALSE(tween->running);
    EXPECT_TRUE(ProbeSteps().empty());
}

}}  // namespace ::ORVEX_FILE_ID
