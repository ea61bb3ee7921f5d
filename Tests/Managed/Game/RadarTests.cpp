// The radar: where a blip goes for an enemy's place round the planet, the blips it makes and
// refuses, the two seconds a removed enemy's blip stays, and the tagged blips that animate while a
// unit holds their enemy.
#include <gtest/gtest.h>

#include "Managed/Game/BuildingPullModule.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/EnemyIndicatorManager.h"
#include "Managed/Game/UI_Gameplay_Radar.h"
#include "Managed/Game/UI_Gameplay_SpriteFrameSwitch.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/EnemyTags.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;
using OrvexTest::Logged;

// Builds a radar with its prefabs, display and view from plain scene objects, then plays the
// battle's part: the tests call the spawn and removal handlers themselves and run frames for the
// time in between.
class RadarTest : public testing::Test {
protected:
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    static ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
    }
    void SetUp() override {
        GameObject& plain = scene.Make("blipPrefab");
        ScriptRef<UIToolkit::UISprite> blip = Add<UIToolkit::UISprite>(plain);
        GameObject& tagged = scene.Make("taggedBlipPrefab");
        Add<UIToolkit::UISprite>(tagged);
        ScriptRef<UI_Gameplay_SpriteFrameSwitch> frames = Add<UI_Gameplay_SpriteFrameSwitch>(tagged);
        radar = Add<UI_Gameplay_Radar>(scene.Make("radar"));
        // The references are filled in before any frame runs, so the radar does not refresh
        // without a prefab, display or view.
        radar->blipPrefab = blip;
        radar->taggedBlipPrefab = frames;
        radar->display = Handle(scene.Make("display"))->get_transform();
        view = Handle(scene.Make("view"))->get_transform();
        radar->viewTransform = view;
    }
    ScriptRef<EnemyBehavior> Enemy(const char* name, Vector3 position) {
        ScriptRef<EnemyBehavior> enemy = Add<EnemyBehavior>(scene.Make(name));
        enemy->get_transform()->set_position(position);
        return enemy;
    }
    // Blips are filed under the marker prefix joined to the enemy's name, while trackedEnemies
    // goes by the bare name.
    static ScriptRef<ScriptString> Key(const char* name) {
        return System::String::Concat(EnemyIndicatorManager::get_markerPrefix(), ScriptString::FromUtf8(name));
    }
    // One frame a refresh: a frame's game time is capped.
    void RunSeconds(int seconds) {
        // 60 frames make one second of game time.
        for (int i = 0; i < seconds * 60; ++i) scene.RunFrame();
    }
    ScriptRef<UIToolkit::UIWidget> Blip(const char* name) {
        ScriptRef<UIToolkit::UIWidget> blip;
        // An unknown name leaves the reference empty, so a test can check for a blip's absence
        // with the same call.
        radar->blips->TryGetValue(Key(name), blip);
        return blip;
    }
    // The pool's reuse: the enemy spawned, removed, and a second later spawned again under its
    // name; the blip of its second life.
    ScriptRef<UIToolkit::UIWidget> SpawnAgainDuringTheWait(const ScriptRef<EnemyBehavior>& enemy) {
        radar->OnEnemySpawned(enemy);
        radar->OnEnemyRemoved(enemy);
        RunSeconds(1);
        radar->OnEnemySpawned(enemy);
        return Blip(ToUtf8(enemy->get_gameObject()->get_name()).c_str());
    }

    // Declared before the scene, so the tags are there before an object is made and go only after
    // the scene has gone.
    OrvexTest::EnemyTags tags;
    OrvexTest::BehaviourScene scene;
    ScriptRef<UI_Gameplay_Radar> radar;
    ScriptRef<OrvexEngine::Transform> view;
};

TEST_F(RadarTest, ABlipSitsAtTheScaledPlaceOfItsEnemyRoundTheOrigin) {
    // The radar shows places at a fifth of their size: an enemy at 10 on an axis has its blip at
    // 2, and the signs are kept.
    const struct { Vector3 enemy, blip; } cases[] = {
        {{10, 0, 0}, {2, 0, 0}}, {{0, -10, 0}, {0, -2, 0}}, {{-5, 5, 0}, {-1, 1, 0}}, {{0, 10, 0}, {0, 2, 0}}};
    ScriptRef<OrvexEngine::Transform> blip = Handle(scene.Make("blip"))->get_transform();
    for (const auto& c : cases) {
        ScriptRef<OrvexEngine::Transform> enemy = Handle(scene.Make("enemy"))->get_transform();
        enemy->set_position(c.enemy);
        radar->PlaceBlip(enemy, blip);
        OrvexTest::ExpectNear(blip->get_localPosition(), c.blip);
    }
}

