// The game's static helpers: digests, ordinals, times, curves, XML records, description texts and
// the animation played against real time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Managed/Game/DebugDraw.h"
#include "Managed/Game/EnumText.h"
#include "Managed/Game/GameUtils.h"
#include "Managed/Game/SceneMarker.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/ClassLibrary/ComponentModel/DescriptionAttribute.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/CallCounter.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace UtilsTestScripts {

// The registration below repeats these values by hand, so a member added or renumbered here must
// be changed there too. Corporal carries no description there, which gives the EnumText test its
// fallback case.
enum class Rank : int32_t { Private = 0, Corporal = 1, Sergeant = 2 };

// A record as the XML helpers read and write it.
class Roster final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Roster);
public:
    ScriptRef<ScriptString> squad;
    int32_t size;
    bool active;
    ScriptRef<System::List<ScriptRef<ScriptString>>> names;
};

}  // namespace UtilsTestScripts

ORVEX_REGISTER(UtilsTestScripts::Rank, OrvexTest::kTestScriptsImage, "Utils", "Rank") {
    // Each description belongs to the constant named just before it, so moving a fieldAttribute
    // call along the chain changes which member gets the text.
    c.constant("Private", 0).fieldAttribute<System::ComponentModel::DescriptionAttribute>("private first class"_s)
     .constant("Corporal", 1)
     .constant("Sergeant", 2).fieldAttribute<System::ComponentModel::DescriptionAttribute>("sergeant"_s);
}
ORVEX_REGISTER(UtilsTestScripts::Roster, OrvexTest::kTestScriptsImage, "Utils", "Roster") {
    // Fields are named one by one, so a field added to Roster needs an entry here as well.
    c.field(ORVEX_FIELD(Public, squad)).field(ORVEX_FIELD(Public, size)).field(ORVEX_FIELD(Public, active)).field(ORVEX_FIELD(Public, names));
}

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::Logged;

using Game::GameUtils;
using OrvexEngine::Vector3;
using UtilsTestScripts::Rank;

TEST(GameUtils, Md5HexGivesTheDigestOfTheUtf8BytesInLowerCasePaddedTo32Digits) {
    // The third digest has five bytes below 0x10, four of them zero, so printing bytes without
    // padding would give 27 digits instead of 32. In the last input the two escapes are the UTF-8
    // bytes of one accented letter; the second escape ends at the l because that is no hex digit,
    // whereas a letter from a to f there would be swallowed into it.
    const struct { const char* text; const char* digest; } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"jk8ssl", "0000000018e6137ac2caab16074784a6"},   // leading zero bytes keep their digits
        {"h\xc3\xa9llo", "be50e8478cf24ff3595bc7307fb91b50"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToUtf8(GameUtils::Md5Hex(ScriptString::FromUtf8(c.text))), c.digest) << c.text;
}

