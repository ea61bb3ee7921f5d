// The enemy edge indicators: the heading split that picks the edge, the plain and alert widgets'
// colours, and the manager that keeps two pooled indicators per enemy and places one each frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Game/DeliveryStep.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/EnemyIndicatorManager.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/UI_Gameplay_EnemyIndicatorAlert.h"
#include "Managed/Game/UI_Gameplay_EnemyIndicatorBasic.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Managed/UIToolkit/TweenColor.h"
#include "Managed/UIToolkit/TweenScale.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/EnemyTags.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// Keeps the names that the indicators report as hidden enemies noticed.
class NoticeListener final : public ScriptObject {
    // The script-side subscriber for the manager's notice event. The event takes a script delegate
    // bound to an object and a method name, so a plain lambda would not do here.
    ORVEX_SCRIPT_CLASS(NoticeListener);
public:
    // Static, so a test can read it without keeping the listener, which it hands straight to the
    // delegate. It outlives each test, so a test has to clear it before it starts listening.
    static inline std::vector<std::string> heard;
    void OnNoticed(const ScriptRef<ScriptString>& name) { heard.push_back(ToUtf8(name)); }
};

}  // namespace OrvexTest

// BindDelegate finds the handler by the text "OnNoticed", so the method has to be registered under
// that name; renaming one without the other breaks the binding at run time, not at compile time.
ORVEX_REGISTER(OrvexTest::NoticeListener, OrvexTest::kTestScriptsImage, "", "NoticeListener") {
    c.method(ORVEX_METHOD(Public, OnNoticed), {"name"});
}

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Color;
using OrvexEngine::Vector3;
using OrvexTest::Logged;

// Compares channel by channel with float tolerance, because tinted colours come out of a lerp, and
// so that a failure tells which channel is off.
void ExpectColor(Color actual, Color expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

// The two ends differ only in red and blue, so a tint at proximity t reads directly as (t, 0, 1 -
// t, 1): a proximity of 0.2 must give (0.2, 0, 0.8, 1).
const Color kFar(0.0f, 0.0f, 1.0f, 1.0f);
const Color kNear(1.0f, 0.0f, 0.0f, 1.0f);

TEST(EnemyHeadingDelta, SplitsTheEnemyHeadingIntoASideAndAnAngularDistance) {
    // The split takes the short way round and signs it by side. From 10 to 300 the raw difference
    // is 290, so the way across zero wins: side -1, 70 degrees. Swapping the two headings gives
    // side 1 with the same 70. At exactly 180 apart the order counts: 10 to 190 is expected as
    // side 0 and delta 0, 190 to 10 as side -1 and delta 180.
    const struct { float player, enemy, side, delta; } cases[] = {
        {10, 300, -1, 70}, {300, 10, 1, 70}, {10, 190, 0, 0}, {190, 10, -1, 180}, {50, 50, 0, 0}, {0, 90, 1, 90}, {90, 0, -1, 90}};
    for (const auto& c : cases) {
        const EnemyIndicatorManager::HeadingSplit split = EnemyIndicatorManager::HeadingDelta(c.player, c.enemy);
        // The sides are exact values (-1, 0 or 1), so they are compared exactly; the angles get
        // float tolerance.
        EXPECT_EQ(split.side, c.side) << c.player << " " << c.enemy;
        EXPECT_FLOAT_EQ(split.delta, c.delta) << c.player << " " << c.enemy;
    }
}

// Builds plain and alert indicators by hand in a test scene, wired as the manager's prefabs would
// be, so that the widgets can be tested without a manager or a pool. The manager's fixture derives
// from it and uses the same two builders for its prefabs.
class EnemyIndicatorTest : public testing::Test {
protected:
    // Adds the component through the native object by its script class, then returns the managed
    // instance, typed, since the tests read and set script fields on it.
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    // Wraps a native object in its managed handle, for calls such as SetActive and get_transform
    // that belong to the script side.
    static ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
    }
    ScriptRef<UI_Gameplay_EnemyIndicatorBasic> Basic(const char* name) {
        GameObject& object = scene.Make(name);
        // The sprite goes on before the indicator, on the same object. The indicator's widget
        // field is not assigned here; the plain test asserts that it is set once Init has run.
        Add<UIToolkit::UISprite>(object);
        ScriptRef<UI_Gameplay_EnemyIndicatorBasic> indicator = Add<UI_Gameplay_EnemyIndicatorBasic>(object);
        indicator->farColor = kFar;
        indicator->nearColor = kNear;
        return indicator;
    }
    // The three widgets as children, set before the indicator wakes, as a prefab has them.
    ScriptRef<UI_Gameplay_EnemyIndicatorAlert> Alert(const char* name) {
        // Made inactive, so that adding the indicator does not wake it while its widget fields are
        // still empty.
        GameObject& object = scene.Make(name, false);
        ScriptRef<UIToolkit::UISprite> body = Add<UIToolkit::UISprite>(scene.MakeChild("body", object));
        ScriptRef<UIToolkit::UISprite> glow = Add<UIToolkit::UISprite>(scene.MakeChild("glow", object));
        ScriptRef<UIToolkit::UISprite> arrow = Add<UIToolkit::UISprite>(scene.MakeChild("arrow", object));
        // An uneven scale lets a test tell a mirrored arrow from an untouched one and see that
        // only x changes: (2, 3, 1) against (-2, 3, 1).
        arrow->get_transform()->set_localScale(Vector3(2, 3, 1));
        ScriptRef<UI_Gameplay_EnemyIndicatorAlert> indicator = Add<UI_Gameplay_EnemyIndicatorAlert>(object);
        indicator->bodyWidget = body;
        indicator->glowWidget = glow;
        indicator->arrowWidget = arrow;
        // The pulsing object is the body's own, so after an alert the body carries both a colour
        // tween and the scale tween.
        indicator->pulseObject = body->get_gameObject();
        indicator->farColor = kFar;
        indicator->nearColor = kNear;
        // The indicator wakes here, with its widgets and colours in place. Setting any of them
        // after this line would be too late for whatever it reads on waking.
        Handle(object)->SetActive(true);
        return indicator;
    }

    // Declared before the scene, so it is constructed first and destroyed last: the scene's
    // objects never outlive it.
    OrvexTest::EnemyTags tags;
    OrvexTest::BehaviourScene scene;
};

