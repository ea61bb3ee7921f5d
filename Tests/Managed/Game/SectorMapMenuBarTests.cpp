// The sector map's menu bar on the test configuration: its layout, counter badge and one-time
// hint, the sound switches, and the store request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/GameDataRegistry.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/SectorMap_MenuBar.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/CallCounter.h"
#include "Tests/Managed/Game/ClipOwner.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Managed/Game/LoggedText.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexTest::CallCounter;
using Str = ScriptRef<ScriptString>;

Str Text(const std::string& text) { return ScriptString::FromUtf8(text); }

// Gives the managed object that stands for a native one, which is the form the bar's fields take.
ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
}

// Builds a complete menu bar on top of the game world fixture, which supplies the scene. Tests set
// saved settings, coins or the variant first when the bar has to start on them, then call Build.
class MenuBarTest : public OrvexTest::GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        MakeConfig();
        // Called for its effect alone, so that the manager exists before a bar is built.
        AppManager::Instance();
        LevelManager::set_Coins(0);
        // The count is static and outlives a test, so it has to start from zero each time.
        CallCounter::calls = 0;
    }
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    // Makes a child whose animation holds a single clip under the given name; tests later ask for
    // that name in IsPlaying.
    ScriptRef<OrvexEngine::Animation> Animated(GameObject& parent, const char* name, const char* clip) {
        ScriptRef<OrvexEngine::GameObject> object = Handle(scene.MakeChild(name, parent));
        return clips.Animate(object, {clip});
    }
    // The bar as the map scene holds it, started; every layout shown as the scene leaves them.
    ScriptRef<SectorMap_MenuBar> Build() {
        // Inactive while it is put together, so that the bar does not wake with half of its fields
        // unset. Activate comes after the last assignment.
        GameObject& barObject = scene.Make("menu bar", false);
        ScriptRef<SectorMap_MenuBar> bar = Add<SectorMap_MenuBar>(barObject);
        bar->settingsPanel = clips.Animate(Handle(scene.MakeChild("settings", barObject)), {"settings"})->get_gameObject();
        // Loops over pointers to the two fields so that both switches get the same four looks. The
        // children's names matter: ShownLook reports them, and the tests compare against them.
        for (auto* states : {&bar->musicStates, &bar->soundStates}) {
            GameObject& parent = scene.MakeChild("states", barObject);
            for (const char* look : {"On", "Off", "OnIdle", "OffIdle"}) scene.MakeChild(look, parent);
            *states = Handle(parent);
        }
        // The menu panel's clip is called "settings", like the clip on the settings panel itself;
        // the hand-over test tells the two apart by their animation, not by the clip's name.
        bar->menuAnimation = Animated(barObject, "menu", "settings");
        bar->buttonsAnimation = Animated(barObject, "buttons", "buttons");
        bar->extraAnimationA = Animated(barObject, "extraA", "extra");
        bar->extraAnimationB = Animated(barObject, "extraB", "extra");
        bar->badgeAnimation = Animated(barObject, "badge", "badge");
        bar->counterLabel = Add<UIToolkit::UILabel>(scene.MakeChild("counter", barObject));
        bar->counterBadge = Handle(scene.MakeChild("counter badge", barObject));
        bar->layoutA = Handle(scene.MakeChild("layoutA", barObject));
        bar->layoutB = Handle(scene.MakeChild("layoutB", barObject));
        bar->layoutC = Handle(scene.MakeChild("layoutC", barObject));
        bar->hint = Handle(scene.MakeChild("hint", barObject));
        barObject.Activate();
        // One frame lets the bar start, so the tests meet it with its layout, counter and switches
        // already set.
        scene.RunFrame();
        return bar;
    }
    // Joins the names of the active looks, so an exact match also proves that just one is shown:
    // "On" and "OffIdle" together would give "OnOffIdle", and no active look gives an empty
    // string.
    static std::string ShownLook(const ScriptRef<OrvexEngine::GameObject>& states) {
        std::string shown;
        for (int i = 0; i < states->get_transform()->get_childCount(); ++i) {
            ScriptRef<OrvexEngine::GameObject> look = states->get_transform()->GetChild(i)->get_gameObject();
            if (look->get_activeSelf()) shown += ToUtf8(look->get_name());
        }
        return shown;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.RunFrame();
    }

    OrvexTest::ClipOwner clips;
};

