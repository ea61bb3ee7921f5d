// The head-up display's status blocks: the level's running numbers fed by the level manager's
// callbacks, and the unit status row whose icons count down while a unit holds a target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Managed/Game/BuildingPullModule.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/UI_Gameplay_LevelStatus.h"
#include "Managed/Game/UI_Gameplay_UnitStatusIcon.h"
#include "Managed/Game/UI_Gameplay_UnitStatusRow.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenColor.h"
#include "Managed/UIToolkit/TweenPosition.h"
#include "Managed/UIToolkit/TweenScale.h"
#include "Managed/UIToolkit/UIFilledSprite.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Color;
using OrvexEngine::Vector3;

// Common ground for both status blocks: a scene of native objects, with helpers that hand back the
// script side of whatever they add, since the tests read and write script fields.
class HudStatusTest : public testing::Test {
protected:
    // scene.Add takes the class by its script metadata and returns the native behaviour; its
    // script instance is then viewed as T, so the fields of T can be set directly.
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    static ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
    }
    // One frame a refresh: a frame's game time is capped.
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) scene.RunFrame();
    }
    // Each label gets an object of its own, so hiding or tweening one leaves the others alone.
    ScriptRef<UIToolkit::UILabel> Label(const char* name) { return Add<UIToolkit::UILabel>(scene.Make(name)); }

    OrvexTest::BehaviourScene scene;
};

class LevelStatusTest : public HudStatusTest {
protected:
    // The object is made inactive and switched on in the last line, after every reference is set,
    // so the status never becomes active with half of its fields empty.
    void SetUp() override {
        GameObject& object = scene.Make("status", false);
        status = Add<UI_Gameplay_LevelStatus>(object);
        status->scoreLabel = Label("score");
        status->scorePulse = Handle(scene.Make("scorePulse"));
        status->scoreBacking = Handle(scene.Make("scoreBacking"))->get_transform();
        status->currencyLabel = Label("currency");
        // The fade works on the very label that shows the amount, not on a separate widget.
        status->currencyFade = status->currencyLabel;
        status->currencyFlyIn = Handle(scene.Make("flyIn"));
        // A resting place away from the origin lets the fly-in test tell a return to rest from a
        // reset to zero.
        status->currencyFlyIn->get_transform()->set_localPosition(Vector3(5, 1, 0));
        status->currencyBacking = Handle(scene.Make("currencyBacking"))->get_transform();
        status->comboLabel = Label("combo");
        status->comboHigh = Handle(scene.Make("high"));
        status->comboLow = Handle(scene.Make("low"));
        status->waveLabel = Label("wave");
        status->waveBadge = Handle(scene.Make("badge"));
        // The padding counts on both sides of the number: with 58 per digit, three digits give 58
        // * 3 + 4 * 2 = 182.
        status->scorePadding = 4;
        Handle(object)->SetActive(true);
    }
    // The tests raise static events of LevelManager, which are not tied to one scene, so the
    // status is switched off again before the fixture goes.
    void TearDown() override { status->get_gameObject()->SetActive(false); }
    std::string ScoreText() { return ToUtf8(status->scoreLabel->get_text()); }
    void RunUntilShown(uint32_t score) {
        // Stops in the frame in which the shown score reaches the target. The limit of 600 frames
        // turns a count that stalls into a failed expectation instead of an endless loop.
        for (int i = 0; i < 600 && status->scoreShown < static_cast<float>(score); ++i) scene.RunFrame();
    }

    ScriptRef<UI_Gameplay_LevelStatus> status;
};

TEST_F(LevelStatusTest, AScoreOfZeroIsStoredAndStartsNothing) {
    // The 7 is a marker that a score of zero would not write: finding it after 30 frames proves
    // that the label was left alone.
    status->scoreLabel->set_text("7"_s);
    RaiseEvent(LevelManager::ScoreChanged, 0u);
    RunFrames(30);
    EXPECT_EQ(status->scoreTarget, 0u);
    EXPECT_EQ(ScoreText(), "7");
    // The pulse adds its tween to this object when it starts, so a missing component means that no
    // pulse ran.
    EXPECT_FALSE(status->scorePulse->GetComponent<UIToolkit::TweenScale>());
}