TEST_F(EnemyIndicatorTest, ThePlainIndicatorTintsItsWidgetByProximityClampedToTheNearColour) {
    ScriptRef<UI_Gameplay_EnemyIndicatorBasic> indicator = Basic("plain");
    // Starts off centre so that Init's reset of the local position to zero shows; an object left
    // at the origin would pass without it.
    indicator->get_transform()->set_localPosition(Vector3(4, 5, 6));
    indicator->Init(UI_Gameplay_EnemyIndicator::kBasicKind);
    ASSERT_TRUE(indicator->widget);
    OrvexTest::ExpectNear(indicator->get_transform()->get_localPosition(), Vector3::get_zero());
    // Above 1 the proximity counts as 1. Unclamped, 1.2 would carry the tint past the near colour
    // to (1.2, 0, -0.2, 1).
    indicator->SetProximity(1.2f);
    ExpectColor(indicator->widget->get_color(), kNear);
    indicator->SetProximity(0.2f);
    ExpectColor(indicator->widget->get_color(), Color(0.2f, 0.0f, 0.8f, 1.0f));
    // Hiding must switch the object off and record it in the visible flag; the manager tests read
    // the flag alone.
    indicator->SetVisible(false);
    EXPECT_FALSE(indicator->get_gameObject()->get_activeSelf());
    EXPECT_FALSE(indicator->visible);
}

TEST_F(EnemyIndicatorTest, AMirroredAlertArrowIsNegatedOnceHoweverOftenItIsSetUp) {
    ScriptRef<UI_Gameplay_EnemyIndicatorAlert> indicator = Alert("alert");
    for (int i = 0; i < 3; ++i) indicator->Setup(UI_Gameplay_EnemyIndicator::kAlertKind, true);
    // Mirroring turns the sign of x and leaves y and z as the arrow was built.
    OrvexTest::ExpectNear(indicator->arrowWidget->get_transform()->get_localScale(), Vector3(-2, 3, 1));
    EXPECT_EQ(indicator->kind, UI_Gameplay_EnemyIndicator::kAlertKind);
    // A set-up leaves the glow and the arrow switched off; they appear only with Alert.
    EXPECT_FALSE(indicator->glowWidget->get_enabled());
    EXPECT_FALSE(indicator->arrowWidget->get_enabled());
}