TEST_F(MenuBarTest, TheLayoutKindShowsItsLayoutAndAKindOutsideTheThreeLeavesThemAsTheSceneHasThem) {
    struct Case { int kind; bool a, b, c; };
    // Kind 0 shows layout C, 1 shows B and 2 shows A. Kind 5 matches none of them, so the three
    // layouts stay active, as Build made them.
    for (const Case& k : {Case{0, false, false, true}, Case{1, false, true, false}, Case{2, true, false, false},
                          Case{5, true, true, true}}) {
        // Set before Build, because the bar picks its layout while starting.
        AppManager::Instance()->variant = static_cast<AppVariant>(k.kind);
        ScriptRef<SectorMap_MenuBar> bar = Build();
        EXPECT_EQ(bar->layoutA->get_activeSelf(), k.a) << k.kind;
        EXPECT_EQ(bar->layoutB->get_activeSelf(), k.b) << k.kind;
        EXPECT_EQ(bar->layoutC->get_activeSelf(), k.c) << k.kind;
    }
}

TEST_F(MenuBarTest, TheCounterShowsTheAffordableUpgradesAndItsBadgeOnlyAboveZero) {
    ScriptRef<SectorMap_MenuBar> bar = Build();
    EXPECT_EQ(ToUtf8(bar->counterLabel->get_text()), "0");
    EXPECT_FALSE(bar->counterBadge->get_activeSelf());
    // With no coins the count was 0. An item counts once it is listed in the store and its next
    // level can be paid for, so the gun alone brings it to 1.
    GameDataRegistry::Instance()->get_Items()->get_Item(Text("gun"))->listedInStore = true;   // sold in the store
    LevelManager::set_Coins(150);   // the gun's next level
    // The label and badge are brought up to date by showing the menu; the test does so after
    // changing the coins.
    bar->ShowMenu();
    EXPECT_EQ(ToUtf8(bar->counterLabel->get_text()), "1");
    EXPECT_TRUE(bar->counterBadge->get_activeSelf());
}

TEST_F(MenuBarTest, TheHintShowsUntilDismissedThenNeverAgainAndItsDismissalOpensTheStore) {
    ScriptRef<SectorMap_MenuBar> bar = Build();
    EXPECT_FALSE(bar->hint->get_activeSelf());   // its first key is not saved yet
    // The hint depends on two saved keys: this one allows it, and "storeHintDone", written on
    // dismissal, rules it out for good.
    PrefsStore::SetInt(Text("storeHintReady"), 1);
    bar->ShowMenu();
    EXPECT_TRUE(bar->hint->get_activeSelf());

    bar->add_StoreRequested(BindDelegate<System::Action<>>(New<CallCounter>(), "Count"));
    bar->DismissHint();
    EXPECT_FALSE(bar->hint->get_activeSelf());
    EXPECT_TRUE(PrefsStore::HasKey(Text("storeHintDone")));
    // The hint goes at once but the store request comes later: none after 25 frames, exactly one
    // after 35.
    Frames(25);
    EXPECT_EQ(CallCounter::calls, 0);
    Frames(10);
    EXPECT_EQ(CallCounter::calls, 1);
    bar->ShowMenu();
    EXPECT_FALSE(bar->hint->get_activeSelf());
    // A newly built bar stays without the hint too, so the dismissal is read from the saved key
    // and not from the old bar's state.
    EXPECT_FALSE(Build()->hint->get_activeSelf());
}

