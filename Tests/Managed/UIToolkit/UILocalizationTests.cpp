/*
 * Feeds small language tables to the byte reader, the localization component and the widgets that
 * show translated text, and checks what comes out. In most localization tests a table becomes a
 * text asset, the asset is handed to a sleeping localization, and waking the object loads a
 * language, stores its name in the player preferences and tells the objects under the UI root. The
 * stored preference and the listener's static record outlive a single test, so the fixture clears
 * both before each one. Widgets that need a frame to start get one before the language is
 * switched.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/OrvexEngine/TextAsset.h"
#include "Managed/UIToolkit/ByteReader.h"
#include "Managed/UIToolkit/LanguagePicker.h"
#include "Managed/UIToolkit/Localization.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UILocalize.h"
#include "Managed/UIToolkit/UIPopupList.h"
#include "Managed/UIToolkit/UIRoot.h"
#include "Managed/UIToolkit/UISavedOption.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Managed/UIToolkit/UITextInput.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/TextAsset.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/UILanguages.h"

namespace UIToolkitTests {

// Counts the language changes that reach its object.
class UITestLanguageListener final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UITestLanguageListener);
public:
    // Static, so a test can read it without holding the component; for the same reason entries
    // stay until the fixture's SetUp clears them.
    static std::vector<std::string>& Heard() { static std::vector<std::string> heard; return heard; }
    void OnLanguageChange(const ScriptRef<UIToolkit::Localization>& localization) {
        // Takes the language from the localization at the moment of the message, so an entry also
        // proves that the new language was already current when the message went out.
        Heard().push_back(localization->get_currentLanguage()->ToUtf8());
    }
};

}  // namespace UIToolkitTests

ORVEX_REGISTER(UIToolkitTests::UITestLanguageListener, UIToolkit::kUIToolkitImage, "", "UITestLanguageListener") {
    // No test calls this method directly on the listener: the message reaches it through this
    // registration, so without it the record would stay empty.
    c.method(ORVEX_METHOD(Public, OnLanguageChange), {"localization"});
}

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::PlayerPrefs;
using UIToolkit::ByteReader;
using UIToolkit::Localization;
using UIToolkitTests::UITestLanguageListener;
using Str = ScriptRef<ScriptString>;
using Bytes = ScriptArrayOf<uint8_t>;

Str Text(const std::string& text) { return ScriptString::FromUtf8(text); }

// Copies byte for byte and adds no terminator, so the reader has to stop at the array's length.
// The cast to uint8_t keeps bytes above 127 as they are, and an empty text gives an array of
// length zero.
ScriptRef<Bytes> BytesOf(const std::string& text) {
    auto bytes = Bytes::Create(static_cast<int32_t>(text.size()));
    for (size_t i = 0; i < text.size(); ++i) (*bytes)[static_cast<int32_t>(i)] = static_cast<uint8_t>(text[i]);
    return bytes;
}

// Runs a text through ReadDictionary and copies the result into a sorted std::map, so comparisons
// ignore the order of the lines.
std::map<std::string, std::string> ReadAll(const std::string& text) {
    auto dict = New<ByteReader>(BytesOf(text))->ReadDictionary();
    std::map<std::string, std::string> pairs;
    for (auto pair : *dict) pairs[pair.Key->ToUtf8()] = pair.Value->ToUtf8();
    return pairs;
}

// The reader needs the scripts running, as every toolkit test does.
class UIByteReaderTest : public UIToolkitTests::UIToolkitTest {};

TEST_F(UIByteReaderTest, CarriageReturnsBlankAndIndentedLinesReadAsPlainLines) {
    // The C++ literal holds a backslash and an n, two characters that the reader turns into one
    // line break. "Ratio = 1=2" splits at its first equals sign, giving the key "Ratio" and the
    // value "1=2".
    const auto plain = ReadAll("Title = Main menu\nRatio = 1=2\nBreak = one\\ntwo\n");
    EXPECT_EQ(plain, (std::map<std::string, std::string>{{"Title", "Main menu"}, {"Ratio", "1=2"}, {"Break", "one\ntwo"}}));
    // The same three pairs with Windows line ends, a tab and spaces before keys, lines that are
    // empty or hold spaces alone, and no line break at the end.
    EXPECT_EQ(ReadAll("\r\n\tTitle = Main menu\r\n\r\n   \r\n  Ratio = 1=2\r\nBreak = one\\ntwo"), plain);
}

TEST_F(UIByteReaderTest, MalformedAndCommentLinesAreSkipped) {
    // Three of the lines lack a value, an equals sign or a key, and the fourth is a comment even
    // though it has the form of a pair. "Kept=yes" shows that the spaces around the equals sign
    // are optional.
    EXPECT_EQ(ReadAll("Empty =\nNo equals here\n= orphan\n// Hidden = comment\nKept=yes\n"),
              (std::map<std::string, std::string>{{"Kept", "yes"}}));
}

TEST_F(UIByteReaderTest, ReadsLinesUntilTheEnd) {
    auto reader = New<ByteReader>(BytesOf("first\r\n\nsecond"));
    EXPECT_TRUE(reader->get_canRead());
    EXPECT_EQ(reader->ReadLine()->ToUtf8(), "first");
    // The empty line between the two is passed over rather than returned, and the last line is
    // complete without a line break.
    EXPECT_EQ(reader->ReadLine()->ToUtf8(), "second");
    EXPECT_FALSE(reader->get_canRead());
    // Past the end the result is a null reference, not an empty string, so a caller can tell the
    // end from a line.
    EXPECT_FALSE(reader->ReadLine());
}

TEST_F(UIByteReaderTest, NullBytesReadNothing) {
    auto reader = New<ByteReader>(ScriptRef<Bytes>());
    EXPECT_FALSE(reader->get_canRead());
    EXPECT_FALSE(reader->ReadLine());
    // The dictionary itself is not null, so callers can loop over it without a check.
    EXPECT_EQ(reader->ReadDictionary()->get_Count(), 0);
}

class UILocalizationTest : public UIToolkitTests::UIToolkitTest {
protected:
    void SetUp() override {
        UIToolkitTest::SetUp();
        // A stored language takes precedence over the starting one, so a leftover from an earlier
        // test would change which language loads.
        PlayerPrefs::DeleteAll();
        UITestLanguageListener::Heard().clear();
        root = MakeObject("root");
        root->AddComponent<UIToolkit::UIRoot>();
        // The listener sits on a child of the root, apart from the localization's object, so what
        // it hears has travelled through the scene.
        MakeObject("label", root)->AddComponent<UITestLanguageListener>();
    }
    void TearDown() override {
        PlayerPrefs::DeleteAll();
        UIToolkitTest::TearDown();
    }

    // Goes from the native asset to its script-side object, the form in which Localization and
    // ByteReader take it.
    static ScriptRef<OrvexEngine::TextAsset> Wrap(::TextAsset* asset) {
        return script_cast<OrvexEngine::TextAsset>(ScriptRef<ScriptObject>::FromObject(ObjectToScriptingObject(asset)));
    }
    // The asset's name is the language's name, the one matched against startingLanguage and
    // set_currentLanguage; the contents are its "key = value" lines.
    ScriptRef<OrvexEngine::TextAsset> Language(const char* name, const std::string& contents) {
        auto* asset = objects.Make<::TextAsset>(kClassTextAsset);
        asset->SetScriptRaw(contents);
        asset->SetName(name);
        return Wrap(asset);
    }

    // A localization whose languages are set before it wakes, as a scene's would be.
    ScriptRef<Localization> MakeLocalization(const char* startingLanguage) {
        auto go = MakeObject("localization");
        // Must come before the component is added: on an active object it would wake at once, with
        // no languages to load.
        go->SetActive(false);
        auto localization = AddSleepingLocalization(go, startingLanguage);
        // Waking loads the language and sends the change message within this call, so callers can
        // check the results without running a frame.
        go->SetActive(true);
        return localization;
    }
    // The component on an inactive object, so it wakes when the object does.
    ScriptRef<Localization> AddSleepingLocalization(const ScriptRef<OrvexEngine::GameObject>& go, const char* startingLanguage) {
        auto localization = go->AddComponent<Localization>();
        localization->startingLanguage = Text(startingLanguage);
        auto languages = ScriptArrayOf<ScriptRef<OrvexEngine::TextAsset>>::Create(2);
        // English stands first and is therefore the fallback for an unknown starting language.
        // "Start Mobile" is the variant that replaces "Start" in lookups.
        languages->Set(0, Language("English", "Title = Main menu\nStart = Start\nStart Mobile = Tap to start\n"));
        languages->Set(1, Language("Deutsch", "Title = Hauptmenue\n"));
        localization->languages = languages;
        return localization;
    }

    // A localized popup list under the root that shows its choice on a label of its own.
    ScriptRef<UIToolkit::UIPopupList> LocalizedPopupList() {
        auto go = MakeObject("menu", root);
        auto list = go->AddComponent<UIToolkit::UIPopupList>();
        list->isLocalized = true;
        // The list is returned without items, so a test that wants a choice has to add them before
        // the first frame.
        list->textLabel = MakeObject("shown", go)->AddComponent<UIToolkit::UILabel>();
        return list;
    }

    BuildObjects objects;
    ScriptRef<OrvexEngine::GameObject> root;
};

TEST_F(UILocalizationTest, LoadsTheStartingLanguageAndPrefersVariantTexts) {
    auto localization = MakeLocalization("English");
    EXPECT_TRUE(Localization::get_isActive());
    EXPECT_EQ(localization->get_currentLanguage()->ToUtf8(), "English");
    EXPECT_EQ(localization->Get(Text("Title"))->ToUtf8(), "Main menu");
    // Both "Start" and "Start Mobile" are in the table, and asking for the plain key yields the
    // variant's text. A key with no entry, as below, comes back unchanged.
    EXPECT_EQ(localization->Get(Text("Start"))->ToUtf8(), "Tap to start");
    EXPECT_EQ(Localization::Localize(Text("Unknown"))->ToUtf8(), "Unknown");
    // The starting language is stored just like one the player picked.
    EXPECT_EQ(PlayerPrefs::GetString(Text("Language"))->ToUtf8(), "English");
    EXPECT_EQ(UITestLanguageListener::Heard(), std::vector<std::string>{"English"});
}

TEST_F(UILocalizationTest, SwitchingLanguageRelabelsAndTheSameOneDoesNothing) {
    auto localization = MakeLocalization("English");
    localization->set_currentLanguage(Text("Deutsch"));
    // The repeated call must add no second "Deutsch" to the listener's record.
    localization->set_currentLanguage(Text("Deutsch"));
    EXPECT_EQ(localization->Get(Text("Title"))->ToUtf8(), "Hauptmenue");
    EXPECT_EQ(UITestLanguageListener::Heard(), (std::vector<std::string>{"English", "Deutsch"}));
    EXPECT_EQ(PlayerPrefs::GetString(Text("Language"))->ToUtf8(), "Deutsch");
}

TEST_F(UILocalizationTest, StoredChoiceWinsAtTheNextStart) {
    // Has to be stored before the localization wakes, since that is when the preference is read.
    PlayerPrefs::SetString(Text("Language"), Text("Deutsch"));
    auto localization = MakeLocalization("English");
    EXPECT_EQ(localization->get_currentLanguage()->ToUtf8(), "Deutsch");
}

TEST_F(UILocalizationTest, MissingStartingLanguageFallsBackToTheFirstAsset) {
    auto localization = MakeLocalization("Klingon");
    EXPECT_EQ(localization->get_currentLanguage()->ToUtf8(), "English");
    EXPECT_EQ(localization->Get(Text("Title"))->ToUtf8(), "Main menu");
}

TEST_F(UILocalizationTest, MissingLanguageEmptiesTheDictionaryAndForgetsTheChoice) {
    auto localization = MakeLocalization("English");
    // No asset bears this name, so the loaded texts are dropped and "Title" comes back as its own
    // key instead of "Main menu". The stored choice is removed and no change message is sent,
    // which leaves the record at "English".
    localization->set_currentLanguage(Text("Klingon"));
    EXPECT_EQ(localization->Get(Text("Title"))->ToUtf8(), "Title");
    EXPECT_FALSE(PlayerPrefs::HasKey(Text("Language")));
    EXPECT_EQ(UITestLanguageListener::Heard(), std::vector<std::string>{"English"});
}

TEST_F(UILocalizationTest, ASecondLocalizationGivesWayToTheFirst) {
    auto first = MakeLocalization("English");
    auto second = MakeLocalization("Deutsch");
    EXPECT_EQ(Localization::get_instance().Get(), first.Get());
    // The second component's destruction takes effect by the end of the frame, so its liveness is
    // tested after one has run.
    RunFrame();
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(second));
}

// A saved popup choice asks for its text while the scene wakes, before the scene's localization
// has woken: the localization found that way is the instance and keeps its languages.
TEST_F(UILocalizationTest, ALocalizationFoundBeforeItWokeStaysTheInstance) {
    // The preference's name ends in the name of the object that carries the saved option, "menu".
    // Its value is the chosen item, a key, not the translated text.
    PlayerPrefs::SetString(Text("Saved Optionmenu"), Text("Title"));
    auto scene = MakeObject("scene", root);
    scene->SetActive(false);
    auto menu = MakeObject("menu", scene);
    auto list = menu->AddComponent<UIToolkit::UIPopupList>();
    list->isLocalized = true;
    list->textLabel = MakeObject("shown", menu)->AddComponent<UIToolkit::UILabel>();
    menu->AddComponent<UIToolkit::UISavedOption>();
    // Made after the menu, so that the menu wakes first when the scene is activated and looks for
    // a localization that is still asleep.
    auto localization = AddSleepingLocalization(MakeObject("localization", scene), "English");
    scene->SetActive(true);
    RunFrame();
    // Checked after a frame, by which time a localization that had taken itself for a surplus one
    // would be gone. The assertion stops the test before the dead object is used.
    ASSERT_TRUE(OrvexEngine::Object::op_Implicit(localization));
    EXPECT_EQ(Localization::get_instance().Get(), localization.Get());
    EXPECT_EQ(localization->get_currentLanguage()->ToUtf8(), "English");
    EXPECT_EQ(list->textLabel->get_text()->ToUtf8(), "Main menu");
}

TEST_F(UILocalizationTest, LocalizingWithoutALocalizationMakesOneThatKeepsTheKeys) {
    // Asking whether one is active creates none; the call to Localize on the next line does.
    EXPECT_FALSE(Localization::get_isActive());
    EXPECT_EQ(Localization::Localize(Text("Title"))->ToUtf8(), "Title");
    ASSERT_TRUE(Localization::get_isActive());
    EXPECT_EQ(Localization::get_instance()->get_gameObject()->get_name()->ToUtf8(), "_Localization");
}

TEST_F(UILocalizationTest, BuiltLanguagesShareTheirKeysAndBreakLines) {
    std::vector<std::map<std::string, std::string>> read;
    for (::TextAsset* asset : MakeUILanguages(objects)) {
        std::map<std::string, std::string> pairs;
        for (auto pair : *New<ByteReader>(Wrap(asset))->ReadDictionary()) pairs[pair.Key->ToUtf8()] = pair.Value->ToUtf8();
        read.push_back(pairs);
    }
    ASSERT_EQ(read.size(), 2u);
    auto keys = [](const std::map<std::string, std::string>& pairs) {
        std::vector<std::string> names;
        for (const auto& [key, value] : pairs) names.push_back(key);
        return names;
    };
    // The maps are sorted, so this compares which keys exist, not their order in the assets. It
    // comes before the lookups below because operator[] inserts a key that is missing.
    EXPECT_EQ(keys(read[0]), keys(read[1]));
    // A real line break here shows that the escaped one in the built asset passed through the
    // reader.
    EXPECT_NE(read[0]["Welcome"].find('\n'), std::string::npos);
    EXPECT_NE(read[0]["Title"], read[1]["Title"]);
}

// The label's design-time text is its key in every language; a sprite takes the text as its
// image name.
TEST_F(UILocalizationTest, LocalizedWidgetsFollowEveryLanguageChange) {
    auto localization = MakeLocalization("English");
    auto label = MakeObject("title", root)->AddComponent<UIToolkit::UILabel>();
    label->set_text(Text("Title"));
    label->get_gameObject()->AddComponent<UIToolkit::UILocalize>();
    auto sprite = MakeObject("flag", root)->AddComponent<UIToolkit::UISprite>();
    // A sprite has no text to take a key from, so its key is set by hand, while the label's
    // UILocalize is left to find "Title" itself.
    sprite->get_gameObject()->AddComponent<UIToolkit::UILocalize>()->key = Text("Title");
    RunFrame();
    // Deutsch comes first because English is already current, and setting the current language
    // again changes nothing. Going back to English shows that the key survived the label's text
    // being replaced.
    for (const char* language : {"Deutsch", "English"}) {
        SCOPED_TRACE(language);
        localization->set_currentLanguage(Text(language));
        const std::string title = language[0] == 'D' ? "Hauptmenue" : "Main menu";
        EXPECT_EQ(label->get_text()->ToUtf8(), title);
        EXPECT_EQ(sprite->get_spriteName()->ToUtf8(), title);
    }
}

// The change message of the language already applied leaves the label as it is.
TEST_F(UILocalizationTest, TheLanguageAlreadyAppliedIsNotAppliedAgain) {
    auto localization = MakeLocalization("English");
    auto label = MakeObject("title", root)->AddComponent<UIToolkit::UILabel>();
    label->set_text(Text("Title"));
    auto localize = label->get_gameObject()->AddComponent<UIToolkit::UILocalize>();
    RunFrame();
    label->set_text(Text("edited"));
    // Called directly, since setting the same language on the localization would send no message.
    // Applying it again would turn "edited" back into "Main menu".
    localize->OnLanguageChange(localization);
    EXPECT_EQ(label->get_text()->ToUtf8(), "edited");
}

// The input's default text is the translation from the start, shown while nothing is typed,
// though the input had not yet taken its label's text.
TEST_F(UILocalizationTest, ATextInputsLabelGetsTheInputsDefaultText) {
    auto localization = MakeLocalization("English");
    auto go = MakeObject("name", root);
    auto label = go->AddComponent<UIToolkit::UILabel>();
    label->set_text(Text("Title"));
    auto input = go->AddComponent<UIToolkit::UITextInput>();
    // The link to the label is made before the frame in which UILocalize starts, so the
    // translation can go to the input's default text as well as to the label.
    input->label = label;
    go->AddComponent<UIToolkit::UILocalize>();
    RunFrame();
    EXPECT_EQ(input->get_defaultText()->ToUtf8(), "Main menu");
    EXPECT_EQ(label->get_text()->ToUtf8(), "Main menu");
    localization->set_currentLanguage(Text("Deutsch"));
    EXPECT_EQ(input->get_defaultText()->ToUtf8(), "Hauptmenue");
    EXPECT_EQ(label->get_text()->ToUtf8(), "Hauptmenue");
}

// A localized popup list shows its choice in the new language once the language changes.
TEST_F(UILocalizationTest, ALocalizedPopupListRelabelsItsChoice) {
    auto localization = MakeLocalization("English");
    auto list = LocalizedPopupList();
    // Added before the first frame, in which the list takes its first item as the choice. The item
    // stays the key "Title"; the label alone shows the translation.
    list->items->Add(Text("Title"));
    RunFrame();
    EXPECT_EQ(list->textLabel->get_text()->ToUtf8(), "Main menu");
    localization->set_currentLanguage(Text("Deutsch"));
    EXPECT_EQ(list->textLabel->get_text()->ToUtf8(), "Hauptmenue");
}

// A localized popup list with nothing chosen yet keeps its empty label, and the language change
// goes on to the widgets after it.
TEST_F(UILocalizationTest, APopupListWithoutAChoiceLetsTheLanguageChangeGoOn) {
    auto localization = MakeLocalization("English");
    auto list = LocalizedPopupList();
    auto label = MakeObject("title", root)->AddComponent<UIToolkit::UILabel>();
    label->set_text(Text("Title"));
    label->get_gameObject()->AddComponent<UIToolkit::UILocalize>();
    RunFrame();
    // Starts after the first frame, so just the messages logged from the switch onwards count.
    OrvexTest::LogCapture log;
    localization->set_currentLanguage(Text("Deutsch"));
    EXPECT_EQ(label->get_text()->ToUtf8(), "Hauptmenue");
    EXPECT_EQ(list->textLabel->get_text()->ToUtf8(), "");
    // The text after the assertion is evaluated when it fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(log.Get().empty()) << log.Get().front().message;
    EXPECT_EQ(Localization::Localize(nullptr), nullptr);
}

// The picker lists the languages, shows the current one and switches to the one chosen.
TEST_F(UILocalizationTest, ALanguagePickerListsTheLanguagesAndSwitchesToTheChosenOne) {
    auto localization = MakeLocalization("English");
    auto go = MakeObject("languages", root);
    auto list = go->AddComponent<UIToolkit::UIPopupList>();
    go->AddComponent<UIToolkit::LanguagePicker>();
    // The picker fills the list during this frame, in the order of the languages array, and
    // selects the current language.
    RunFrame();
    ASSERT_EQ(list->items->get_Count(), 2);
    EXPECT_EQ(list->items->get_Item(0)->ToUtf8(), "English");
    EXPECT_EQ(list->items->get_Item(1)->ToUtf8(), "Deutsch");
    EXPECT_EQ(list->get_selection()->ToUtf8(), "English");
    // The test sets the list's selection and not the language, so the change has to reach the
    // localization through the picker.
    list->set_selection(Text("Deutsch"));
    EXPECT_EQ(localization->get_currentLanguage()->ToUtf8(), "Deutsch");
}

}}  // namespace ::ORVEX_FILE_ID