TEST_F(EnemyIndicatorTest, AnAlertPulsesToAndFroAndProximityLeavesItsColoursAlone) {
    ScriptRef<UI_Gameplay_EnemyIndicatorAlert> indicator = Alert("alert");
    indicator->Setup(UI_Gameplay_EnemyIndicator::kAlertKind, false);
    // Before the alert, proximity still tints the body. The same call is made again after the
    // alert, where it must change nothing.
    indicator->SetProximity(1.0f);
    ExpectColor(indicator->bodyWidget->get_color(), kNear);
    indicator->Alert();
    EXPECT_TRUE(indicator->alerted);
    EXPECT_TRUE(indicator->glowWidget->get_enabled());
    EXPECT_TRUE(indicator->arrowWidget->get_enabled());
    // An alert starts the arrow from the far colour, and its tween then runs to yellow and back.
    ExpectColor(indicator->arrowWidget->get_color(), kFar);
    for (const ScriptRef<UIToolkit::UIWidget>& widget : {indicator->bodyWidget, indicator->glowWidget, indicator->arrowWidget}) {
        // The fixture adds no tweens, so finding one on each of the three widgets shows that the
        // alert put it there.
        ScriptRef<UIToolkit::TweenColor> tween = widget->get_gameObject()->GetComponent<UIToolkit::TweenColor>();
        ASSERT_TRUE(tween);
        EXPECT_EQ(tween->loopStyle, UIToolkit::UITweener::LoopStyle::PingPong);
        ExpectColor(tween->to, Color::get_yellow());
    }
    ScriptRef<UIToolkit::TweenScale> pulse = indicator->pulseObject->GetComponent<UIToolkit::TweenScale>();
    ASSERT_TRUE(pulse);
    EXPECT_EQ(pulse->loopStyle, UIToolkit::UITweener::LoopStyle::PingPong);
    EXPECT_EQ(pulse->duration, 0.3f);
    // Full proximity would turn the glow red if it still tinted. It stays at the far colour
    // because an alerted indicator leaves its colours to the tweens.
    indicator->SetProximity(1.0f);
    ExpectColor(indicator->glowWidget->get_color(), kFar);
}

// The pool hands indicators back for any enemy on either edge: a set-up leaves nothing of the
// indicator's last use, neither its mirrored arrow nor its alert's pulse.
TEST_F(EnemyIndicatorTest, ASetUpAfterAMirroredAlertedUseRestoresTheArrowAndStopsThePulse) {
    ScriptRef<UI_Gameplay_EnemyIndicatorAlert> indicator = Alert("alert");
    // Two different scales, so that a running pulse visibly moves the body's object away from (1,
    // 1, 1) and a reset to the start can be told from a pulse merely halted midway.
    indicator->pulseFromScale = Vector3(1, 1, 1);
    indicator->pulseToScale = Vector3(2, 2, 1);
    indicator->Setup(UI_Gameplay_EnemyIndicator::kAlertKind, true);
    indicator->Alert();
    // Lets the tweens run for a while, so that colours and scale are off their starting values
    // when the indicator is set up again.
    for (int i = 0; i < 10; ++i) scene.RunFrame();

    // The same indicator taken for the other edge: x has to come back from -2 to 2, and the pulse
    // object to its starting scale, straight away and without a frame being run.
    indicator->Setup(UI_Gameplay_EnemyIndicator::kAlertKind, false);
    OrvexTest::ExpectNear(indicator->arrowWidget->get_transform()->get_localScale(), Vector3(2, 3, 1));
    OrvexTest::ExpectNear(indicator->pulseObject->get_transform()->get_localScale(), Vector3(1, 1, 1));
    indicator->SetProximity(1.0f);
    // A tween still running would move the scale or overwrite the near tint during these frames,
    // so the checks come after them and not right after the set-up.
    for (int i = 0; i < 10; ++i) scene.RunFrame();
    OrvexTest::ExpectNear(indicator->pulseObject->get_transform()->get_localScale(), Vector3(1, 1, 1));
    for (const ScriptRef<UIToolkit::UIWidget>& widget : {indicator->bodyWidget, indicator->glowWidget, indicator->arrowWidget})
        ExpectColor(widget->get_color(), kNear);

    // A later alert pulses again.
    indicator->Alert();
    // The tweens of the first alert may still be on the objects, so their presence proves nothing;
    // it is the enabled flag that shows the second alert started them again.
    EXPECT_TRUE(indicator->bodyWidget->get_gameObject()->GetComponent<UIToolkit::TweenColor>()->get_enabled());
    EXPECT_TRUE(indicator->pulseObject->GetComponent<UIToolkit::TweenScale>()->get_enabled());
}