TEST_F(LevelStatusTest, TheScoreCountsUpToItsTargetAndANewDigitWidensTheBackingOverASecond) {
    // 99 is the last number with two digits, so the step to 100 adds a digit while counting up by
    // just one.
    RaiseEvent(LevelManager::ScoreChanged, 99u);
    RunUntilShown(99);
    scene.RunFrame();
    EXPECT_EQ(ScoreText(), "99");
    RaiseEvent(LevelManager::ScoreChanged, 100u);
    RunUntilShown(100);
    EXPECT_EQ(ScoreText(), "100");
    ScriptRef<UIToolkit::TweenScale> backing = status->scoreBacking->get_gameObject()->GetComponent<UIToolkit::TweenScale>();
    ASSERT_TRUE(backing);
    OrvexTest::ExpectNear(backing->to, Vector3(58.0f * 3 + 4 * 2, 1, 1));
    EXPECT_EQ(backing->duration, 1.0f);
    // The easing is compared as a number, so reordering the enumeration's values would fail here.
    EXPECT_EQ(static_cast<int32_t>(backing->easing), 7);
}

// Counting 0 to 120 re-tweens the backing's width as the text reaches two and then three digits,
// and ends with the white flash and the pulse in the frame that shows 120.
TEST_F(LevelStatusTest, CountingToAHundredAndTwentyWidensTheBackingAtTwoAndThreeDigits) {
    RaiseEvent(LevelManager::ScoreChanged, 120u);
    // Collects each new target width once, in the order of appearance, by comparing it with the
    // last one stored. Frames that leave the target as it is add nothing.
    std::vector<float> widths;
    for (int i = 0; i < 600 && status->scoreShown < 120.0f; ++i) {
        scene.RunFrame();
        ScriptRef<UIToolkit::TweenScale> backing = status->scoreBacking->get_gameObject()->GetComponent<UIToolkit::TweenScale>();
        if (backing && (widths.empty() || widths.back() != backing->to.x)) widths.push_back(backing->to.x);
    }
    // Two digits give 124 and three give 182. There is no entry of 66 for one digit, so counting
    // from 0 to 9 must not start a width tween.
    EXPECT_EQ(widths, (std::vector<float>{58.0f * 2 + 4 * 2, 58.0f * 3 + 4 * 2}));
    EXPECT_EQ(ScoreText(), "120");
    ScriptRef<UIToolkit::TweenColor> flash = status->scoreLabel->get_gameObject()->GetComponent<UIToolkit::TweenColor>();
    ASSERT_TRUE(flash);
    // With channels no higher than 1, a sum of 4 is reached just when all four are 1.
    EXPECT_EQ(flash->to.r + flash->to.g + flash->to.b + flash->to.a, 4.0f);   // white
    EXPECT_EQ(status->scoreRate, 0.0f);
}

// The count runs upwards only. With 50 shown, a target of 20 is already passed, so 30 more frames
// change neither the label nor the number behind it.
TEST_F(LevelStatusTest, ALowerTargetThanTheShownScoreLeavesTheLabelAsItIs) {
    RaiseEvent(LevelManager::ScoreChanged, 50u);
    RunUntilShown(50);
    scene.RunFrame();
    RaiseEvent(LevelManager::ScoreChanged, 20u);
    RunFrames(30);
    EXPECT_EQ(ScoreText(), "50");
    EXPECT_EQ(status->scoreShown, 50.0f);
}

TEST_F(LevelStatusTest, TheComboShowsItsLowLookUpTo14AndItsHighLookFrom15) {
    // 14 and 15 sit on either side of the switch. The order low, high, low, high makes the look
    // change in both directions, so a look that is switched on but never off again would be
    // caught.
    const struct { int32_t combo; bool high; } cases[] = {{14, false}, {15, true}, {1, false}, {40, true}};
    for (const auto& c : cases) {
        RaiseEvent(LevelManager::ComboChanged, c.combo, 0);
        EXPECT_EQ(status->comboHigh->get_activeSelf(), c.high) << c.combo;
        EXPECT_EQ(status->comboLow->get_activeSelf(), !c.high) << c.combo;
        EXPECT_EQ(ToUtf8(status->comboLabel->get_text()), std::to_string(c.combo));
    }
    RaiseEvent(LevelManager::ComboExpired);
    EXPECT_FALSE(status->comboLabel->get_gameObject()->get_activeSelf());
    // After the expiry has hidden the label, the next change has to show it again, not just set
    // its text.
    RaiseEvent(LevelManager::ComboChanged, 3, 0);
    EXPECT_TRUE(status->comboLabel->get_gameObject()->get_activeSelf());
}

