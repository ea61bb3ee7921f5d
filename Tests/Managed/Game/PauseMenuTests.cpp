// The head-up display's pause panel, its confirmation prompt, the hint card and the pop-up closer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Game/HUDController.h"
#include "Managed/Game/HintRecord.h"
#include "Managed/Game/LevelSettings.h"
#include "Managed/Game/Objective.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/Game/UI_Gameplay_HintPopup.h"
#include "Managed/Game/UI_Gameplay_PauseMenu.h"
#include "Managed/Game/UI_Gameplay_PopupCloser.h"
#include "Managed/Game/UI_Gameplay_TwoChoicePrompt.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Game/HudRequestRecorder.h"
#include "Tests/Managed/Game/MadeManagers.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexTest::HudRequestRecorder;
using Requests = std::vector<std::string>;

// Wires a pause menu to a display, a title, a prompt and two switches. The prompt is an object of
// its own rather than a child of the menu, so hiding the menu does not hide it through the
// hierarchy.
class PauseMenuTest : public testing::Test {
protected:
    void SetUp() override {
        // The list of heard requests is static, so it is emptied before and after each test to
        // keep one test's requests out of the next.
        HudRequestRecorder::heard.clear();
        GameObject& hudObject = scene.Make("HUD");
        GameObject& menuObject = scene.Make("PauseMenu");
        menu = Add<UI_Gameplay_PauseMenu>(menuObject);
        menu->hud = Add<HUDController>(hudObject);
        menu->titleLabel = Add<UIToolkit::UILabel>(scene.MakeChild("Title", menuObject));
        // A marker text that shows whether a refresh wrote the title at all.
        menu->titleLabel->set_text("unchanged"_s);
        // Made inactive, so the prompt counts as closed until the menu opens it.
        GameObject& promptObject = scene.Make("Prompt", false);
        menu->prompt = Add<UI_Gameplay_TwoChoicePrompt>(promptObject);
        menu->prompt->messageLabel = Add<UIToolkit::UILabel>(scene.MakeChild("Message", promptObject));
        menu->musicSwitch = Switch("Music");
        menu->soundSwitch = Switch("Sound");
    }
    void TearDown() override {
        HudRequestRecorder::heard.clear();
        // The static reference would otherwise outlast the scene that holds the display.
        HUDController::Instance = nullptr;
        OrvexTest::ReleaseMadeObject(ObjectiveManager::SingletonInstance);   // made by the restart
    }
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    // A switch whose children are its on and off states and one that is neither.
    ScriptRef<OrvexEngine::Transform> Switch(const char* name) {
        GameObject& parent = scene.Make(name);
        // The names matter: the menu picks the state to show by child name, and Shown finds the
        // children the same way.
        for (const char* state : {"On", "Off", "Other"}) scene.MakeChild(state, parent);
        return OrvexTest::StepPaths::Managed(parent)->get_transform();
    }
    // Reads the child's own active flag, whatever its parents' state. The named child must exist,
    // as the result is used unchecked.
    static bool Shown(const ScriptRef<OrvexEngine::Transform>& parent, const char* state) {
        return parent->FindChild(ScriptString::FromUtf8(state))->get_gameObject()->get_activeSelf();
    }
    bool PromptShown() { return menu->prompt->get_gameObject()->get_activeSelf(); }
    // True if either handler is still attached, so a prompt that dropped only one of them would
    // still be caught.
    bool PromptHasHandlers() { return menu->prompt->Confirmed || menu->prompt->Cancelled; }

    OrvexTest::BehaviourScene scene;
    ScriptRef<UI_Gameplay_PauseMenu> menu;
};