// Adds a pool, a player heading, the two edge containers and a manager wired to them. The tests
// call PlaceIndicators themselves, so each one decides when a placing pass happens, and then read
// the manager's fields and its two dictionaries.
class EnemyIndicatorManagerTest : public EnemyIndicatorTest {
protected:
    void SetUp() override {
        // The screen manager is shared by the whole process, so it is created only if no earlier
        // test did so. The size is set each time, because the vertical placing is worked out from
        // the height of 480.
        if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
        GetScreenManager().SetScreenSize(320, 480);
        // The manager is not handed the pool. The pool's object is named from the shared constant
        // plus "Pool", and the handle is kept to ask later whether an indicator is still spawned.
        pool = Add<Plugins::SpawnPool>(scene.Make((std::string(Names::kHudIndicatorPool) + "Pool").c_str()));
        ScriptRef<UI_Gameplay_EnemyIndicatorBasic> basic = Basic("basicPrefab");
        GameObject& heading = scene.Make("player");
        manager = Add<EnemyIndicatorManager>(scene.Make("indicators"));
        manager->basicPrefab = basic;
        manager->alertPrefab = Alert("alertPrefab");
        manager->leftContainer = Handle(scene.Make("left"))->get_transform();
        manager->rightContainer = Handle(scene.Make("right"))->get_transform();
        // The player is only a transform: the manager takes the heading from its z angle, which
        // the tests set directly.
        manager->headingSource = Handle(heading)->get_transform();
    }
    ScriptRef<EnemyBehavior> Enemy(const char* name, float heading, float radius) {
        ScriptRef<EnemyBehavior> enemy = Add<EnemyBehavior>(scene.Make(name));
        // The heading becomes a rotation about z, the same axis on which the player's heading is
        // set, so the two angles can be compared. The radius is the enemy's altitude: 10 counts as
        // low, 500 as above the threshold.
        enemy->orientation = OrvexEngine::Quaternion::Euler(0, 0, heading);
        enemy->radius = radius;
        return enemy;
    }
    ScriptRef<UI_Gameplay_EnemyIndicator> Left(const char* name) { return Indicator(manager->leftIndicators, name); }
    ScriptRef<UI_Gameplay_EnemyIndicator> Right(const char* name) { return Indicator(manager->rightIndicators, name); }
    // Both dictionaries are keyed by the marker prefix plus the enemy's name. For a name they do
    // not hold the result stays empty, which is how the tests check that an enemy has been
    // forgotten.
    static ScriptRef<UI_Gameplay_EnemyIndicator> Indicator(const ScriptRef<EnemyIndicatorManager::Indicators>& side, const char* name) {
        ScriptRef<UI_Gameplay_EnemyIndicator> indicator;
        side->TryGetValue(System::String::Concat(EnemyIndicatorManager::get_markerPrefix(), ScriptString::FromUtf8(name)), indicator);
        return indicator;
    }

    ScriptRef<Plugins::SpawnPool> pool;
    ScriptRef<EnemyIndicatorManager> manager;
};

TEST_F(EnemyIndicatorManagerTest, AnEnemyBehindThePlayerShowsOnTheLeftEdgeAtItsAngle) {
    // Player 10, enemy 300: the first case of the heading table, now through the whole manager.
    // Side -1 chooses the left indicator and the right one is hidden.
    manager->headingSource->set_eulerAngles(Vector3(0, 0, 10));
    ScriptRef<EnemyBehavior> enemy = Enemy("behind", 300, 10);
    manager->OnEnemySpawned(enemy);
    ScriptRef<UI_Gameplay_EnemyIndicator> left = Left("behind"), right = Right("behind");
    ASSERT_TRUE(left && right);
    EXPECT_EQ(ToUtf8(left->get_gameObject()->get_name()), std::string(Names::kEnemyMarkerPrefix) + "behind");
    manager->PlaceIndicators();
    EXPECT_EQ(manager->side, -1.0f);
    // The headings pass through quaternions and back to degrees, hence the wider tolerance.
    EXPECT_NEAR(manager->angleDelta, 70.0f, 1e-3f);
    EXPECT_TRUE(left->visible);
    EXPECT_FALSE(right->visible);
    EXPECT_EQ(manager->currentIndicator, left);
    // Taken from the measured angle and not from 70, so that rounding in the angle does not upset
    // the stricter checks below.
    const float fraction = manager->angleDelta / 180.0f;
    EXPECT_FLOAT_EQ(manager->topY, 480.0f * 0.8f);
    EXPECT_FLOAT_EQ(manager->bottomY, 480.0f * 0.08f);
    // With a height of 480 the top is 384 and the bottom 38.4. The fraction is 70 / 180, about
    // 0.389, so the target is 384 - 149.3 + 38.4, about 273.1; a larger angle puts the indicator
    // lower.
    EXPECT_FLOAT_EQ(manager->targetY, manager->topY - fraction * manager->topY + manager->bottomY);
    // The tint is 1 - 0.389 + 0.2, about 0.811 of the way to the near colour. The added 0.2 takes
    // it past 1 below 36 degrees, where the clamp holds it at the near colour.
    ExpectColor(script_cast<UI_Gameplay_EnemyIndicatorBasic>(left)->widget->get_color(), Color::Lerp(kFar, kNear, 1.0f - fraction + 0.2f));
}

