// Target and hit-effect records, their lists, the sort keys of targetables and the comparer.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/HitEffectList.h"
#include "Managed/Plugins/HitEffectSetting.h"
#include "Managed/Plugins/TargetComparer.h"
#include "Managed/Plugins/TargetList.h"
#include "Tests/Managed/Plugins/TargetingFixture.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using OrvexTest::TargetingTest;
using Plugins::Targetable;
using Plugins::TargetTracker;
using Plugins::TargetKit::HitEffect;
using Plugins::TargetKit::HitEffectList;
using Plugins::TargetKit::Target;
using Plugins::TargetKit::TargetList;

using TargetRecords = TargetingTest;

// Equality goes by the object and leaves the tracker out, which is why the record found by the
// second tracker removes the one added by the first.
TEST_F(TargetRecords, RecordsOfOneObjectAreOneTargetWhicheverTrackerFoundThem) {
    ScriptRef<Targetable> targetable = MakeTarget("drone", Vector3f(0, 0, 0));
    GameObject& turrets = physics().Make("turrets", Vector3f(0, 20, 0), nullptr);
    ScriptRef<TargetTracker> first = Add<TargetTracker>(turrets);
    ScriptRef<TargetTracker> second = Add<TargetTracker>(turrets);
    const Target byFirst(targetable->get_transform(), first);
    const Target bySecond(targetable->get_transform(), second);
    EXPECT_TRUE(byFirst.targetable == targetable);
    EXPECT_TRUE(Target::op_Equality(byFirst, bySecond));
    ScriptRef<TargetList> list = New<TargetList>();
    list->Add(byFirst);
    list->Add(Target(MakeTarget("other", Vector3f(5, 0, 0))->get_transform(), first));
    EXPECT_TRUE(list->Remove(bySecond));
    EXPECT_EQ(Names(list), std::vector<std::string>{"other"});
    EXPECT_EQ(list->ToString()->ToUtf8(), "[other]");
}

// Validity and equality with null part ways for an inactive object: it is invalid already, but the
// record becomes equal to the null target only through destruction. The hash has to follow, since
// equal targets must hash alike.
TEST_F(TargetRecords, ATargetWhoseObjectIsDestroyedIsInvalidAndEqualsTheNullTarget) {
    ScriptRef<Targetable> targetable = MakeTarget("drone", Vector3f(0, 0, 0));
    const Target target(targetable->get_transform(), nullptr);
    EXPECT_TRUE(target.get_isValid());
    EXPECT_FALSE(Target::op_Equality(target, Target::get_Null()));
    targetable->get_gameObject()->SetActive(false);
    EXPECT_FALSE(target.get_isValid());
    // The record still holds its reference to the destroyed object; the checks below rely on such
    // a reference counting as null.
    OrvexEngine::Object::DestroyImmediate(target.gameObject);
    EXPECT_FALSE(target.get_isValid());
    EXPECT_TRUE(Target::op_Equality(target, Target::get_Null()));
    EXPECT_EQ(Target::HashOf(target), Target::HashOf(Target::get_Null()));
}

TEST_F(TargetRecords, AHitEffectsRemainingTimeRunsDownToZero) {
    const float now = OrvexEngine::Time::get_time();
    struct Case { float deliveredAgo; float remaining; };
    // The effect lasts 3 seconds. Delivered 2 seconds ago it has 1 left, after 3 it has 0, and
    // after 4 it stays at 0 instead of going to -1.
    for (const Case c : {Case{2, 1}, Case{3, 0}, Case{4, 0}}) {
        HitEffect effect("Damage"_s, 5, 3, now - c.deliveredAgo);
        EXPECT_NEAR(effect.get_RemainingTime(), c.remaining, 1e-4f) << c.deliveredAgo;
    }
}

