// The small scene behaviours: the clip sequence of a paused screen, the atlas and font chosen by
// the screen's width, the pressed-look toggle, the once-a-run overlay and the once-a-run fade.
#include <gtest/gtest.h>

#include <vector>

#include "Managed/Game/AnimationSequencePlayer.h"
#include "Managed/Game/FadeFlash.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/OneShotOverlay.h"
#include "Managed/Game/ResolutionAssetSelector.h"
#include "Managed/Game/SceneMarker.h"
#include "Managed/Game/TouchRevealToggle.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/WrapMode.h"
#include "Managed/UIToolkit/ActiveAnimation.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/CallCounter.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/InputManagerFixture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Object;

// Adds the script class of T to a native object and returns the managed side of the new behaviour,
// so tests can reach its fields directly.
template <class T> ScriptRef<T> AddTo(OrvexTest::BehaviourScene& scene, GameObject& gameObject) {
    return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
}
// Gives the managed handle of a native object. Tests hold on to this handle because it can still
// be passed to Alive after the object is destroyed, when the native reference is no longer valid.
ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
}
void RunFrames(OrvexTest::BehaviourScene& scene, int count) {
    for (int i = 0; i < count; ++i) scene.RunFrame();
}
// Asks the engine's own conversion to bool, not whether the reference is null: a handle kept by a
// test stays set after its object is destroyed, and the conversion then answers false.
bool Alive(const ScriptRef<OrvexEngine::GameObject>& object) {
    return Object::op_Implicit(ScriptRef<Object>::FromObject(object.Object()));
}

// Two half-second clips on one animation; the game is paused unless a test resumes it.
class SequenceTest : public testing::Test {
protected:
    // The player is left out here, so a test can still change the time scale, a wrap mode or
    // automatic play before the player's first frame acts on them.
    void SetUp() override {
        native = &scene.Make("paused screen");
        holder = Handle(*native);
        animation = holder->AddComponent<OrvexEngine::Animation>();
        animation->set_playAutomatically(true);
        for (const char* name : {"first", "second"}) {
            ScriptRef<OrvexEngine::AnimationClip> clip = New<OrvexEngine::AnimationClip>();
            // The curve ends at 0.5 seconds, which sets the clip's length; the waits in the tests
            // below are worked out from it.
            clip->SetCurve(""_s, OrvexEngine::TypeOfClass<OrvexEngine::Transform>(), "localPosition.x"_s,
                           OrvexEngine::AnimationCurve::StraightLine(0, 0, 0.5f, 1.0f));
            clip->set_name(ScriptString::FromUtf8(name));
            animation->AddClip(clip, ScriptString::FromUtf8(name));
            clips.push_back(clip);
        }
        OrvexEngine::Time::set_timeScale(0.0f);
    }
    void TearDown() override {
        // The time scale is global, so without this later tests would run with the game paused.
        OrvexEngine::Time::set_timeScale(1.0f);
        for (auto& clip : clips) Object::DestroyImmediate(clip);
    }
    // Adds the player and runs one frame. With the game paused and automatic play on, the first
    // clip is already playing on return and nextClip is 1.
    ScriptRef<AnimationSequencePlayer> AddPlayer() {
        ScriptRef<AnimationSequencePlayer> player = ScriptRef<AnimationSequencePlayer>::FromObject(
            scene.Add(*native, AnimationSequencePlayer::StaticClass()).GetInstance());
        scene.RunFrame();
        return player;
    }
    // Counts 60 frames to a second and drops any fraction: 0.75 seconds gives 45 frames.
    void RunSeconds(float seconds) { RunFrames(scene, int(seconds * 60.0f)); }

    OrvexTest::BehaviourScene scene;
    GameObject* native = nullptr;
    ScriptRef<OrvexEngine::GameObject> holder;
    ScriptRef<OrvexEngine::Animation> animation;
    std::vector<ScriptRef<OrvexEngine::AnimationClip>> clips;
};

TEST_F(SequenceTest, NothingPlaysWhileTheGameRuns) {
    // Undoes the pause from SetUp before the player is added, so it creates no driver and gathers
    // no clips.
    OrvexEngine::Time::set_timeScale(1.0f);
    ScriptRef<AnimationSequencePlayer> player = AddPlayer();
    EXPECT_FALSE(player->driver);
    EXPECT_FALSE(player->clips);
}