TEST_F(EnemyIndicatorManagerTest, AnEnemyAboveTheAltitudeThresholdOrDeadHasBothIndicatorsHidden) {
    // All three enemies stand at heading 10, 70 degrees to the right of the player, so altitude
    // and the dead flag are the only things that can hide one.
    manager->headingSource->set_eulerAngles(Vector3(0, 0, 300));
    ScriptRef<EnemyBehavior> high = Enemy("high", 10, 500);
    ScriptRef<EnemyBehavior> dead = Enemy("dead", 10, 10);
    dead->dead = true;
    ScriptRef<EnemyBehavior> ahead = Enemy("ahead", 10, 10);
    for (const auto& enemy : {high, dead, ahead}) manager->OnEnemySpawned(enemy);
    manager->PlaceIndicators();
    for (const char* name : {"high", "dead"}) {
        EXPECT_FALSE(Left(name)->visible) << name;
        EXPECT_FALSE(Right(name)->visible) << name;
    }
    // The control: an enemy low and alive at the same heading does show, on the right edge.
    EXPECT_FALSE(Left("ahead")->visible);
    EXPECT_TRUE(Right("ahead")->visible);
}

// A script's destroying an enemy is no removal: its indicator stood on the edge where it was last
// placed for the rest of the battle.
TEST_F(EnemyIndicatorManagerTest, AnEnemyDestroyedByAScriptHasItsIndicatorsPutAway) {
    manager->headingSource->set_eulerAngles(Vector3(0, 0, 10));
    ScriptRef<EnemyBehavior> destroyed = Enemy("destroyed", 300, 10);
    ScriptRef<EnemyBehavior> kept = Enemy("kept", 300, 10);
    for (const auto& enemy : {destroyed, kept}) manager->OnEnemySpawned(enemy);
    manager->PlaceIndicators();
    // Fetched while the enemy is still tracked; afterwards the lookup by name finds nothing, and
    // the hidden flag could not be read.
    ScriptRef<UI_Gameplay_EnemyIndicator> left = Left("destroyed");
    ASSERT_TRUE(left && left->visible);
    // No frame is run between this and the next pass, so the pass itself has to meet a tracked
    // enemy that is already gone.
    OrvexEngine::Object::DestroyImmediate(destroyed->get_gameObject());
    manager->PlaceIndicators();
    EXPECT_FALSE(left->visible);
    EXPECT_FALSE(Left("destroyed"));
    EXPECT_FALSE(Right("destroyed"));
    EXPECT_FALSE(manager->trackedEnemies->ContainsKey("destroyed"_s));
    // The second enemy shares the heading and must keep its indicator: the clean-up takes out one
    // enemy and leaves the rest of the pass working.
    EXPECT_TRUE(Left("kept")->visible);
}

