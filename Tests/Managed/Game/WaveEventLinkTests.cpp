// The wave link in a scene with the wave director: while enabled it hears the waves start and end.
#include <gtest/gtest.h>

#include "Managed/Game/MajorWaveBase.h"
#include "Managed/Game/WaveDirector.h"
#include "Managed/Game/WaveEventLink.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Game/CountingWave.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using Game::WaveDirector;
using Game::WaveEventLink;

// Attaches a T to the object and returns its managed instance, so that tests can set fields and
// call methods on it.
template <class T> ScriptRef<T> Add(OrvexTest::BehaviourScene& scene, GameObject& gameObject) {
    return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
}

TEST(WaveEventLinkTest, WhileEnabledItHearsEachWaveStartAndEndAndAfterwardsNothing) {
    OrvexTest::BehaviourScene scene;
    ScriptRef<WaveDirector> director = Add<WaveDirector>(scene, scene.Make("director"));
    for (const char* name : {"first", "second"})
        director->waves->Add(ScriptRef<Game::MajorWaveBase>(Add<OrvexTest::CountingWave>(scene, scene.Make(name))));
    // No frame is run in this test, so the link must be listening as soon as it is added.
    ScriptRef<WaveEventLink> link = Add<WaveEventLink>(scene, scene.Make("link"));
    {
        // The inner scope ends this capture before the second begins, keeping the lines from the
        // enabled part out of the later check.
        OrvexTest::LogCapture log;
        director->StartNextWave();
        EXPECT_TRUE(OrvexTest::Logged(log, "WaveEventLink: wave 0 started"));
        Game::MajorWaveBase::RaiseCompleted();
        EXPECT_TRUE(OrvexTest::Logged(log, "WaveEventLink: a wave ended"));
    }
    link->set_enabled(false);
    OrvexTest::LogCapture log;
    // The second wave starts and ends with the link disabled, and the bare prefix would match
    // either of its messages.
    director->BeginCurrentWave();
    Game::MajorWaveBase::RaiseCompleted();
    EXPECT_FALSE(OrvexTest::Logged(log, "WaveEventLink"));
    // An empty event has no handlers left, so the link has removed its own and not merely gone
    // quiet.
    EXPECT_FALSE(WaveDirector::WaveStarted);
    EXPECT_FALSE(WaveDirector::WaveEnded);
}

}}  // namespace ::ORVEX_FILE_ID