TEST_F(SequenceTest, ThePausedScreenPlaysItsClipsInTurnOnRealTime) {
    ScriptRef<AnimationSequencePlayer> player = AddPlayer();
    ASSERT_TRUE(player->driver);
    EXPECT_EQ(player->nextClip, 1);
    EXPECT_TRUE(animation->IsPlaying("first"_s));
    // The first clip ends at 0.5 seconds, so at 0.75 the second is about half done. nextClip is
    // then 2, one past the last index.
    RunSeconds(0.75f);
    EXPECT_EQ(player->nextClip, 2);
    EXPECT_TRUE(animation->IsPlaying("second"_s));
    RunSeconds(1.0f);
    EXPECT_FALSE(player->driver->get_isPlaying());   // the last clip ended and nothing follows
}

TEST_F(SequenceTest, ALoopingClipHoldsTheSequenceOnItselfAndDisablingStopsIt) {
    animation->get_Item("second"_s)->set_wrapMode(OrvexEngine::WrapMode::Loop);
    ScriptRef<AnimationSequencePlayer> player = AddPlayer();
    // The second clip starts at about 0.5 seconds and has come round three times by 2.2, yet
    // nextClip stays on its own index, 1, where a clip that ends would have left 2.
    RunSeconds(2.2f);
    EXPECT_EQ(player->nextClip, 1);
    EXPECT_TRUE(player->driver->get_isPlaying());
    EXPECT_TRUE(animation->IsPlaying("second"_s));
    // Disabling drops the driver and also moves nextClip past the looping clip, from 1 to 2.
    player->set_enabled(false);
    EXPECT_FALSE(player->driver);
    EXPECT_EQ(player->nextClip, 2);
}

TEST_F(SequenceTest, AnAnimationThatDoesNotPlayByItselfIsLeftAlone) {
    // The capture has to exist before AddPlayer, because the message is logged during that call.
    OrvexTest::LogCapture log;
    animation->set_playAutomatically(false);
    ScriptRef<AnimationSequencePlayer> player = AddPlayer();
    EXPECT_FALSE(player->driver);
    EXPECT_TRUE(OrvexTest::Logged(log, "does not play automatically"));
}

// A width equal to a limit belongs to the larger size.
TEST(ResolutionAssetSelector, AWidthAtALimitTakesTheLargerSizeAndAMissingResourceChangesNothing) {
    OrvexTest::BehaviourScene scene;
    // The screen manager is global and may already exist, so one is made only if needed. Its size
    // is kept here and put back at the end for later tests.
    if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
    const float width = float(GetScreenManager().GetWidth());
    const float height = float(GetScreenManager().GetHeight());
    // Each limit is tried from both sides: 959 and 960, then 2047 and 2048. The height stays at
    // 640, so the width alone makes the difference.
    const struct { int32_t width; const char* chosen; } cases[] = {
        {959, "small-screen"}, {960, "medium-screen"}, {2047, "medium-screen"}, {2048, "large-screen"},
    };
    for (const auto& c : cases) {
        GetScreenManager().SetScreenSize(float(c.width), 640.0f);
        // Made inactive so that the fields can be filled in before the selector starts; SetActive
        // below then lets it run with them.
        GameObject& object = scene.Make("selector", false);
        ScriptRef<ResolutionAssetSelector> selector = AddTo<ResolutionAssetSelector>(scene, object);
        selector->skipInEditor = false;
        // No resource is found under this name, so the choice shows only in the log and
        // loadedAtlas stays empty.
        selector->largeAtlasName = selector->mediumAtlasName = selector->smallAtlasName = "NoAtlas"_s;
        OrvexTest::LogCapture log;
        Handle(object)->SetActive(true);
        scene.RunFrame();
        EXPECT_TRUE(OrvexTest::Logged(log, c.chosen)) << c.width;
        EXPECT_TRUE(OrvexTest::Logged(log, "nothing to load at")) << c.width;
        EXPECT_FALSE(selector->loadedAtlas);
        Object::DestroyImmediate(Handle(object));
    }
    GetScreenManager().SetScreenSize(width, height);
}

// The looks below the toggle, found by their names, with the pressed one showing.
class RevealToggleTest : public OrvexTest::InputManagerFixture {
protected:
    void SetUp() override {
        InputManagerFixture::SetUp();
        // A static flag keeps its value between tests, so it is set here and not assumed.
        TouchRevealToggle::togglesEnabled = true;
        // The button stays inactive until both looks and the toggle are in place, since the toggle
        // searches for its looks by name.
        GameObject& button = scene.Make("button", false);
        GameObject& looks = scene.MakeChild(Names::kToggleParentName, button);
        normal = Handle(scene.MakeChild(Names::kToggleNormalName, looks));
        pressed = Handle(scene.MakeChild(Names::kTogglePressedName, looks));
        // Starts from the reverse of what the tests expect, with the pressed look showing, so the
        // toggle has to change both looks to pass.
        normal->SetActive(false);
        toggle = AddTo<TouchRevealToggle>(scene, button);
        Handle(button)->SetActive(true);
    }
    void TearDown() override {
        // Lets go of the button even if a test ends while it is held, before the base fixture is
        // taken down.
        m_Input->SetKeyState(323, false);
        InputManagerFixture::TearDown();
    }