TEST_F(PauseMenuTest, TheTitleIsThePrefixAndTheLevelCodePastItsFirstThreeCharacters) {
    // "lvl07" loses "lvl" and leaves "07". Codes of three characters or fewer leave nothing after
    // the prefix, so a short code must not be cut out of range.
    const struct { const char* code; const char* title; } cases[] = {
        {"lvl07", "Planet 07"}, {"lvl", "Planet "}, {"lv", "Planet "}, {"", "Planet "},
    };
    for (const auto& c : cases) EXPECT_EQ(UI_Gameplay_PauseMenu::TitleFor(ScriptString::FromUtf8(c.code))->ToUtf8(), c.title) << c.code;
    // A null code gives the bare prefix, just as an empty one does.
    EXPECT_EQ(UI_Gameplay_PauseMenu::TitleFor(nullptr)->ToUtf8(), "Planet ");
}

TEST_F(PauseMenuTest, RefreshTitlesTheLevelAndShowsEachSwitchInTheSoundManagersState) {
    // The sound settings are static and shared with other tests, so the values found here are put
    // back at the end.
    const bool music = SoundManager::get_MusicEnabled(), sound = SoundManager::get_SoundEnabled();
    // Music and sound get opposite values, so a switch that read the wrong setting would fail.
    SoundManager::set_MusicEnabled(true);
    SoundManager::set_SoundEnabled(false);
    menu->Refresh();
    EXPECT_EQ(menu->titleLabel->get_text()->ToUtf8(), "unchanged");   // no planet in the scene
    EXPECT_TRUE(Shown(menu->musicSwitch, "On"));
    EXPECT_FALSE(Shown(menu->musicSwitch, "Off"));
    // A child that is neither state is hidden, not left as it was.
    EXPECT_FALSE(Shown(menu->musicSwitch, "Other"));
    EXPECT_FALSE(Shown(menu->soundSwitch, "On"));
    EXPECT_TRUE(Shown(menu->soundSwitch, "Off"));
    EXPECT_EQ(menu->musicStates->get_Count(), 3);

    ScriptRef<LevelSettings> planet = Add<LevelSettings>(scene.Make("Level"));
    planet->levelCode = "lvl12"_s;
    // The same menu is refreshed again now that the scene has a level, so this refresh must find
    // it although the earlier one could not.
    menu->Refresh();
    EXPECT_EQ(menu->titleLabel->get_text()->ToUtf8(), "Planet 12");
    EXPECT_EQ(menu->musicStates->get_Count(), 3);   // one entry per child name, however often shown
    SoundManager::set_MusicEnabled(music);
    SoundManager::set_SoundEnabled(sound);
}

TEST_F(PauseMenuTest, TheNoObjectivesNoticeShowsExactlyWhenNoObjectiveIsActive) {
    // The list of objectives is static; it is replaced in each round and restored after the loop.
    ScriptRef<ObjectiveManager::Objectives> kept = ObjectiveManager::ActiveObjectives;
    for (const bool none : {true, false}) {
        ObjectiveManager::ActiveObjectives = New<ObjectiveManager::Objectives>();
        if (!none) ObjectiveManager::ActiveObjectives->Add(New<Objective>());
        GameObject& object = scene.Make("Menu");
        GameObject& notice = scene.MakeChild("Notice", object);
        // Each round makes a new menu, because the notice is set by a menu's first frame. The
        // notice field must be filled before that frame runs.
        ScriptRef<UI_Gameplay_PauseMenu> shown = Add<UI_Gameplay_PauseMenu>(object);
        shown->noObjectivesNotice = OrvexTest::StepPaths::Managed(notice);
        scene.RunFrame();
        EXPECT_EQ(shown->noObjectivesNotice->get_activeSelf(), none);
        EXPECT_FALSE(shown->summary);   // the menu's object has no objective summary
    }
    ObjectiveManager::ActiveObjectives = kept;
}