TEST_F(RadarTest, ASpawnedEnemyGetsANamedBlipUnderTheDisplayThatFollowsItAsTheDisplayTurns) {
    ScriptRef<EnemyBehavior> enemy = Enemy("drifter", Vector3(10, 0, 0));
    radar->OnEnemySpawned(enemy);
    ScriptRef<UIToolkit::UIWidget> blip = Blip("drifter");
    ASSERT_TRUE(blip);
    EXPECT_EQ(blip->get_transform()->get_parent(), radar->display);
    EXPECT_EQ(ToUtf8(blip->get_gameObject()->get_name()), ToUtf8(Key("drifter")));
    // The place right after the spawn, before a refresh. UpdateRadar() then moves the blip to its
    // enemy's scaled place, 10 / 5 = 2 on x.
    OrvexTest::ExpectNear(blip->get_transform()->get_localPosition(), Vector3(0, 3, 0));
    view->set_eulerAngles(Vector3(0, 0, 30));
    radar->UpdateRadar();
    // The display turns against the view: 30 degrees become -30, read back as 330. The blip's
    // place is local to the display, so the turn does not alter it.
    EXPECT_NEAR(radar->display->get_localEulerAngles().z, 330.0f, 1e-3f);
    OrvexTest::ExpectNear(blip->get_transform()->get_localPosition(), Vector3(2, 0, 0));
}

TEST_F(RadarTest, ASecondSpawnOfATrackedNameLogsAnErrorAndAddsNothing) {
    ScriptRef<EnemyBehavior> enemy = Enemy("hatch", Vector3(0, 10, 0));
    radar->OnTaggedEnemySpawned(enemy);
    ASSERT_EQ(radar->taggedBlips->get_Count(), 1);
    OrvexTest::LogCapture log;
    radar->OnTaggedEnemySpawned(enemy);
    // The refusal holds across the two kinds: a name tracked with a tagged blip gets no plain one
    // either.
    radar->OnEnemySpawned(enemy);
    EXPECT_TRUE(Logged(log, "tracked already"));
    EXPECT_EQ(radar->taggedBlips->get_Count(), 1);
    // The one tagged blip stands in both tables, so each has a count of 1 while the display has a
    // single child.
    EXPECT_EQ(radar->blips->get_Count(), 1);
    EXPECT_EQ(radar->display->get_childCount(), 1);
}

TEST_F(RadarTest, ARemovedEnemysBlipFreezesForTwoSecondsWhileTheDisplayTurnsThenGoes) {
    ScriptRef<EnemyBehavior> enemy = Enemy("drifter", Vector3(10, 0, 0));
    radar->OnEnemySpawned(enemy);
    radar->UpdateRadar();
    ScriptRef<UIToolkit::UIWidget> blip = Blip("drifter");
    radar->OnEnemyRemoved(enemy);
    // Enemy and view both change during the wait, to tell the two apart: a blip still following
    // would go to (0, 2, 0), while the display must go on turning, to 360 - 90 = 270.
    enemy->get_transform()->set_position(Vector3(0, 10, 0));
    view->set_eulerAngles(Vector3(0, 0, 90));
    RunSeconds(1);
    OrvexTest::ExpectNear(blip->get_transform()->get_localPosition(), Vector3(2, 0, 0));
    EXPECT_NEAR(radar->display->get_localEulerAngles().z, 270.0f, 1e-3f);
    EXPECT_TRUE(Blip("drifter"));
    RunSeconds(1);
    // One frame beyond the two seconds, so that the check does not hang on the exact frame in
    // which the blip is removed.
    scene.RunFrame();
    EXPECT_FALSE(Blip("drifter"));
    EXPECT_EQ(radar->display->get_childCount(), 0);
}

// A script's destroying an enemy is no removal: its blip stood frozen for the rest of the battle.
TEST_F(RadarTest, AnEnemyDestroyedByAScriptLeavesItsBlipFrozenForTwoSecondsThenGoes) {
    ScriptRef<EnemyBehavior> enemy = Enemy("drifter", Vector3(10, 0, 0));
    radar->OnEnemySpawned(enemy);
    radar->UpdateRadar();
    ScriptRef<UIToolkit::UIWidget> blip = Blip("drifter");
    // Destroyed without a call to OnEnemyRemoved(), so the radar has to notice the loss in its own
    // refresh.
    OrvexEngine::Object::DestroyImmediate(enemy->get_gameObject());
    RunSeconds(1);
    EXPECT_EQ(Blip("drifter"), blip);
    OrvexTest::ExpectNear(blip->get_transform()->get_localPosition(), Vector3(2, 0, 0));
    // Tracking ends at once although the blip stays, which leaves the name free for a new spawn
    // during the wait.
    EXPECT_FALSE(radar->trackedEnemies->ContainsKey("drifter"_s));
    RunSeconds(1);
    scene.RunFrame();
    EXPECT_FALSE(Blip("drifter"));
    EXPECT_EQ(radar->display->get_childCount(), 0);
}