TEST_F(MenuBarTest, TheSwitchesStartOnTheSavedSettingsAndToggleThem) {
    // Opposite values, so that a bar mixing up the two switches would show the wrong looks.
    SoundManager::set_MusicEnabled(true);
    SoundManager::set_SoundEnabled(false);
    ScriptRef<SectorMap_MenuBar> bar = Build();
    EXPECT_EQ(ShownLook(bar->musicStates), "On");
    EXPECT_EQ(ShownLook(bar->soundStates), "Off");
    bar->ToggleMusic();
    bar->ToggleSound();
    EXPECT_EQ(ShownLook(bar->musicStates), "Off");
    EXPECT_EQ(ShownLook(bar->soundStates), "On");
    EXPECT_FALSE(SoundManager::get_MusicEnabled());
    EXPECT_TRUE(SoundManager::get_SoundEnabled());
    // Refreshing swaps the look for its idle form: with music now off, "Off" becomes "OffIdle".
    bar->RefreshMusicLook();
    EXPECT_EQ(ShownLook(bar->musicStates), "OffIdle");
}

TEST_F(MenuBarTest, TheStoreButtonAsksForTheStoreOrWithNoListenerShowsTheMenuAgain) {
    ScriptRef<SectorMap_MenuBar> bar = Build();
    // The settings must be open to begin with, or finding them closed after OpenStore would prove
    // nothing.
    ASSERT_TRUE(bar->settingsOpen);
    bar->OpenStore();
    EXPECT_FALSE(bar->settingsOpen);
    EXPECT_FALSE(bar->settingsPanel->get_activeSelf());
    EXPECT_TRUE(bar->buttonsAnimation->IsPlaying("buttons"_s));

    // Both counters add to the same static count, so the 2 expected below is one store request and
    // one pause request.
    bar->add_StoreRequested(BindDelegate<System::Action<>>(New<CallCounter>(), "Count"));
    bar->add_PauseRequested(BindDelegate<System::Action<>>(New<CallCounter>(), "Count"));
    bar->OpenStore();
    bar->RequestPause();
    EXPECT_EQ(CallCounter::calls, 2);
}

TEST_F(MenuBarTest, TheSettingsAndTheMenuPanelHandOverToEachOtherOnceTheirClipHasPlayed) {
    ScriptRef<SectorMap_MenuBar> bar = Build();
    // The test hands the bar no reference to this object and only makes it under this name, so the
    // name has to stay as it is. Its child shows whether the settings' buttons are switched on.
    GameObject& buttons = scene.Make("SettingsButtons");
    GameObject& sound = scene.MakeChild("sound", buttons);
    bar->HideMenuPanel();
    EXPECT_FALSE(bar->settingsOpen);
    Frames(35);   // the half-second clip has played: the settings open
    EXPECT_TRUE(bar->settingsOpen);
    EXPECT_TRUE(sound.IsSelfActive());
    EXPECT_TRUE(bar->settingsPanel->get_animation()->IsPlaying("settings"_s));

    bar->CloseSettings();
    // Closing switches the buttons off at once, whereas the menu panel's clip is checked only
    // after the settings' own clip has had time to play.
    EXPECT_FALSE(sound.IsSelfActive());
    Frames(35);   // then the menu panel comes back
    EXPECT_TRUE(bar->menuAnimation->IsPlaying("settings"_s));
}

TEST_F(MenuBarTest, ALinkWithoutAnAddressOpensNothing) {
    ScriptRef<SectorMap_MenuBar> bar = Build();
    // Capturing starts after Build, so the message found below comes from OpenLinkB and not from
    // the bar's start. Build sets no address for the link.
    OrvexTest::LogCapture log;
    bar->OpenLinkB();
    EXPECT_TRUE(OrvexTest::Logged(log, "no address is set"));
}

}}  // namespace ::ORVEX_FILE_ID