// The second change restarts the wait. It comes 30 frames after the first; 42 frames later nothing
// has faded, and at 66 frames the fade runs. By the first check 72 frames have passed since the
// first change, longer than that whole wait, so a timer left over from it would already have
// started the fade.
TEST_F(LevelStatusTest, TwoCurrencyChangesWithinTheDelayFadeOnceAfterTheSecond) {
    RaiseEvent(LevelManager::CoinsChanged, 5);
    RunFrames(30);
    RaiseEvent(LevelManager::CoinsChanged, 12);
    EXPECT_EQ(ToUtf8(status->currencyLabel->get_text()), "12");
    RunFrames(42);
    EXPECT_FALSE(status->fadeTween);
    RunFrames(24);
    EXPECT_TRUE(status->fadeTween);
    // No further call is waiting, so the two changes lead to a single fade.
    EXPECT_FALSE(status->IsInvoking("StartCurrencyFade"_s));
}

// Each change destroys the last fly-in tween and starts a new one: the label lands where it rests
// every time, not only after the first change.
TEST_F(LevelStatusTest, EveryCurrencyChangeFliesTheLabelInFromAboveBackToItsPlace) {
    for (int32_t amount : {5, 6, 7}) {
        RaiseEvent(LevelManager::CoinsChanged, amount);
        // Read before any frame runs: the handler itself puts the label at its start, 6 above the
        // resting y of 1.
        OrvexTest::ExpectNear(status->currencyFlyIn->get_transform()->get_localPosition(), Vector3(5, 7, 0));
        // Together with the next line this is 31 frames, just over half a second, by which time
        // the tween must have landed.
        RunFrames(30);
        scene.RunFrame();
        OrvexTest::ExpectNear(status->currencyFlyIn->get_transform()->get_localPosition(), Vector3(5, 1, 0));
    }
}