TEST_F(PauseMenuTest, TogglingMusicTwiceReturnsTheSwitchAndTheSoundManagerToTheStart) {
    // The checks are relative to the value found, so the test works from either start. An even
    // number of toggles also leaves the shared setting as it was.
    const bool music = SoundManager::get_MusicEnabled();
    menu->Refresh();
    menu->ToggleMusic();
    EXPECT_EQ(SoundManager::get_MusicEnabled(), !music);
    EXPECT_EQ(Shown(menu->musicSwitch, "On"), !music);
    EXPECT_EQ(Shown(menu->musicSwitch, "Off"), music);
    menu->ToggleMusic();
    EXPECT_EQ(SoundManager::get_MusicEnabled(), music);
    EXPECT_EQ(menu->musicOn, music);
    EXPECT_EQ(Shown(menu->musicSwitch, "On"), music);
    const bool sound = SoundManager::get_SoundEnabled();
    menu->ToggleSound();
    EXPECT_EQ(SoundManager::get_SoundEnabled(), !sound);
    menu->ToggleSound();
    EXPECT_EQ(SoundManager::get_SoundEnabled(), sound);
}

TEST_F(PauseMenuTest, EachPromptOpeningLeavesNoHandlerBehindAndOnlyAConfirmationReachesTheDisplay) {
    // The second opening shows that a cancelled prompt can be used again and again ends with no
    // handlers.
    for (int opening = 0; opening < 2; ++opening) {
        menu->OnQuitPressed();
        EXPECT_TRUE(PromptShown());
        EXPECT_EQ(menu->prompt->messageLabel->get_text()->ToUtf8(), "Are you sure?");
        menu->prompt->OnCancelPressed();
        EXPECT_FALSE(PromptShown());
        EXPECT_FALSE(PromptHasHandlers()) << opening;
    }
    ScriptRef<HudRequestRecorder> recorder = New<HudRequestRecorder>();
    // Listening begins after the cancelled openings, so what is heard comes from the confirmed
    // requests and the resume.
    recorder->Listen(true);
    {
        OrvexTest::LogCapture log;
        menu->OnQuitPressed();
        menu->prompt->OnConfirmPressed();
        // The display leaves for the map; this one has no scene changer to leave with.
        bool leaving = false;
        // Searching backwards from position 0 matches only at the very start, so this tests for a
        // prefix.
        for (const OrvexTest::LoggedMessage& message : log.Get())
            leaving |= message.message.rfind("HUD: no scene changer to leave for", 0) == 0;
        EXPECT_TRUE(leaving);
    }
    EXPECT_FALSE(PromptShown());
    EXPECT_FALSE(PromptHasHandlers());
    // Quitting sends none of the recorded requests; its only trace here is the log line.
    EXPECT_EQ(HudRequestRecorder::heard, Requests{});
    // A confirmed restart first reports the level as finished with false and then announces the
    // restart. Resuming asks no question and is heard at once.
    menu->OnRestartPressed();
    menu->prompt->OnConfirmPressed();
    menu->OnResumePressed();
    recorder->Listen(false);
    EXPECT_EQ(HudRequestRecorder::heard, (Requests{"LevelFinished false", "LevelRestarting", "GameResumed"}));
}