// The notice flag is the new kind's intro flag: the indicators take it only when a notice is
// listened for, so that without a listener the enemy's intro cue still introduces its kind; a
// listened notice is raised once, and only for a hidden enemy.
TEST_F(EnemyIndicatorManagerTest, AHiddenEnemyIsNoticedOnceAndOnlyWhileANoticeIsListenedFor) {
    ScriptRef<EnemyBehavior> hidden = Enemy("hidden", 10, 10);
    ScriptRef<EnemyBehavior> shown = Enemy("shown", 20, 10);
    // The frozen flag is what makes this enemy a hidden one; in altitude the two are alike.
    hidden->frozen = true;
    for (const auto& enemy : {hidden, shown}) {
        manager->OnEnemySpawned(enemy);
        // Set after the spawn, so that only the placing passes can account for what becomes of the
        // flag.
        enemy->introPending = true;
    }
    manager->PlaceIndicators();
    EXPECT_TRUE(hidden->introPending);
    EXPECT_TRUE(shown->introPending);

    OrvexTest::NoticeListener::heard.clear();
    // Kept in a variable so that the same delegate is taken off again. The event is static, and a
    // handler left on it would go on hearing later tests.
    auto handler = BindDelegate<System::Action<ScriptRef<ScriptString>>>(New<OrvexTest::NoticeListener>(), "OnNoticed");
    EnemyIndicatorManager::add_HiddenEnemyNoticed(handler);
    // Two passes but one line heard: the first pass clears the pending flag, so the second has
    // nothing left to announce.
    manager->PlaceIndicators();
    manager->PlaceIndicators();
    EnemyIndicatorManager::remove_HiddenEnemyNoticed(handler);
    EXPECT_EQ(OrvexTest::NoticeListener::heard, std::vector<std::string>{"hidden"});
    EXPECT_FALSE(hidden->introPending);
    // The shown enemy's flag is taken as well, though its name was never reported: clearing the
    // flag and raising the notice are separate steps.
    EXPECT_FALSE(shown->introPending);
}

TEST_F(EnemyIndicatorManagerTest, ADuplicateSpawnIsIgnoredAndATaggedEnemyRemovedTwiceIsForgottenOnceSilently) {
    ScriptRef<EnemyBehavior> plain = Enemy("plain", 0, 10);
    manager->OnEnemySpawned(plain);
    ScriptRef<UI_Gameplay_EnemyIndicator> first = Left("plain");
    {
        // Captured in a scope of its own, so that this expected warning cannot be found by the
        // check for silence at the end of the test.
        OrvexTest::LogCapture log;
        manager->OnEnemySpawned(plain);
        EXPECT_TRUE(Logged(log, "tracked already"));
    }
    // The second spawn must keep the existing indicator, not replace it with another from the
    // pool.
    EXPECT_EQ(Left("plain"), first);

    ScriptRef<EnemyBehavior> tagged = Enemy("tagged", 0, 10);
    manager->OnTaggedEnemySpawned(tagged);
    ScriptRef<UI_Gameplay_EnemyIndicator> left = Left("tagged");
    ASSERT_TRUE(left);
    EXPECT_TRUE(left->GetComponent<UI_Gameplay_EnemyIndicatorAlert>());
    EXPECT_EQ(left->kind, UI_Gameplay_EnemyIndicator::kAlertKind);
    // Raised through the static event and not by calling the manager, so it also shows that the
    // manager is subscribed and matches the event's text to the enemy's name.
    RaiseEvent(DeliveryStep::DeliveryStarted, ScriptRef<ScriptString>("tagged"_s));
    EXPECT_TRUE(script_cast<UI_Gameplay_EnemyIndicatorAlert>(left)->alerted);

    OrvexTest::LogCapture log;
    // Raised on the enemy itself: the manager must have attached to this instance when it spawned,
    // and must now drop its entries and give the indicator back to the pool.
    RaiseEvent(tagged->Removed, tagged);
    EXPECT_FALSE(Left("tagged"));
    EXPECT_FALSE(pool->IsSpawned(left->get_transform()));
    // The names are gone already, so the second removal returns false and logs nothing; being
    // forgotten twice is an ordinary case, not an error.
    EXPECT_FALSE(manager->RemoveIndicators("tagged"_s));
    EXPECT_FALSE(Logged(log, "Enemy indicators"));
}

TEST_F(EnemyIndicatorManagerTest, AnAlertForAPlainIndicatorOrAnUnknownNameOnlyWarns) {
    manager->OnEnemySpawned(Enemy("plain", 0, 10));
    OrvexTest::LogCapture log;
    // Takes the enemy's own name, without the marker prefix. A plain indicator is tracked but is
    // of the wrong kind, while the second name is not tracked at all; each gets its own warning.
    manager->OnEnemyAlert("plain"_s);
    EXPECT_TRUE(Logged(log, "cannot alert"));
    manager->OnEnemyAlert("nobody"_s);
    EXPECT_TRUE(Logged(log, "nobody"));
}

}}  // namespace ::ORVEX_FILE_ID