TEST_F(LevelStatusTest, AWaveChangeShowsTheNextNumberAndPulsesTheBadge) {
    // A start scale other than 1 shows that the event applies it at once, since it is read back
    // below before any frame has run.
    status->waveBadgeFromScale = Vector3(2, 2, 2);
    RaiseEvent(LevelManager::WaveStarted, 2);
    // The event counts waves from zero and the label from one, so wave 2 reads as 3.
    EXPECT_EQ(ToUtf8(status->waveLabel->get_text()), "3");
    OrvexTest::ExpectNear(status->waveBadge->get_transform()->get_localScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(status->waveBadge->GetComponent<UIToolkit::TweenScale>());
}

// A row of three icons cloned from a prefab made here, driven through the static events of
// BuildingPullModule as a unit engages, lets go or takes its building.
class UnitStatusRowTest : public HudStatusTest {
protected:
    // Icons 20 wide; the row starts as the scene leaves it and builds at its first frame.
    void SetUp() override {
        GameObject& prefab = scene.Make("iconPrefab");
        ScriptRef<UI_Gameplay_UnitStatusIcon> icon = Add<UI_Gameplay_UnitStatusIcon>(prefab);
        icon->iconWidget = Add<UIToolkit::UISprite>(scene.MakeChild("icon", prefab));
        icon->fillSprite = Add<UIToolkit::UIFilledSprite>(scene.MakeChild("fill", prefab));
        icon->overlayWidget = Add<UIToolkit::UISprite>(scene.MakeChild("overlay", prefab));
        // The overlay's x scale is what the row measures as the width of an icon.
        icon->overlayWidget->get_transform()->set_localScale(Vector3(20, 20, 1));
        row = Add<UI_Gameplay_UnitStatusRow>(scene.Make("row"));
        row->iconPrefab = icon;
        row->iconParent = Handle(scene.Make("icons"))->get_transform();
        // The row makes its icons in this frame; before it, Icon has nothing to return.
        scene.RunFrame();
    }
    ScriptRef<UI_Gameplay_UnitStatusIcon> Icon(int32_t i) { return row->icons->get_Item(i); }
    // Raises the event the row listens to. The name is the key under which the row remembers the
    // icon, so Busy and Free must be given the same one.
    static void Busy(const char* name) { RaiseEvent(BuildingPullModule::PullStarted, ScriptRef<ScriptString>(ScriptString::FromUtf8(name))); }
    static void Free(const char* name) { RaiseEvent(BuildingPullModule::PullEnded, ScriptRef<ScriptString>(ScriptString::FromUtf8(name))); }

    ScriptRef<UI_Gameplay_UnitStatusRow> row;
};

TEST_F(UnitStatusRowTest, ThreeIconsRunLeftwardsAndTheParentMovesRightToCentreThem) {
    ASSERT_EQ(row->icons->get_Count(), 3);
    // Index 0 is the rightmost icon: the three stand at 0, -30 and -60. Their middle is -30, so
    // the parent moves by +30 to bring it to the centre.
    for (int32_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Icon(i)->get_transform()->get_localPosition().x, -30.0f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(row->iconParent->get_transform()->get_localPosition().x, 30.0f);
    RunFrames(90);
    scene.RunFrame();
    // After a second and a half the row's scale has settled at the width of three icons plus one,
    // 61.
    EXPECT_NEAR(row->get_transform()->get_localScale().x, 3 * 20 + 1, 1e-3f);
}

TEST_F(UnitStatusRowTest, AnEngagedUnitTakesTheLastFreeIconWhichCountsDownItsRecoveryDelay) {
    // Icons are handed out from the highest index down, so the first name gets icon 2 and the
    // second gets icon 1.
    Busy("hatch");
    EXPECT_TRUE(Icon(2)->IsBusy());
    EXPECT_FALSE(Icon(1)->IsBusy());
    EXPECT_EQ(Icon(2)->duration, BuildingPullModule::defaultPullTime);
    // 241 frames are about four seconds, half of the default pull time. The tolerance of 0.02
    // easily covers the one extra frame.
    RunFrames(240);
    scene.RunFrame();
    EXPECT_NEAR(Icon(2)->fillSprite->get_fillAmount(), 0.5f, 0.02f);
    Busy("gunship");
    EXPECT_TRUE(Icon(1)->IsBusy());
    // A release for a name without an icon must not free one that belongs to another name.
    Free("nobody");
    EXPECT_TRUE(Icon(2)->IsBusy());
}

// The second start takes icon 1 and lets icon 2 go, and from then on the name stands for icon 1.
// The one release at the end is therefore enough to leave the whole row idle.
TEST_F(UnitStatusRowTest, ASecondStartForANameThatHoldsAnIconGivesTheFirstIconBack) {
    Busy("hatch");
    Busy("hatch");
    EXPECT_TRUE(Icon(1)->IsBusy());
    // An icon stays busy until its refill has ended, so about two seconds pass before it is
    // expected to be free.
    RunFrames(120);
    scene.RunFrame();
    EXPECT_FALSE(Icon(2)->IsBusy());
    Free("hatch");
    RunFrames(120);
    scene.RunFrame();
    for (int32_t i = 0; i < 3; ++i) EXPECT_FALSE(Icon(i)->IsBusy()) << i;
}

// A pull that took its building raises no release: the taking gives the icon back, and a release
// after it finds nothing.
TEST_F(UnitStatusRowTest, AnIconComesBackWhenItsUnitTakesTheBuilding) {
    Busy("lifter");
    RunFrames(120);
    RaiseEvent(BuildingPullModule::BuildingTaken, ScriptRef<ScriptString>("lifter"_s));
    RunFrames(120);
    scene.RunFrame();
    EXPECT_FALSE(Icon(2)->IsBusy());
    // The entry for the name goes with the icon, which is why the release below has nothing to act
    // on.
    EXPECT_EQ(row->iconsByName->get_Count(), 0);
    Free("lifter");
    for (int32_t i = 0; i < 3; ++i) EXPECT_FALSE(Icon(i)->IsBusy()) << i;
}

// A taken icon tweens to the taken colour while it is hidden under its fill; given back, it shows
// its idle colour again, whether it was let go before that tween ended or long after, and keeps it.
TEST_F(UnitStatusRowTest, AnIconGivenBackShowsItsIdleColourNotTheTakenOne) {
    // Differs from the taken red in every colour channel, so a colour stuck at red or part of the
    // way there fails the comparison.
    const Color idle(0.2f, 0.4f, 0.6f, 1.0f);
    row->takenColour = Color(1.0f, 0.0f, 0.0f, 1.0f);
    for (int32_t i = 0; i < 3; ++i) Icon(i)->idleColour = idle;
    RunFrames(300);   // past the row's intros
    // At 60 frames a second, 30 frames are half a second and 540 are nine. The longer hold also
    // outlasts the countdown, which is half done after about 240 frames.
    const struct { const char* how; int framesHeld; bool taken; } cases[] = {
        {"released half a second in", 30, false}, {"building taken after nine seconds", 540, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Busy("lifter");
        RunFrames(c.framesHeld);
        if (c.taken) RaiseEvent(BuildingPullModule::BuildingTaken, ScriptRef<ScriptString>("lifter"_s));
        else Free("lifter");
        RunFrames(150);
        scene.RunFrame();
        ASSERT_FALSE(Icon(2)->IsBusy());
        EXPECT_TRUE(Icon(2)->iconWidget->get_enabled());
        OrvexTest::ExpectNear(Icon(2)->iconWidget->get_color(), idle);
        // A colour tween still running underneath would pull the colour away again within this
        // further second.
        RunFrames(60);
        OrvexTest::ExpectNear(Icon(2)->iconWidget->get_color(), idle);
    }
}

// An icon's fill routines stepped by hand, one game frame apart, from a start set up here.
class IconFillTest : public UnitStatusRowTest {
protected:
    // Starts a countdown of `seconds` now, with the fill shown at `fill`.
    ScriptRef<UI_Gameplay_UnitStatusIcon> Ready(float seconds, float fill) {
        // Sets the countdown's state directly instead of raising an event, so the test can make a
        // single routine and step it itself. With beginTime set to now, Since starts at zero.
        ScriptRef<UI_Gameplay_UnitStatusIcon> icon = Icon(0);
        icon->duration = seconds;
        icon->beginTime = OrvexEngine::Time::get_time();
        icon->busy = true;
        icon->fillSprite->set_enabled(true);
        icon->fillSprite->set_fillAmount(fill);
        return icon;
    }
    // Uses the same game time as the icon, so the expected fill can be worked out exactly for each
    // step instead of being estimated from a count of frames.
    float Since(const ScriptRef<UI_Gameplay_UnitStatusIcon>& icon) { return OrvexEngine::Time::get_time() - icon->beginTime; }
};

TEST_F(IconFillTest, ATwoSecondDrainShowsWhatIsLeftAndEndsOneFrameAfterHidingTheFill) {
    ScriptRef<UI_Gameplay_UnitStatusIcon> icon = Ready(2.0f, 1.0f);
    Enumerator drain = icon->CountDown();
    bool sawHalfSecond = false;
    // The time is checked before each step, so every step inside the loop falls before the two
    // seconds are up and must leave the fill visible.
    while (Since(icon) < 2.0f) {
        ASSERT_TRUE(drain->MoveNext());
        EXPECT_NEAR(icon->fillSprite->get_fillAmount(), 1.0f - Since(icon) / 2.0f, 1e-5f);
        if (!sawHalfSecond && Since(icon) >= 0.5f) {   // the first step at half a second, give or take a frame
            sawHalfSecond = true;
            // The first step at or after 0.5 s can be up to a frame late, and a frame drains
            // deltaTime / 2 of the fill: at 60 frames a second about 0.008 below 0.75.
            EXPECT_NEAR(icon->fillSprite->get_fillAmount(), 0.75f, OrvexEngine::Time::get_deltaTime() / 2.0f + 1e-4f);
        }
        EXPECT_TRUE(icon->fillSprite->get_enabled());
        scene.RunFrame();
    }
    EXPECT_TRUE(sawHalfSecond);
    ASSERT_TRUE(drain->MoveNext());   // the step at or after 2 s empties and hides the fill
    EXPECT_EQ(icon->fillSprite->get_fillAmount(), 0.0f);
    EXPECT_FALSE(icon->fillSprite->get_enabled());
    // Running empty does not free the icon; it stays taken until it is given back.
    EXPECT_TRUE(icon->IsBusy());
    scene.RunFrame();
    EXPECT_FALSE(drain->MoveNext());
    // A routine that has run to its end reports state -1.
    EXPECT_EQ(drain->GetState(), -1);
}

TEST_F(IconFillTest, ARefillByTimeFromHalfTakesOneAndAHalfSeconds) {
    ScriptRef<UI_Gameplay_UnitStatusIcon> icon = Ready(8.0f, 0.5f);
    Enumerator refill = icon->Refill();
    while (Since(icon) < 1.5f) {
        ASSERT_TRUE(refill->MoveNext());
        // The fill is the time passed over 1.5 s, counted from zero and not from the half that was
        // showing: at 0.75 s it reads 0.5.
        EXPECT_NEAR(icon->fillSprite->get_fillAmount(), Since(icon) / 1.5f, 1e-5f);
        EXPECT_TRUE(icon->IsBusy());
        scene.RunFrame();
    }
    // The first step at or after 1.5 s frees the icon and restores its idle look together; the
    // routine itself ends one step later.
    ASSERT_TRUE(refill->MoveNext());
    EXPECT_FALSE(icon->IsBusy());
    EXPECT_EQ(icon->fillSprite->get_fillAmount(), 1.0f);
    EXPECT_TRUE(icon->iconWidget->get_enabled());
    EXPECT_FALSE(icon->overlayWidget->get_enabled());
    scene.RunFrame();
    EXPECT_FALSE(refill->MoveNext());
}

// The eased refill runs at one over what is left of the time unit: twice as fast from half full,
// and from full it is ready after a single frame.
TEST_F(IconFillTest, AnEasedRefillRunsAtOneOverWhatIsLeftAndFlashesWhenReady) {
    // `fill` is the amount shown at the start and `readyBy` the seconds until the icon is ready:
    // 0.5 left to fill takes 0.5 s, nothing left takes none.
    struct Case { float fill; float readyBy; };
    for (const Case c : {Case{0.5f, 0.5f}, Case{1.0f, 0.0f}}) {
        ScriptRef<UI_Gameplay_UnitStatusIcon> icon = Ready(8.0f, c.fill);
        Enumerator ease = icon->EaseFill();
        float share = 0.0f;
        int steps = 0;
        while (ease->MoveNext()) {
            // From 0.5 the share grows by twice the frame time, so the fill is 0.5 plus the time
            // passed. From 1.0 this divides by zero and the share becomes infinite; zero times
            // that is not a number, and std::min then returns its first argument, 1. Swapping the
            // arguments of std::min would break the second case.
            share += OrvexEngine::Time::get_deltaTime() / (1.0f - c.fill);
            EXPECT_NEAR(icon->fillSprite->get_fillAmount(), std::min(1.0f, c.fill + (1.0f - c.fill) * share), 1e-4f) << c.fill;
            EXPECT_TRUE(icon->IsBusy()) << c.fill;
            ++steps;
            scene.RunFrame();
        }
        // Two frames of slack cover rounding in the summed frame times and the step in which the
        // routine ends.
        EXPECT_LE(Since(icon), c.readyBy + 2.0f * OrvexEngine::Time::get_deltaTime()) << c.fill;
        EXPECT_GE(Since(icon), c.readyBy) << c.fill;
        if (c.fill == 1.0f) { EXPECT_EQ(steps, 1); }
        EXPECT_FALSE(icon->IsBusy());
        EXPECT_FALSE(icon->fillSprite->get_enabled());
        EXPECT_TRUE(icon->iconWidget->get_enabled());
        // The flash is a colour tween on the icon's widget, so the component shows that it was
        // started.
        ASSERT_TRUE(icon->iconWidget->get_gameObject()->GetComponent<UIToolkit::TweenColor>()) << c.fill;
    }
}

}}  // namespace ::ORVEX_FILE_ID