    OrvexTest::BehaviourScene scene;
    ScriptRef<OrvexEngine::GameObject> normal;
    ScriptRef<OrvexEngine::GameObject> pressed;
    ScriptRef<TouchRevealToggle> toggle;
};

TEST_F(RevealToggleTest, WithoutATouchTheNormalLookComesBack) {
    scene.RunFrame();
    EXPECT_EQ(toggle->normalLook, normal);
    EXPECT_EQ(toggle->pressedLook, pressed);
    EXPECT_TRUE(normal->get_activeSelf());
    EXPECT_FALSE(pressed->get_activeSelf());
}

TEST_F(RevealToggleTest, ATouchOffTheObjectIsIgnoredUntilItEnds) {
    scene.RunFrame();
    m_Input->SetKeyState(323, true);   // the primary button, held off any collider
    scene.RunFrame();
    scene.RunFrame(3);   // still held: the touch stays ignored
    EXPECT_TRUE(toggle->touchIgnored);
    EXPECT_FALSE(toggle->touchOnObject);
    EXPECT_TRUE(normal->get_activeSelf());
    EXPECT_FALSE(pressed->get_activeSelf());
    // Ignoring lasts as long as the touch does: the flag clears only in a frame that runs after
    // the release.
    m_Input->SetKeyState(323, false);
    m_Input->ClearFrameInput();
    scene.RunFrame();
    EXPECT_FALSE(toggle->touchIgnored);
}

TEST(OneShotOverlay, RunsOnlyWhenItsFlagIsClearAndClosesOnceTellingItsListener) {
    OrvexTest::BehaviourScene scene;
    ScriptRef<OrvexEngine::GameObject> cover = Handle(scene.Make("cover"));
    // The listeners are static and outlive a scene, so old ones are dropped first and the counter
    // hears this test's overlays alone.
    OneShotOverlay::Closed = nullptr;
    OneShotOverlay::add_Closed(BindDelegate<System::Action<>>(New<OrvexTest::CallCounter>(), "Count"));
    OrvexTest::CallCounter::calls = 0;
    ScriptRef<OneShotOverlay> idle = AddTo<OneShotOverlay>(scene, scene.Make("idle overlay"));
    idle->removeOnClose = cover;
    // The same 240 frames are enough for the second overlay below to close, so the cover surviving
    // here means this one never ran.
    RunFrames(scene, 240);
    EXPECT_TRUE(Alive(cover));   // the flag starts set
    // From here an overlay may run. The idle one is still given the same cover and listener, and
    // the final count of 1 shows that only one overlay closed.
    OneShotOverlay::shown = false;
    ScriptRef<OneShotOverlay> overlay = AddTo<OneShotOverlay>(scene, scene.Make("overlay"));
    overlay->removeOnClose = cover;
    scene.RunFrame();
    EXPECT_TRUE(OneShotOverlay::shown);
    RunFrames(scene, 240);
    EXPECT_FALSE(Alive(cover));
    EXPECT_EQ(OrvexTest::CallCounter::calls, 1);
    // Closing also clears the static listeners, so a listener has to be added again to hear a
    // later close.
    EXPECT_FALSE(OneShotOverlay::Closed);
}

TEST(FadeFlash, OnlyTheFirstOfARunShowsAndItGoesAfterItsLifetime) {
    OrvexTest::BehaviourScene scene;
    // Also static: an earlier fade may have cleared it, and the first fade here would then not
    // show.
    FadeFlash::firstTime = true;
    ScriptRef<FadeFlash> first = AddTo<FadeFlash>(scene, scene.Make("first fade"));
    // The object's handle is taken while the fade is alive, because the checks below come after
    // the object may be gone.
    ScriptRef<OrvexEngine::GameObject> firstObject = first->get_gameObject();
    // The first fade needs this frame to clear firstTime before the second is added; otherwise
    // both could count as the first.
    scene.RunFrame();
    EXPECT_FALSE(FadeFlash::firstTime);
    ScriptRef<FadeFlash> second = AddTo<FadeFlash>(scene, scene.Make("second fade"));
    ScriptRef<OrvexEngine::GameObject> secondObject = second->get_gameObject();
    scene.RunFrame(2);
    EXPECT_FALSE(Alive(secondObject));
    EXPECT_TRUE(Alive(firstObject));
    // At 60 frames a second this is six seconds, long enough for the first fade's lifetime to run
    // out.
    RunFrames(scene, 6 * 60);
    EXPECT_FALSE(Alive(firstObject));
}

}}  // namespace ::ORVEX_FILE_ID
