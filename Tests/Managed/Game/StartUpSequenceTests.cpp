// The start-up screens: the logos shown one after another for their durations, and the notifier
// that waits for a listener and tells it once.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Managed/Game/DeferredNotifier.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/LogoSequence.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/CallCounter.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;

// The scene belongs to the fixture, so every test starts with new objects. The notifier keeps its
// state in statics, which outlive the scene and have to be cleared by hand.
class StartUpSequenceTest : public testing::Test {
protected:
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    ScriptRef<OrvexEngine::GameObject> Object(const char* name, bool active) {
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&scene.Make(name, active)));
    }
    // A test that leaves `started` true would make the next test's first notifier look like a
    // second one, so both statics are cleared even when a test stops early.
    void TearDown() override {
        DeferredNotifier::listener = nullptr;
        DeferredNotifier::started = false;
    }

    OrvexTest::BehaviourScene scene;
};

// The durations are left at their defaults. The screens should go off at 5, then 5 + 1 = 6, then 6
// + 2 = 8 seconds.
TEST_F(StartUpSequenceTest, TheLogosShowForFiveOneAndTwoSecondsThenTheFinalObjectsComeOn) {
    ScriptRef<LogoSequence> logos = Add<LogoSequence>(scene.Make("logos"));
    logos->screen1 = Object("first", false);
    logos->screen2 = Object("second", false);
    logos->screen3 = Object("third", false);
    logos->finalObject1 = Object("menu", false);
    scene.RunFrame();
    logos->StartCoroutine("Run"_s);
    // Read in the same frame as the coroutine's start, so no time has passed between the two.
    const float start = OrvexEngine::Time::get_time();
    // When each screen went off, in seconds from the start.
    std::vector<float> shownUntil;
    const ScriptRef<OrvexEngine::GameObject> screens[] = {logos->screen1, logos->screen2, logos->screen3};
    int32_t showing = 0;
    // No frame has run since StartCoroutine, so the first screen has to come on within that call.
    EXPECT_TRUE(screens[0]->get_activeSelf());
    // 600 frames are 10 seconds of the virtual clock, more than the 8 needed. The limit ends the
    // loop if a screen never goes off.
    for (int frame = 0; frame < 10 * 60 && showing < 3; ++frame) {
        scene.RunFrame();
        if (!screens[showing]->get_activeSelf()) {
            shownUntil.push_back(OrvexEngine::Time::get_time() - start);
            // The next screen must be on in the very frame the last one went off, with no empty
            // frame between them.
            if (++showing < 3) { EXPECT_TRUE(screens[showing]->get_activeSelf()) << showing; }
        }
    }
    ASSERT_EQ(shownUntil.size(), 3u);
    const float expected[] = {5.0f, 6.0f, 8.0f};
    // The loop sees a change only once a frame has run, hence the two frames of slack.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(shownUntil[i], expected[i], 2.0f / 60.0f) << i;
    EXPECT_TRUE(logos->finalObject1->get_activeSelf());
    scene.RunFrame();
    EXPECT_FALSE(IsLive(logos));
}

// A damaged duration of no number never came due: its logo stayed up for good and the final
// objects (the title) never came on.
TEST_F(StartUpSequenceTest, ALogoDurationOfNoNumberEndsThatLogoAtOnceWithAnError) {
    ScriptRef<LogoSequence> logos = Add<LogoSequence>(scene.Make("logos"));
    logos->screen1 = Object("first", false);
    logos->screen2 = Object("second", false);
    logos->finalObject1 = Object("menu", false);
    // The other durations keep their defaults, and screen3 stays unset.
    logos->screen1Duration = std::nanf("");
    scene.RunFrame();
    OrvexTest::LogCapture log;
    logos->StartCoroutine("Run"_s);
    scene.RunFrame();
    scene.RunFrame();
    EXPECT_FALSE(logos->screen1->get_activeSelf());
    EXPECT_TRUE(logos->screen2->get_activeSelf());
    EXPECT_TRUE(OrvexTest::Logged(log, "not a number"));
    // 70 frames are about 1.17 seconds. The unset third screen may therefore add no wait of its
    // own, as its 2 seconds would take 120 frames more.
    for (int frame = 0; frame < 70; ++frame) scene.RunFrame();   // the second logo's second
    EXPECT_TRUE(logos->finalObject1->get_activeSelf());
}

TEST_F(StartUpSequenceTest, OnlyTheFirstNotifierWaitsAndItTellsTheListenerOnce) {
    ScriptRef<DeferredNotifier> first = Add<DeferredNotifier>(scene.Make("first"));
    Add<DeferredNotifier>(scene.Make("second"));
    first->linkedObject = Object("notice", true);
    // Ten frames without a listener: the first notifier has to keep waiting through them.
    scene.RunFrame(10);
    EXPECT_TRUE(DeferredNotifier::started);
    // The count is static as well, so it is zeroed before the listener is bound.
    OrvexTest::CallCounter::calls = 0;
    DeferredNotifier::listener = BindDelegate<System::Action<>>(New<OrvexTest::CallCounter>(), "Count");
    scene.RunFrame(3);
    EXPECT_EQ(OrvexTest::CallCounter::calls, 1);
    EXPECT_FALSE(DeferredNotifier::listener);
    EXPECT_FALSE(IsLive(first->linkedObject));
    // A new listener stays uncalled, which shows that the second notifier did not take over the
    // wait from the first.
    DeferredNotifier::listener = BindDelegate<System::Action<>>(New<OrvexTest::CallCounter>(), "Count");
    scene.RunFrame(3);
    EXPECT_EQ(OrvexTest::CallCounter::calls, 1);   // the wait has ended
}

}}  // namespace ::ORVEX_FILE_ID
