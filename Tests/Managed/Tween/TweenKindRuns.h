// Running one tween kind in the behaviour scene: past the clock's settling frames, launched as a
// builder does, and timed until it ends.
#pragma once
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Tests/Managed/Tween/TweenTestSupport.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace TweenTests {

// Past the clock's first and resynchronising frames, so a frame lasts its refreshes.
inline void SettleClock(OrvexTest::BehaviourScene& scene) {
    for (int i = 0; i < 3; ++i) scene.RunFrame();
}

// Cleans and launches as a builder does (no variant when it is null), then runs the frame in which
// the tween begins.
inline ScriptRef<TweenKit> BeginKind(OrvexTest::BehaviourScene& scene, GameObject& target, ScriptString* kind,
                                     ScriptString* variant, const Table& given) {
    const Table table = TweenKit::CleanArgs(given);
    table->set_Item(Tween::Arg::kind(), kind);
    if (variant) table->set_Item(Tween::Arg::variant(), variant);
    TweenKit::Launch(Handle(target), table);
    const auto tweens = TweensOn(target);
    ScriptRef<TweenKit> tween = tweens->Get(tweens->GetLength() - 1);
    scene.RunFrame();
    return tween;
}

// Game seconds from now until the object holds no tween, at most limit.
inline double SecondsUntilGone(OrvexTest::BehaviourScene& scene, GameObject& target, double limit) {
    const double begun = scene.time.GetCurTime();
    while (TweensOn(target)->GetLength() > 0 && scene.time.GetCurTime() - begun < limit) scene.RunFrame();
    return scene.time.GetCurTime() - begun;
}

inline void ExpectNear(OrvexEngine::Vector3 actual, OrvexEngine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace TweenTests
