// The first planet's battle on a home that has not played the tutorial: its first wave takes the
// tutorial's step list in place of its plain first list, and the home keeps the tutorial as done
// once that list finished.
#include <gtest/gtest.h>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/MajorWave_Lists.h"
#include "Managed/Game/MinorWaveList.h"
#include "Managed/Game/MinorWaveList_Steps.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/TutorialLevel.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;

ScriptRef<ScriptString> DoneKey() { return ScriptString::FromUtf8(Names::kTutorialDoneKey); }

class TutorialLevelTest : public testing::Test {
protected:
    void TearDown() override {
        PlanetTable::set_CurrentPlanet(nullptr);
        PrefsStore::DeleteKey(DoneKey());
    }
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    void SetPlanet(const char* id) {
        ScriptRef<PlanetDataVO> planet;
        if (id != nullptr) {
            planet = New<PlanetDataVO>();
            planet->id = ScriptString::FromUtf8(id);
        }
        PlanetTable::set_CurrentPlanet(planet);
    }
    // A wave of one plain list and the tutorial beside it, woken together as the battle loads.
    void LoadBattle() {
        wave = Add<MajorWave_Lists>(scene.Make("Wave1"));
        plain = Add<MinorWaveList>(scene.Make("Wave1List"));
        wave->minorLists->Add(plain);
        GameObject& tutorialObject = scene.Make("Tutorial", false);
        tutorial = Add<MinorWaveList_Steps>(tutorialObject);
        ScriptRef<TutorialLevel> level = Add<TutorialLevel>(tutorialObject);
        level->wave = wave;
        level->plainList = plain;
        level->tutorialList = tutorial;
        OrvexTest::StepPaths::Managed(tutorialObject)->SetActive(true);
    }
    bool PlaysTutorial() { return wave->minorLists->get_Item(0).Get() == static_cast<MinorWaveList*>(tutorial.Get()); }

    OrvexTest::BehaviourScene scene;
    ScriptRef<MajorWave_Lists> wave;
    ScriptRef<MinorWaveList> plain;
    ScriptRef<MinorWaveList_Steps> tutorial;
};

TEST_F(TutorialLevelTest, OnlyTheFirstPlanetOnAHomeThatHasNotFinishedTheTutorialPlaysIt) {
    struct Case {
        const char* planet;
        bool done;
        bool plays;
    };
    for (const Case& c : {Case{Names::kFirstPlanetId, false, true}, Case{Names::kFirstPlanetId, true, false}, Case{"P02", false, false},
                          Case{nullptr, false, false}}) {
        SetPlanet(c.planet);
        if (c.done) PrefsStore::SetInt(DoneKey(), 1);
        else PrefsStore::DeleteKey(DoneKey());
        LoadBattle();
        EXPECT_EQ(PlaysTutorial(), c.plays) << (c.planet ? c.planet : "no planet") << (c.done ? ", done" : "");
        EXPECT_EQ(wave->minorLists->get_Count(), 1);
    }
}

TEST_F(TutorialLevelTest, TheHomeKeepsTheTutorialDoneOnceItsListFinishedAndNotBefore) {
    SetPlanet(Names::kFirstPlanetId);
    PrefsStore::DeleteKey(DoneKey());
    LoadBattle();
    ASSERT_TRUE(PlaysTutorial());
    EXPECT_FALSE(PrefsStore::HasKey(DoneKey()));
    tutorial->RaiseFinished();
    EXPECT_EQ(PrefsStore::GetInt(DoneKey()), 1);
    // The next battle of the same home plays its plain list.
    LoadBattle();
    EXPECT_FALSE(PlaysTutorial());
}

}}  // namespace ::ORVEX_FILE_ID
