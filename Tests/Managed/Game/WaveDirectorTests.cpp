// The wave director's sequence of major waves, in a scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Game/LevelManager.h"
#include "Managed/Game/WaveDirector.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Game/CountingWave.h"
#include "Tests/Managed/Game/WaveListener.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using Game::LevelManager;
using Game::MajorWaveBase;
using Game::WaveDirector;
using OrvexTest::CountingWave;
using OrvexTest::WaveListener;
using Lines = std::vector<std::string>;

// Fixture with one director and a listener that turns the wave events into lines of text. Waves
// are appended to the director's list in the order they are to run, and `WaveListener::Take`
// returns the lines since the last call and empties them.
class WaveDirectorTest : public testing::Test {
protected:
    void SetUp() override {
        director = Add<WaveDirector>(scene.Make("director"));
        listener = New<WaveListener>();
        listener->Listen();
        // The lines are shared by all listeners, so any left from an earlier test are thrown away.
        WaveListener::Take();
    }
    // The wave events are static and outlive the scene, so the listener has to be detached or it
    // would hear later tests.
    void TearDown() override { listener->Stop(); }

    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    ScriptRef<CountingWave> AddWave(const char* name) {
        ScriptRef<CountingWave> wave = Add<CountingWave>(scene.Make(name));
        director->waves->Add(ScriptRef<MajorWaveBase>(wave));
        return wave;
    }

    OrvexTest::BehaviourScene scene;
    ScriptRef<WaveDirector> director;
    ScriptRef<WaveListener> listener;
};

TEST_F(WaveDirectorTest, ThreeWavesEndNotLastNotLastThenLastAndEachLaterWaveWaitsToBeBegun) {
    ScriptRef<CountingWave> waves[] = {AddWave("first"), AddWave("second"), AddWave("third")};
    director->StartNextWave();
    EXPECT_EQ(WaveListener::Take(), (Lines{"WaveStarted 0"}));
    // Wave numbers count from 1 while the event carries the index from 0.
    EXPECT_EQ(waves[0]->WaveNumber(), 1);
    director->ContinueWave();
    EXPECT_EQ(waves[0]->ticks, 1);
    for (int i = 1; i < 3; ++i) {
        // Completion is raised statically and names no wave; the director takes it as the end of
        // its current one.
        MajorWaveBase::RaiseCompleted();
        EXPECT_EQ(WaveListener::Take(), (Lines{"WaveEnded"})) << i;
        // Selected but not begun: nothing ticks it.
        EXPECT_EQ(director->currentWave.Get(), waves[i].Get());
        // The index stays at -1 until the wave is begun, which is why `ContinueWave` leaves its
        // ticks at 0.
        EXPECT_EQ(waves[i]->waveIndex, -1);
        director->ContinueWave();
        EXPECT_EQ(waves[i]->ticks, 0);
        director->BeginCurrentWave();
        EXPECT_EQ(WaveListener::Take(), (Lines{"WaveStarted " + std::to_string(i)}));
        EXPECT_EQ(waves[i]->WaveNumber(), i + 1);
    }
    // After the third wave nothing follows, so the end is marked as last and no wave is current.
    MajorWaveBase::RaiseCompleted();
    EXPECT_EQ(WaveListener::Take(), (Lines{"WaveEnded last"}));
    EXPECT_FALSE(director->currentWave);
    // Without a current wave this call does nothing, and the third wave's count remains 0.
    director->ContinueWave();
    EXPECT_EQ(waves[2]->ticks, 0);
    OrvexTest::LogCapture log;
    // Past the end, the director logs a message and raises no event.
    director->StartNextWave();
    EXPECT_TRUE(OrvexTest::Logged(log, "no further wave"));
    EXPECT_TRUE(WaveListener::Take().empty());
}

TEST_F(WaveDirectorTest, AMissingEntryEndsTheSequenceThere) {
    AddWave("first");
    // The null second entry counts as the end of the list: the first wave is reported as the last,
    // and the third entry is never selected.
    director->waves->Add(nullptr);
    AddWave("unreached");
    director->StartNextWave();
    MajorWaveBase::RaiseCompleted();
    EXPECT_EQ(WaveListener::Take(), (Lines{"WaveStarted 0", "WaveEnded last"}));
    EXPECT_FALSE(director->currentWave);
}

TEST_F(WaveDirectorTest, TheLevelManagerKeepsEveryWaveThatBeginsUntilItIsDisabled) {
    MonoBehaviour& levels = scene.Add(scene.Make("levels"), Orvex::Script::ScriptClassOf<LevelManager>::Get());
    ScriptRef<LevelManager> manager = ScriptRef<LevelManager>::FromObject(levels.GetInstance());
    ScriptRef<CountingWave> first = AddWave("first");
    ScriptRef<CountingWave> second = AddWave("second");
    director->StartNextWave();
    EXPECT_EQ(manager->LastWave.Get(), first.Get());
    // Disabling stops the manager from hearing further waves but keeps the one it has.
    levels.SetEnabled(false);
    MajorWaveBase::RaiseCompleted();
    // The second wave does begin here, so an unchanged `LastWave` shows that the manager no longer
    // listens.
    director->BeginCurrentWave();
    EXPECT_EQ(manager->LastWave.Get(), first.Get());
    (void)second;
}

}}  // namespace ::ORVEX_FILE_ID
