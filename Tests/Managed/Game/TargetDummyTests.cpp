// The targeting demonstration's dummy: damage effects take whole points and a broken dummy
// leaves debris, goes inactive and ignores later hits.
#include <gtest/gtest.h>

#include "Managed/Game/Demos/PollingTargetDummy.h"
#include "Managed/Game/Demos/TargetDummy.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/HitEffect.h"
#include "Managed/Plugins/HitEffectList.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::GameObject;
using Plugins::TargetKit::HitEffect;
using Plugins::TargetKit::HitEffectList;

// These tests call OnHit directly on the two dummy scripts, with effect lists written by hand, and
// read back the hit points, the destroyed flag and whether the object is still active. No frame is
// run between a hit and its checks, so each result has to come from the OnHit call itself. The log
// capture starts after the objects are set up and serves to tell a hit that was handled from one
// that was ignored.
class TargetDummyTest : public testing::Test {
protected:
    ScriptRef<GameObject> Make(const char* name) {
        return ScriptRef<GameObject>::FromObject(ObjectToScriptingObject(&scene.Make(name)));
    }
    static ScriptRef<HitEffectList> Effects(std::initializer_list<HitEffect> effects) {
        auto list = New<HitEffectList>();
        for (const HitEffect& effect : effects) list->Add(effect);
        return list;
    }
    static HitEffect Effect(const char* name, float value) { return HitEffect(ScriptString::FromUtf8(name), value, 0, 0); }

    OrvexTest::BehaviourScene scene;
};

TEST_F(TargetDummyTest, DamageEffectsTakeWholePointsUntilTheDummyBreaks) {
    ScriptRef<GameObject> debris = Make("debris");
    ScriptRef<GameObject> object = Make("dummy");
    ScriptRef<TargetDummy> dummy = object->AddComponent<TargetDummy>();
    // An ordinary scene object stands in for the debris prefab, which the script refers to by its
    // transform.
    dummy->debrisPrefab = debris->get_transform();
    OrvexTest::LogCapture log;
    // Only the effect named Damage counts, and its fraction is dropped: 100 - 60 leaves 40, and
    // the Slow of 50 takes nothing.
    dummy->OnHit(Effects({Effect("Slow", 50), Effect("Damage", 60.9f)}), {}, nullptr);
    EXPECT_EQ(dummy->hitPoints, 40);
    EXPECT_FALSE(dummy->destroyed);
    dummy->OnHit(Effects({Effect("Damage", 40)}), {}, nullptr);
    EXPECT_EQ(dummy->hitPoints, 0);
    EXPECT_TRUE(dummy->destroyed);
    EXPECT_FALSE(object->get_activeSelf());
    // Hit points already at 0 could hide a third hit that was still processed, so the log's length
    // is compared as well.
    const size_t logged = log.Get().size();
    dummy->OnHit(Effects({Effect("Damage", 40)}), {}, nullptr);
    EXPECT_EQ(dummy->hitPoints, 0);
    EXPECT_EQ(log.Get().size(), logged);
}

TEST_F(TargetDummyTest, ThePollingDummyBreaksTheSameWayWithoutLoggingTheCollider) {
    ScriptRef<GameObject> debris = Make("debris");
    ScriptRef<GameObject> object = Make("polled");
    ScriptRef<PollingTargetDummy> dummy = object->AddComponent<PollingTargetDummy>();
    dummy->debrisPrefab = debris->get_transform();
    OrvexTest::LogCapture log;
    dummy->OnHit(Effects({Effect("Damage", 60.9f), Effect("Damage", 40)}), {}, nullptr);
    EXPECT_EQ(dummy->hitPoints, 0);
    EXPECT_TRUE(dummy->destroyed);
    EXPECT_FALSE(object->get_activeSelf());
    EXPECT_TRUE(log.Get().empty());
}

}  // namespace ORVEX_FILE_ID
}  // namespace
