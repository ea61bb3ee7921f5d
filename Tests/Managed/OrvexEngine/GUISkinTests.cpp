// Skins: their twenty named styles, custom styles that hide them in lookups, the error style for
// missing names, the default font and the callback that the current skin sets, and walks over
// the styles; a custom style whose saved name is not UTF-8.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Managed/OrvexEngine/Event.h"
#include "Managed/OrvexEngine/GUIUtility.h"
#include "Managed/OrvexEngine/GUISkin.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/ScriptableObject.h"
#include "Managed/OrvexEngine/TextClasses.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Text/Font.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace GUISkinScripts {
// Counts the skin changes it hears of.
class SkinListener final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(SkinListener);
public:
    static void Heard() { ++Count(); }
    // The tally is a function-local static handed out by reference, so one accessor serves Heard's
    // increment, the test's reset and its reads. It outlives a single test, which is why a test
    // that counts has to zero it first.
    static int& Count() {
        static int count = 0;
        return count;
    }
};
}  // namespace GUISkinScripts

// Heard has to be registered by name here, because the test binds its delegate through
// FindMethod("Heard") on this class.
ORVEX_REGISTER(GUISkinScripts::SkinListener, OrvexTest::kTestScriptsImage, "", "SkinListener") {
    c.method(ORVEX_STATIC_METHOD(Public, Heard));
}

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexEngine;

ScriptRef<ScriptString> Text(const char* text) { return ScriptString::FromUtf8(text); }

class GUISkinTest : public testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the bodies can use skin
    // without checking it.
    void SetUp() override {
        Event::Internal_MakeMasterEventCurrent();
        skin = ScriptableObject::CreateInstance<GUISkin>();
        ASSERT_TRUE(skin);
    }
    // The skin is destroyed through its behaviour, not by dropping the script reference. Tests
    // that create a second skin have to do the same for it themselves.
    void TearDown() override { DestroyObjectHighLevel(OrvexTest::BehaviourOf(skin.Object())); }

    ScriptRef<GUISkin> skin;
};

TEST_F(GUISkinTest, EveryBuiltInStyleIsFoundUnderItsName) {
    EXPECT_EQ(skin->FindStyle(Text("button")).Object(), skin->get_button().Object());
    EXPECT_EQ(skin->FindStyle(Text("label")).Object(), skin->get_label().Object());
    // Style names are the accessor names in lower case throughout, and the lookup is
    // case-sensitive: "Button" below finds nothing. FindStyle answers a miss with null, unlike
    // GetStyle, which substitutes the error style.
    EXPECT_EQ(skin->FindStyle(Text("verticalscrollbardownbutton")).Object(), skin->get_verticalScrollbarDownButton().Object());
    EXPECT_EQ(ToUtf8(skin->get_scrollView()->get_name()), "scrollview");
    EXPECT_FALSE(skin->FindStyle(Text("Button")));
    // A setter rebuilds the cache: the new style takes the slot's name.
    auto wide = New<OrvexEngine::GUIStyle>();
    skin->set_box(wide);
    EXPECT_EQ(skin->FindStyle(Text("box")).Object(), wide.Object());
    EXPECT_EQ(ToUtf8(wide->get_name()), "box");
}

TEST_F(GUISkinTest, ACustomStyleNamedLikeABuiltInOneHidesItInLookups) {
    auto custom = New<OrvexEngine::GUIStyle>();
    custom->set_name(Text("button"));
    auto extra = New<OrvexEngine::GUIStyle>();
    extra->set_name(Text("fancy"));
    // Index 1 stays null on purpose: an empty slot must be passed over, and the style at index 2
    // must still be filed.
    auto styles = ScriptArrayOf<ScriptRef<OrvexEngine::GUIStyle>>::Create(3);
    styles->Set(0, custom);
    styles->Set(2, extra);
    skin->set_customStyles(styles);
    EXPECT_EQ(skin->FindStyle(Text("button")).Object(), custom.Object());
    // Hiding affects lookups by name; the skin's own button property keeps returning the built-in
    // style.
    EXPECT_NE(skin->get_button().Object(), custom.Object());
    EXPECT_EQ(skin->GetStyle(Text("fancy")).Object(), extra.Object());
    // A walk yields what the lookups see: the hidden built-in style is not among them.
    std::vector<ScriptObject*> walked;
    auto styleWalk = skin->GetEnumerator();
    while (styleWalk->MoveNext()) walked.push_back(styleWalk->get_Current().Object());
    // Twenty built-in styles plus two custom ones make 22, less the hidden built-in button gives
    // 21. The null slot adds nothing.
    EXPECT_EQ(walked.size(), 21u);
    EXPECT_EQ(std::count(walked.begin(), walked.end(), custom.Object()), 1);
    EXPECT_EQ(std::count(walked.begin(), walked.end(), extra.Object()), 1);
    EXPECT_EQ(std::count(walked.begin(), walked.end(), skin->get_button().Object()), 0);
    EXPECT_EQ(std::count(walked.begin(), walked.end(), skin->get_label().Object()), 1);
    // Reset puts the walk back before its first style, so MoveNext has to run again before
    // get_Current is read. The order repeats, starting with the same object.
    styleWalk->Reset();
    ASSERT_TRUE(styleWalk->MoveNext());
    EXPECT_EQ(styleWalk->get_Current().Object(), walked[0]);
}