TEST(GameUtils, OrdinalsTakeTheirSuffixFromTheLastDigitExceptInTheTeens) {
    // 111 ends in 1 but its last two digits are 11, so it takes "th", while 101 takes "st". Zero
    // and the negative case fall to "th" as well, with the minus sign kept.
    const struct { int32_t n; const char* text; } cases[] = {
        {1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"},
        {22, "22nd"}, {23, "23rd"}, {101, "101st"}, {111, "111th"}, {0, "0th"}, {-1, "-1th"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToUtf8(GameUtils::Ordinal(c.n)), c.text) << c.n;
}

TEST(GameUtils, MinutesAndSecondsTruncateAndPadTheSeconds) {
    // 59.9 stays at 0:59, where rounding would give 1:00. 125 seconds are two whole minutes and 5
    // left over, and the 5 is padded to 05.
    const struct { float seconds; const char* text; } cases[] = {{0.0f, "0:00"}, {59.9f, "0:59"}, {60.0f, "1:00"}, {125.0f, "2:05"}};
    for (const auto& c : cases) EXPECT_EQ(ToUtf8(GameUtils::FormatMinutesSeconds(c.seconds)), c.text) << c.seconds;
}

TEST(GameUtils, CurvesSidesAndRanges) {
    EXPECT_EQ(GameUtils::OvershootCurve(0.0f), 0.0f);
    EXPECT_NEAR(GameUtils::OvershootCurve(1.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(GameUtils::OvershootCurve(0.75f), 1.0703f, 1e-3f);   // past the end on the way
    const Vector3 up(0, 1, 0), forward(0, 0, 1);
    // The result is a sign and not a distance, so exact comparison holds. With y as up and z as
    // forward, a direction along +x gives 1 and its mirror image -1.
    EXPECT_EQ(GameUtils::SideOf(forward, Vector3(1, 0, 0), up), 1.0f);
    EXPECT_EQ(GameUtils::SideOf(forward, Vector3(-1, 0, 0), up), -1.0f);
    EXPECT_EQ(GameUtils::SideOf(forward, Vector3(0, 0, 3), up), 0.0f);   // parallel
    // Swapping the two angles need not flip the sign: 10 against 350 and 350 against 10 both give
    // -1. Equal angles give 0, and the half turn from 10 to 190 counts as -1.
    const struct { float a, b, sign; } gaps[] = {{10, 10, 0}, {10, 350, -1}, {350, 10, -1}, {100, 10, 1}, {10, 190, -1}};
    for (const auto& g : gaps) EXPECT_EQ(GameUtils::AngleGapSign(g.a, g.b), g.sign) << g.a << " " << g.b;
    // 5 lies halfway through 0 to 10, so it lands halfway through 100 to 200.
    EXPECT_EQ(GameUtils::Remap(5, 0, 10, 100, 200), 150.0f);
    EXPECT_EQ(GameUtils::Remap(20, 0, 10, 0, 1), 2.0f);   // unclamped
}

TEST(GameUtils, AnXmlRecordComesBackAsItWasWritten) {
    auto roster = New<UtilsTestScripts::Roster>();
    // The ampersand and angle brackets are markup in XML, so they survive the trip only if the
    // writer escapes them and the reader turns them back.
    roster->squad = "Red & <Blue>"_s;
    roster->size = 3;
    roster->active = true;
    roster->names = New<System::List<ScriptRef<ScriptString>>>();
    for (const char* name : {"Ann", "Bo", ""}) roster->names->Add(ScriptString::FromUtf8(name));
    const ScriptRef<ScriptString> text = GameUtils::SerializeXml(roster);
    ScriptRef<UtilsTestScripts::Roster> back = GameUtils::DeserializeXml<UtilsTestScripts::Roster>(text);
    // The checks that follow dereference the record, so a failed read has to stop the test here.
    ASSERT_TRUE(back);
    EXPECT_EQ(ToUtf8(back->squad), "Red & <Blue>");
    EXPECT_EQ(back->size, 3);
    EXPECT_TRUE(back->active);
    ASSERT_EQ(back->names->get_Count(), 3);
    EXPECT_EQ(ToUtf8(back->names->get_Item(1)), "Bo");
    // Comparing the two whole texts also covers the first and the empty third name, which are not
    // checked one by one above.
    EXPECT_EQ(ToUtf8(GameUtils::SerializeXml(back)), ToUtf8(text));
}

TEST(GameUtils, AMissingXmlResourceIsLoggedWithItsPathAndGivesNone) {
    // The capture has to exist before the call whose message it is asked about.
    OrvexTest::LogCapture log;
    EXPECT_FALSE(GameUtils::LoadXmlResource<UtilsTestScripts::Roster>("records/absent_roster"_s));
    EXPECT_TRUE(Logged(log, "records/absent_roster"));
}

TEST(GameUtils, AnExceptionIsDumpedWithItsInnerOneOnly) {
    // Built from the inside out, because each exception takes its inner one when it is
    // constructed.
    auto innermost = New<System::Exception>("innermost"_s);
    auto inner = New<System::Exception>("inner"_s, innermost);
    auto outer = New<System::Exception>("outer"_s, inner);
    OrvexTest::LogCapture log;
    GameUtils::LogException(outer);
    EXPECT_TRUE(Logged(log, "Message: outer"));
    EXPECT_TRUE(Logged(log, "Message: inner"));
    // "Message: inner" is also the start of "Message: innermost", so this check shows that the
    // match above did not come from the third exception.
    EXPECT_FALSE(Logged(log, "Message: innermost"));
    EXPECT_TRUE(Logged(log, "Type: System.Exception"));
}

TEST(EnumText, AMembersTextIsItsDescriptionElseItsNameAndTheTextFindsTheMember) {
    const ScriptRef<System::Type> type = OrvexEngine::TypeOfClass<Rank>();
    const struct { Rank rank; const char* text; } cases[] = {
        {Rank::Private, "private first class"}, {Rank::Corporal, "Corporal"}, {Rank::Sergeant, "sergeant"}};
    for (const auto& c : cases) {
        // Boxing starts from the address of the enum value, and the class passed along tells the
        // box its type. The same class is needed to unbox the found member below.
        const ScriptRef<ScriptObject> boxed = Orvex::Script::BoxValue(Orvex::Script::ClassOfType<Rank>(), &c.rank);
        EXPECT_EQ(ToUtf8(Game::EnumText::TextOf(boxed)), c.text);
        ScriptRef<ScriptObject> found = Game::EnumText::ValueOf(ScriptString::FromUtf8(c.text), type);
        ASSERT_TRUE(found);
        EXPECT_EQ(*static_cast<const Rank*>(UnboxAddress(found.Object(), Orvex::Script::ClassOfType<Rank>())), c.rank);
    }
    // The member's name and its description differ in the case of one letter, so this also shows
    // that the search distinguishes case.
    EXPECT_THROW(Game::EnumText::ValueOf("Sergeant"_s, type), ScriptException);   // its text is the description
}

TEST(DebugDraw, AFailedAssertionRaisesAndTheArrowHeadPointsBackOnBothSides) {
    EXPECT_NO_THROW(Game::DebugDraw::Assert(true));
    EXPECT_THROW(Game::DebugDraw::Assert(false), ScriptException);
    // The direction has length 2 but the head keeps the length 1 it was given: its rays run back
    // by cos 30 = 0.866 and sideways by sin 30 = 0.5.
    const Game::DebugDraw::Head head = Game::DebugDraw::HeadRays(Vector3(0, 0, 2), 1.0f, 30.0f);
    EXPECT_NEAR(head.right.z, -0.8660254f, 1e-4f);
    EXPECT_NEAR(head.left.z, -0.8660254f, 1e-4f);
    EXPECT_NEAR(head.right.x, -head.left.x, 1e-4f);
    // The absolute value leaves open which ray lies on which side; the check above requires that
    // they mirror each other.
    EXPECT_NEAR(std::abs(head.right.x), 0.5f, 1e-4f);
}

// Holds one object with a half-second clip that slides it along x, so that the object's position
// tells how far playback has come.
class UnscaledPlayTest : public testing::Test {
protected:
    void SetUp() override {
        GameObject& object = scene.Make("clip holder");
        host = ScriptRef<Game::SceneMarker>::FromObject(scene.Add(object, Game::SceneMarker::StaticClass()).GetInstance());
        clip = New<OrvexEngine::AnimationClip>();
        // The line climbs from 0 to 10 in half a second, which is 20 units a second.
        clip->SetCurve(""_s, OrvexEngine::TypeOfClass<OrvexEngine::Transform>(), "localPosition.x"_s,
                       OrvexEngine::AnimationCurve::StraightLine(0, 0, 0.5f, 10.0f));
        clip->set_name("slide"_s);
        animation = host->get_gameObject()->AddComponent<OrvexEngine::Animation>();
        animation->AddClip(clip, "slide"_s);
        // The count is static and outlives a test, so it starts again from zero here.
        OrvexTest::CallCounter::calls = 0;
    }
    void TearDown() override {
        // The time scale is global; left at 0 it would keep later tests paused.
        OrvexEngine::Time::set_timeScale(1.0f);
        OrvexEngine::Object::DestroyImmediate(clip);
    }
    float X() { return host->get_transform()->get_localPosition().x; }

    // Declared first and so destroyed last, after the references below have been released.
    OrvexTest::BehaviourScene scene;
    ScriptRef<Game::SceneMarker> host;
    ScriptRef<OrvexEngine::AnimationClip> clip;
    ScriptRef<OrvexEngine::Animation> animation;
};

TEST_F(UnscaledPlayTest, TheClipAdvancesWhileTheGameIsPausedAndCallsBackOnceAfterItEnds) {
    // With the scale at 0, scaled time stands still and movement can come only from real time.
    OrvexEngine::Time::set_timeScale(0.0f);
    auto done = BindDelegate<System::Action<>>(New<OrvexTest::CallCounter>(), "Count");
    host->StartCoroutine(ScriptRef<System::Collections::IEnumerator>(GameUtils::PlayAnimationUnscaled(animation, "slide"_s, false, done).TakeObject()));
    scene.RunFrame(6);   // a tenth of a second of real time
    // A tenth of a second at 20 units a second puts x near 2; the wide bounds allow for frame
    // timing while ruling out both a stalled and a finished clip.
    const float early = X();
    EXPECT_GT(early, 0.5f);
    EXPECT_LT(early, 10.0f);
    EXPECT_EQ(OrvexTest::CallCounter::calls, 0);
    // Sixty steps of 2 make two seconds, four times the clip's length, so a callback repeated
    // after the end would show in the count.
    for (int i = 0; i < 60; ++i) scene.RunFrame(2);
    EXPECT_EQ(OrvexTest::CallCounter::calls, 1);
}

TEST_F(UnscaledPlayTest, ALoopingClipNeverCallsBack) {
    OrvexEngine::Time::set_timeScale(0.0f);
    // Set on the animation's state before playback starts, as the clip would otherwise end after
    // half a second and call back.
    animation->get_Item("slide"_s)->set_wrapMode(OrvexEngine::WrapMode::Loop);
    auto done = BindDelegate<System::Action<>>(New<OrvexTest::CallCounter>(), "Count");
    host->StartCoroutine(ScriptRef<System::Collections::IEnumerator>(GameUtils::PlayAnimationUnscaled(animation, "slide"_s, false, done).TakeObject()));
    for (int i = 0; i < 60; ++i) scene.RunFrame(2);
    EXPECT_EQ(OrvexTest::CallCounter::calls, 0);
}

}}  // namespace ::ORVEX_FILE_ID