TEST_F(TargetRecords, AHitReachesTheHandlersStampedAndLeavesTheFiringSideUndelivered) {
    ScriptRef<Targetable> targetable = MakeTarget("drone", Vector3f(0, 0, 0));
    ScriptRef<Plugins::HitEffectSetting::Settings> settings = New<Plugins::HitEffectSetting::Settings>();
    for (const char* name : {"Damage", "Slow", "Burn"}) {
        ScriptRef<Plugins::HitEffectSetting> setting = New<Plugins::HitEffectSetting>();
        setting->name = ScriptString::FromUtf8(name);
        setting->value = 2;
        settings->Add(setting);
    }
    // The list is built once from the settings and then passed to OnHit. The handlers must get
    // stamped records of their own: were the stamp written into this list, its delivery times
    // would no longer be 0 for the next hit.
    ScriptRef<HitEffectList> effects = Plugins::HitEffectSetting::EffectsOf(settings);
    targetable->OnHit(effects, Target(targetable->get_transform(), nullptr));
    ASSERT_EQ(Events("hit:"), std::vector<std::string>{"hit:drone"});
    // An assert, because the loop indexes three items. The order of the settings is kept too, so
    // Slow is at index 1.
    ASSERT_EQ(recorder->lastEffects->get_Count(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(recorder->lastEffects->get_Item(i).deliveryTime, OrvexEngine::Time::get_time());
        EXPECT_EQ(effects->get_Item(i).deliveryTime, 0.0f);
    }
    EXPECT_EQ(recorder->lastEffects->get_Item(1).name->ToUtf8(), "Slow");
}

TEST_F(TargetRecords, TheRemainingPathKeySumsSquaredSegmentsButTheLast) {
    ScriptRef<Targetable> targetable = MakeTarget("walker", Vector3f(0, 0, 0));
    struct Case { std::vector<Vector3> waypoints; float key; };
    // Squared distance 1 to the first, then segments of squared length 4, 9 and 16.
    const Case cases[] = {
        {{}, 0},
        {{{1, 0, 0}}, 1},
        {{{1, 0, 0}, {3, 0, 0}}, 1},
        {{{1, 0, 0}, {3, 0, 0}, {6, 0, 0}, {10, 0, 0}}, 14},
    };
    for (const Case& c : cases) {
        // One targetable serves all the cases, so the previous path has to be emptied first.
        targetable->waypoints->Clear();
        for (const Vector3& point : c.waypoints) targetable->waypoints->Add(point);
        EXPECT_FLOAT_EQ(targetable->RemainingPathKey(), c.key) << c.waypoints.size();
    }
}

TEST_F(TargetRecords, TheComparerRefusesStyleNoneAndNamesAnUnknownStyle) {
    ScriptRef<Targetable> a = MakeTarget("a", Vector3f(0, 0, 0));
    ScriptRef<Targetable> b = MakeTarget("b", Vector3f(2, 0, 0));
    const Target first(a->get_transform(), nullptr), second(b->get_transform(), nullptr);
    // Construction and comparison both run inside the capture, so it doesn't matter which of the
    // two raises.
    const auto compare = [&](int32_t style) {
        return OrvexTest::RaisedMessage([&] { New<Plugins::TargetComparer>(Plugins::SortingStyle(style), a->get_transform())->Compare(first, second); });
    };
    EXPECT_NE(compare(0), "");
    // The message must carry the number of the unknown style.
    EXPECT_NE(compare(9).find('9'), std::string::npos) << compare(9);
    // Gives b the larger weight, so the two weight styles order the pair in opposite ways.
    b->set_sortWeight(3);
    struct Case { Plugins::SortingStyle style; int32_t order; };
    // Distances are taken from a itself, 0 against 2 for b. A result of -1 puts a first, so
    // Nearest gives -1 and Farthest 1; HighestWeight gives 1 because b is the heavier.
    for (const Case c : {Case{Plugins::SortingStyle::Nearest, -1}, Case{Plugins::SortingStyle::Farthest, 1},
                         Case{Plugins::SortingStyle::HighestWeight, 1}, Case{Plugins::SortingStyle::LowestWeight, -1}})
        EXPECT_EQ(New<Plugins::TargetComparer>(c.style, a->get_transform())->Compare(first, second), c.order) << int(c.style);
}

}}  // namespace ::ORVEX_FILE_ID