// A style saved with a name that is not UTF-8 (a damaged skin file) reads back as an empty name,
// as every engine text does, so the skin still files the custom styles after it.
TEST_F(GUISkinTest, ACustomStyleWhoseSavedNameIsNotUTF8IsFiledUnderTheEmptyName) {
    auto damaged = New<OrvexEngine::GUIStyle>();
    // The bytes go straight into the native record, since set_name takes a script string. 0xC3
    // opens a two-byte UTF-8 sequence, and here nothing follows it, so the whole name fails to
    // decode and "bad" is not kept either.
    static_cast<::GUIStyle*>(damaged->m_Ptr)->m_Name = "bad\xC3";
    // An empty name is still a string object. A null here would be a different result, so this is
    // checked before the text is compared.
    ASSERT_TRUE(damaged->get_name());
    EXPECT_EQ(ToUtf8(damaged->get_name()), "");
    auto after = New<OrvexEngine::GUIStyle>();
    after->set_name(Text("after"));
    auto styles = ScriptArrayOf<ScriptRef<OrvexEngine::GUIStyle>>::Create(2);
    styles->Set(0, damaged);
    styles->Set(1, after);
    skin->set_customStyles(styles);
    EXPECT_EQ(skin->FindStyle(Text("")).Object(), damaged.Object());
    EXPECT_EQ(skin->FindStyle(Text("after")).Object(), after.Object());
}

TEST_F(GUISkinTest, AMissingStyleWarnsAndGivesTheOneRedErrorStyle) {
    // The capture has to exist before the lookups whose messages it counts.
    OrvexTest::LogCapture log;
    auto first = skin->GetStyle(Text("nothing"));
    auto second = skin->GetStyle(Text("nothing either"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first.Object(), second.Object());
    EXPECT_TRUE(first->get_stretchHeight());
    // State 0 is the record behind get_normal, so the red is the normal text colour.
    EXPECT_EQ(static_cast<::GUIStyle*>(first->m_Ptr)->m_States[0].m_TextColor, ColorRGBAf(1, 0, 0, 1));
    // Two misses log two messages even though both return the same style. The assertion also
    // guards the indexing below.
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_NE(log.Get()[0].message.find("nothing"), std::string::npos);
}

// A script may destroy the skin its GUI draws with: the styles it then asks for are the error
// style, so drawing continues.
TEST_F(GUISkinTest, ADestroyedSkinGivesTheErrorStyleWithoutRaising) {
    // The error style is fetched from a live skin before the capture starts, so this lookup's own
    // warning stays out of the count. Comparing with it later shows that the style is shared
    // between skins.
    const GUISkin::StyleRef error = skin->GetStyle(Text("nothing"));
    const ScriptRef<GUISkin> destroyed = ScriptableObject::CreateInstance<GUISkin>();
    OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>(destroyed));
    OrvexTest::LogCapture log;
    GUISkin::StyleRef style;
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { style = destroyed->GetStyle(Text("button")); }), "");
    EXPECT_EQ(style.Object(), error.Object());
    // On a destroyed skin one lookup logs two messages, against one for a missing name on a live
    // skin. The requested name is in the second.
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_NE(log.Get()[1].message.find("button"), std::string::npos);
}

TEST_F(GUISkinTest, OnlyTheCurrentSkinsFontBecomesTheDefaultFont) {
    auto* font = static_cast<::Font*>(::Object::Produce(kClassFont, 0, kMemFont, kCreateDefault));
    font->Reset();
    const ScriptRef<OrvexEngine::Font> managed = ScriptRef<OrvexEngine::Font>::FromObject(ObjectToScriptingObject(font));
    // This style has no font of its own, so ResolveFont falls back to the default font and serves
    // as a probe for it.
    const ::GUIStyle plain;
    auto other = ScriptableObject::CreateInstance<GUISkin>();
    other->set_font(managed);
    // The other skin was not made current, so its setter stores the font without touching the
    // default.
    EXPECT_NE(plain.ResolveFont(), font);
    // The skin is current before its font changes, so it is the setter that has to pass the font
    // on to the default.
    skin->MakeCurrent();
    skin->set_font(managed);
    EXPECT_EQ(plain.ResolveFont(), font);
    // Clearing the font withdraws it from the default as well. This has to happen before the font
    // is destroyed below, or the default would still refer to it.
    skin->set_font(nullptr);
    EXPECT_NE(plain.ResolveFont(), font);
    DestroyObjectHighLevel(OrvexTest::BehaviourOf(other.Object()));
    DestroyObjectHighLevel(font);
}

TEST_F(GUISkinTest, EverySkinThatBecomesCurrentIsToldOfOnce) {
    GUISkinScripts::SkinListener::Count() = 0;
    // This change comes before the callback is installed, so it is not counted.
    skin->MakeCurrent();
    // Heard is static, so the delegate is created with a null target.
    ScriptRef<System::Delegate> heard = System::Delegate::Create(
        GUISkin::SkinChangedDelegate::StaticClass(), nullptr, GUISkinScripts::SkinListener::StaticClass()->FindMethod("Heard"));
    GUISkin::s_SkinChanged = ScriptRef<GUISkin::SkinChangedDelegate>::FromObject(heard.Object());
    auto other = ScriptableObject::CreateInstance<GUISkin>();
    other->MakeCurrent();
    skin->MakeCurrent();
    // The two counted changes are the switch to the other skin and the switch back.
    EXPECT_EQ(GUISkinScripts::SkinListener::Count(), 2);
    // The callback field is static and would outlast this test, so it is cleared here. The next
    // MakeCurrent then runs with a null callback and leaves the tally at 2.
    GUISkin::s_SkinChanged = nullptr;
    skin->MakeCurrent();
    EXPECT_EQ(GUISkinScripts::SkinListener::Count(), 2);
    DestroyObjectHighLevel(OrvexTest::BehaviourOf(other.Object()));
}

}}  // namespace ::ORVEX_FILE_ID