// The pool reuses an enemy under its name: spawned again while its old blip waits, it gets one
// fresh blip, which the pending removal leaves alone.
TEST_F(RadarTest, AnEnemySpawnedAgainDuringTheWaitKeepsOneFreshBlip) {
    ScriptRef<EnemyBehavior> enemy = Enemy("drifter", Vector3(10, 0, 0));
    ScriptRef<UIToolkit::UIWidget> fresh = SpawnAgainDuringTheWait(enemy);
    // The first removal lies three seconds back by now, so its two-second wait has run out. It
    // must not have taken the fresh blip, which is filed under the same key.
    RunSeconds(2);
    scene.RunFrame();
    EXPECT_EQ(Blip("drifter"), fresh);
    EXPECT_TRUE(fresh);
    // Just one child: the old blip was taken away and does not stand frozen beside the new one.
    EXPECT_EQ(radar->display->get_childCount(), 1);
    EXPECT_TRUE(radar->trackedEnemies->ContainsKey("drifter"_s));
}

// Removed again within the first wait, the pooled enemy's second blip still stays two seconds
// from its own removal.
TEST_F(RadarTest, AnEnemyRemovedAgainDuringTheWaitKeepsItsSecondBlipTwoSeconds) {
    ScriptRef<EnemyBehavior> enemy = Enemy("drifter", Vector3(10, 0, 0));
    ScriptRef<UIToolkit::UIWidget> second = SpawnAgainDuringTheWait(enemy);
    // Now two removals of the same name overlap, the first due two seconds after the start and
    // this one at three.
    radar->OnEnemyRemoved(enemy);
    RunSeconds(1);
    scene.RunFrame();
    // Two seconds after the first removal but only one after the second, so the blip must still be
    // there. Going by the name alone, the first wait would have ended it here.
    EXPECT_EQ(Blip("drifter"), second);
    EXPECT_TRUE(second);
    EXPECT_EQ(radar->display->get_childCount(), 1);
    RunSeconds(1);
    scene.RunFrame();
    EXPECT_FALSE(Blip("drifter"));
    EXPECT_EQ(radar->display->get_childCount(), 0);
}

TEST_F(RadarTest, AnEnemyThatLeftTheBattleLosesItsBlipAtOnceAndAnUnknownRemovalLogs) {
    ScriptRef<EnemyBehavior> enemy = Enemy("runner", Vector3(10, 0, 0));
    radar->OnEnemySpawned(enemy);
    // Set before the removal is reported, since the radar reads it there to choose between the
    // two-second wait and taking the blip away at once.
    enemy->escaped = true;
    radar->OnEnemyRemoved(enemy);
    EXPECT_FALSE(Blip("runner"));
    OrvexTest::LogCapture log;
    // A name without a blip is reported in the log and otherwise ignored.
    radar->RemoveBlip("nobody"_s);
    EXPECT_TRUE(Logged(log, "nobody"));
}

TEST_F(RadarTest, ATaggedBlipAnimatesWhileAUnitHoldsItsEnemyAndStopsWhenTheBuildingIsTaken) {
    ScriptRef<EnemyBehavior> enemy = Enemy("hatch", Vector3(0, 10, 0));
    radar->OnTaggedEnemySpawned(enemy);
    ScriptRef<UI_Gameplay_SpriteFrameSwitch> frames;
    ASSERT_TRUE(radar->taggedBlips->TryGetValue(Key("hatch"), frames));
    EXPECT_EQ(frames->get_framesPerSecond(), 0);
    // Moved off the first frame, so that the return to 0 when the pull starts can be seen.
    frames->set_FrameIndex(2);
    // The event carries the enemy's bare name, from which the radar has to find the blip filed
    // under the prefixed key.
    RaiseEvent(BuildingPullModule::PullStarted, ScriptRef<ScriptString>("hatch"_s));
    EXPECT_EQ(frames->get_framesPerSecond(), UI_Gameplay_Radar::kEngagedFrameRate);
    EXPECT_EQ(frames->get_FrameIndex(), 0);
    // Taking the building stops the animation by setting the rate back to 0, the rate the blip had
    // when it was made.
    RaiseEvent(BuildingPullModule::BuildingTaken, ScriptRef<ScriptString>("hatch"_s));
    EXPECT_EQ(frames->get_framesPerSecond(), 0);
    OrvexTest::LogCapture log;
    // A pull on an enemy without a tagged blip changes no blip and leaves a line with the name in
    // the log.
    RaiseEvent(BuildingPullModule::PullStarted, ScriptRef<ScriptString>("nobody"_s));
    EXPECT_TRUE(Logged(log, "engaged nobody"));
}

}}  // namespace ::ORVEX_FILE_ID