// A question asked beside the open one replaces it, whichever comes first: the one yes does the last
// thing asked. Hiding the menu takes its open prompt away unanswered.
TEST_F(PauseMenuTest, OneYesDoesTheLastThingAskedAndHidingTheMenuClosesItsPrompt) {
    ScriptRef<HudRequestRecorder> recorder = New<HudRequestRecorder>();
    recorder->Listen(true);
    // The restart question comes second, so the single yes restarts. A quit still attached would
    // not show in the requests, which is why the opposite order below counts log lines.
    menu->OnQuitPressed();
    menu->OnRestartPressed();
    menu->prompt->OnConfirmPressed();
    EXPECT_EQ(HudRequestRecorder::heard, (Requests{"LevelFinished false", "LevelRestarting"}));
    EXPECT_FALSE(PromptHasHandlers());
    {
        OrvexTest::LogCapture log;
        menu->OnRestartPressed();
        menu->OnQuitPressed();
        menu->prompt->OnConfirmPressed();
        // A count rather than a flag, so a quit carried out twice would fail.
        size_t leaving = 0;
        for (const OrvexTest::LoggedMessage& message : log.Get())
            leaving += message.message.rfind("HUD: no scene changer to leave for", 0) == 0 ? 1 : 0;
        EXPECT_EQ(leaving, 1u);
    }
    // Still only the two requests from the first half: the restart asked before the quit was
    // dropped.
    EXPECT_EQ(HudRequestRecorder::heard, (Requests{"LevelFinished false", "LevelRestarting"}));
    menu->OnRestartPressed();
    // The menu has to close the prompt itself and detach its handlers, as the prompt is not among
    // its children.
    menu->get_gameObject()->SetActive(false);
    EXPECT_FALSE(PromptShown());
    EXPECT_FALSE(PromptHasHandlers());
    // With no handlers left, a late yes must do nothing, and the requests stay as they were.
    menu->prompt->OnConfirmPressed();
    recorder->Listen(false);
    EXPECT_EQ(HudRequestRecorder::heard, (Requests{"LevelFinished false", "LevelRestarting"}));
}

// Fills a card from a record whose values all differ, so a text or number that landed in the wrong
// label would show.
TEST(HintPopup, FillPlacesTheRecordsTextsNumbersAndIcon) {
    OrvexTest::BehaviourScene scene;
    // The pointer argument is never read. It only lets the compiler deduce T, so callers pass a
    // null pointer of the wanted type.
    auto add = [&scene]<class T>(GameObject& object, T*) {
        return ScriptRef<T>::FromObject(scene.Add(object, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    };
    GameObject& card = scene.Make("Hint");
    ScriptRef<UI_Gameplay_HintPopup> popup = add(card, static_cast<UI_Gameplay_HintPopup*>(nullptr));
    // Holds the addresses of the popup's fields, so the loop below can give each of them a label
    // of its own.
    ScriptRef<UIToolkit::UILabel>* labels[] = {&popup->headingLabel, &popup->bodyLabel, &popup->footerLabel, &popup->numberALabel,
                                               &popup->numberBLabel};
    for (ScriptRef<UIToolkit::UILabel>* label : labels) *label = add(scene.MakeChild("Label", card), static_cast<UIToolkit::UILabel*>(nullptr));
    popup->iconSprite = add(scene.MakeChild("Icon", card), static_cast<UIToolkit::UISprite*>(nullptr));
    ScriptRef<HintRecord> hint = New<HintRecord>();
    hint->heading = "Shield UP"_s;
    hint->body = "Body"_s;
    hint->footer = "Footer"_s;
    hint->iconSprite = "shield"_s;
    hint->numberA = 12;
    // A negative number, to check that the sign reaches the label.
    hint->numberB = -3;
    popup->Fill(7, hint);
    // The heading is put in lower case, while the body and footer keep their capitals.
    EXPECT_EQ(popup->headingLabel->get_text()->ToUtf8(), "shield up");
    EXPECT_EQ(popup->bodyLabel->get_text()->ToUtf8(), "Body");
    EXPECT_EQ(popup->footerLabel->get_text()->ToUtf8(), "Footer");
    EXPECT_EQ(popup->numberALabel->get_text()->ToUtf8(), "12");
    EXPECT_EQ(popup->numberBLabel->get_text()->ToUtf8(), "-3");
    EXPECT_EQ(popup->iconSprite->get_spriteName()->ToUtf8(), "shield");
    popup->CloseHint();   // nobody listens: nothing happens
    // The closer sits on the card's own object, so closing switches off the object the popup is
    // on. That is why the popup's own active flag is checked.
    ScriptRef<UI_Gameplay_PopupCloser> closer = add(card, static_cast<UI_Gameplay_PopupCloser*>(nullptr));
    closer->Close();
    EXPECT_FALSE(popup->get_gameObject()->get_activeSelf());
}

}}  // namespace ::ORVEX_FILE_ID
