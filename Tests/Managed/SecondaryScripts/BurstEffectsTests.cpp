// The short-lived effects: a lightning burst that replays each time it is switched on, debris that
// always rises first, a random size and roll, a scale that eases to its target and ticks that
// switch an object off.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/LineRenderer.h"
#include "Managed/OrvexEngine/ParticleEmitter.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/DebrisHop.h"
#include "Managed/SecondaryScripts/GrowAndExpire.h"
#include "Managed/SecondaryScripts/LightningBurst.h"
#include "Managed/SecondaryScripts/RandomScaleRoll.h"
#include "Managed/SecondaryScripts/ShortLivedObject.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Particles/ParticleEmitter.h"
#include "Runtime/Text/LineRenderer.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using namespace SecondaryGame;

double GameTime() { return GetTimeManager().GetCurTime(); }
// Gives the script-side reference for a native object; T has to match the object's real type.
template <class T> ScriptRef<T> ManagedOf(Object* object) { return ScriptRef<T>::FromObject(ObjectToScriptingObject(object)); }

class Bursts : public testing::Test {
protected:
    void SetUp() override { scene.RunFrame(); }
    template <class T> ScriptRef<T> Attach(GameObject& object) {
        return ScriptRef<T>::FromObject(scene.Add(object, T::StaticClass()).GetInstance());
    }
    Component* AddNative(GameObject& object, const char* type) {
        std::string error;
        Component* component = AddComponentByName(object, type, &error);
        EXPECT_NE(component, nullptr) << error;
        return component;
    }
    OrvexTest::BehaviourScene scene;
};

TEST_F(Bursts, DebrisAlwaysRisesFirstAndStopsBelowMinusOne) {
    GameObject& object = scene.Make("debris");
    ScriptRef<DebrisHop> hop = Attach<DebrisHop>(object);
    for (int launch = 0; launch < 20; ++launch) {
        // Called by hand many times because the sideways part is random, while the upward part
        // must be the same each time.
        hop->launch();
        EXPECT_FLOAT_EQ(hop->velocity.y, 1.25f);
        // The sideways speed may reach 1 in any direction; the small allowance is for rounding.
        EXPECT_LE(std::hypot(hop->velocity.x, hop->velocity.z), 1.0f + 1e-5f);
    }
    // Straight up, so that the flight below has no random part.
    hop->velocity = Vector3{0, 1.25f, 0};
    float highest = 0;
    double start = GameTime();
    // The limit of 5 seconds ends the loop if the hop never switches itself off; the check after
    // it then fails.
    while (hop->get_enabled() && GameTime() < start + 5) {
        scene.RunFrame();
        highest = std::max(highest, object.GetTransformPtr()->GetPosition().y);
    }
    EXPECT_FALSE(hop->get_enabled());
    // 5.5 x 1.25² / 2 at the top, and a little more as each frame moves before it slows: back
    // below -1 after about 2.64 s.
    EXPECT_NEAR(highest, 4.35, 0.02);
    // The time follows from 5.5 x (1.25t - t²/2) = -1, whose positive root is 1.25 + 1.39 = 2.64.
    EXPECT_NEAR(GameTime() - start, 2.64, 0.05);
    const Vector3f landed = object.GetTransformPtr()->GetPosition();
    EXPECT_LE(landed.y, -1.0f);
    scene.RunFrame();
    // One more frame must leave the position as it was, since the component is off while its
    // object stays active.
    EXPECT_EQ(object.GetTransformPtr()->GetPosition(), landed);
    EXPECT_TRUE(object.IsActive());
}

TEST_F(Bursts, GrowingClosesAThirtiethOfTheGapAFrameAndExpires) {
    GameObject& object = scene.Make("ring", false);
    ScriptRef<GrowAndExpire> grow = Attach<GrowAndExpire>(object);
    EXPECT_FLOAT_EQ(grow->targetScale, 5.0f);
    EXPECT_FLOAT_EQ(grow->growRate, 2.0f);
    EXPECT_FLOAT_EQ(grow->lifetime, 2.0f);
    // Taken while the object still exists, because the effect destroys it and only this wrapper
    // can be asked afterwards.
    const auto self = ManagedOf<OrvexEngine::GameObject>(&object);
    object.Activate();
    scene.RunFrame();   // its start and first growth
    const double start = GameTime();
    float before = object.GetTransformPtr()->GetLocalScale().x;
    for (int frame = 0; frame < 10; ++frame) {
        scene.RunFrame();
        const float now = object.GetTransformPtr()->GetLocalScale().x;
        // The rate of 2 times a frame of 1/60 s closes 1/30 of what is left. From a scale of 1 the
        // step would be 4/30, or 0.133, and the next 3.867/30, or 0.129: the steps shrink but the
        // ratio holds.
        EXPECT_NEAR((now - before) / (5 - before), 2.0 / 60, 1e-4) << frame;
        before = now;
    }
    while (OrvexEngine::Object::op_Implicit(self) && GameTime() < start + 3) scene.RunFrame();
    // The clock was read one frame after the activation, hence a tolerance of a frame and a half.
    EXPECT_NEAR(GameTime() - start, 2.0, 1.5 / 60);
}

TEST_F(Bursts, AShortLivedObjectSwitchesOffOnItsThirdTickAndCountsAfreshWhenBack) {
    GameObject& object = scene.Make("blip", false);
    ScriptRef<ShortLivedObject> blip = Attach<ShortLivedObject>(object);
    EXPECT_EQ(blip->maxTicks, 2);
    for (int round = 0; round < 2; ++round) {
        object.Activate();
        // Checked before any frame runs, so the activation itself has to clear the count; in the
        // second round it still stood at 3.
        EXPECT_EQ(blip->ticks, 0);
        scene.RunFrame();
        scene.RunFrame();
        // Two ticks only reach maxTicks; the object goes off when the count passes it, on the
        // third.
        EXPECT_TRUE(object.IsActive());
        scene.RunFrame();
        EXPECT_FALSE(object.IsActive()) << round;
        EXPECT_EQ(blip->ticks, 3);
    }
}

TEST_F(Bursts, ARandomSizeAndRollKeepTheOtherAngles) {
    for (int i = 0; i < 10; ++i) {
        GameObject& object = scene.Make("chip", false);
        ScriptRef<RandomScaleRoll> roll = Attach<RandomScaleRoll>(object);
        // Set before the start, so that the random roll has angles around x and y to preserve.
        roll->get_transform()->set_localEulerAngles(Vector3{20, 40, 0});
        object.Activate();
        scene.RunFrame();
        const Vector3 scale = roll->get_transform()->get_localScale();
        EXPECT_GE(scale.x, 0.5f);
        EXPECT_LE(scale.x, 1.5f);
        // Compared exactly, because one random factor has to serve all three axes.
        EXPECT_EQ(scale.x, scale.y);
        EXPECT_EQ(scale.x, scale.z);
        const Vector3 angles = roll->get_transform()->get_localEulerAngles();
        EXPECT_NEAR(angles.x, 20, 1e-3);
        EXPECT_NEAR(angles.y, 40, 1e-3);
        EXPECT_GE(angles.z, -1e-3f);
        EXPECT_LE(angles.z, 90 + 1e-3f);
    }
}

class Lightning : public Bursts {
protected:
    void SetUp() override {
        Bursts::SetUp();
        GameObject& root = scene.Make("burst", false);
        burst = Attach<LightningBurst>(root);
        GameObject& flashObject = scene.MakeChild("flash", root);
        // The flash, the pieces and the bolts are all put in a state the burst must undo: a wrong
        // scale, wrong positions and lines switched off. Without that, the checks after the
        // activation would pass even if nothing were reset.
        flashObject.GetTransformPtr()->SetLocalScale(Vector3f(3, 3, 3));
        burst->flash = ManagedOf<OrvexEngine::GameObject>(&flashObject);
        burst->debris = ScriptArrayOf<ScriptRef<OrvexEngine::GameObject>>::Create(2);
        for (int32_t i = 0; i < 2; ++i) {
            GameObject& piece = scene.MakeChild("piece", root);
            hops[i] = Attach<DebrisHop>(piece);
            piece.GetTransformPtr()->SetLocalPosition(Vector3f(0, -4, 0));
            burst->debris->Set(i, ManagedOf<OrvexEngine::GameObject>(&piece));
        }
        burst->bolts = ScriptArrayOf<ScriptRef<OrvexEngine::LineRenderer>>::Create(2);
        for (int32_t i = 0; i < 2; ++i) {
            GameObject& bolt = scene.MakeChild("bolt", root);
            bolt.GetTransformPtr()->SetLocalPosition(Vector3f(1, 1, 1));
            lines[i] = static_cast<::LineRenderer*>(AddNative(bolt, "LineRenderer"));
            lines[i]->SetEnabled(false);
            burst->bolts->Set(i, ManagedOf<OrvexEngine::LineRenderer>(lines[i]));
        }
        GameObject& puffObject = scene.MakeChild("puff", root);
        puff = static_cast<::ParticleEmitter*>(AddNative(puffObject, "EllipsoidParticleEmitter"));
        puff->maxEnergy = 1;
        burst->puff = ManagedOf<OrvexEngine::ParticleEmitter>(puff);
        rootObject = &root;
    }
    ScriptRef<LightningBurst> burst;
    ScriptRef<DebrisHop> hops[2];
    ::LineRenderer* lines[2] = {};
    ::ParticleEmitter* puff = nullptr;
    GameObject* rootObject = nullptr;
};

TEST_F(Lightning, EachBurstReplaysFromItsOriginAndSwitchesOffAgain) {
    EXPECT_FLOAT_EQ(burst->secondDelay, 2.0f);
    // The second round starts from whatever the first left behind, and so tests the replay.
    for (int round = 0; round < 2; ++round) {
        // Switched off by hand, so that finding the hops enabled proves that the burst did it.
        for (const ScriptRef<DebrisHop>& hop : hops) hop->set_enabled(false);
        rootObject->Activate();
        const double start = GameTime();
        // No frame has run since the activation, so these checks hold the burst to resetting its
        // parts at once and not on a later update.
        EXPECT_EQ(burst->flash->get_transform()->get_localScale(), (Vector3{1, 1, 1}));
        EXPECT_TRUE(burst->flash->get_activeSelf());
        for (int32_t i = 0; i < 2; ++i) {
            EXPECT_TRUE(hops[i]->get_enabled());
            EXPECT_EQ(hops[i]->get_transform()->get_localPosition(), Vector3::get_zero());
            EXPECT_TRUE(lines[i]->GetEnabled());
            EXPECT_EQ(lines[i]->GetGameObject().GetTransformPtr()->GetLocalPosition(), Vector3f(0, 0, 0));
        }
        EXPECT_TRUE(puff->emit);
        EXPECT_TRUE(puff->GetEnabled());
        // Stays at -1 if the puff never stops, which fails the check against 1.0 after the loop.
        double stopped = -1;
        while (rootObject->IsActive() && GameTime() < start + 3) {
            scene.RunFrame();
            if (stopped < 0 && !puff->emit) {
                // Only the first frame without emission is recorded.
                stopped = GameTime() - start;
                EXPECT_FALSE(puff->GetEnabled());
            }
            for (::LineRenderer* line : lines) {
                // Two points: the origin and a point of the upper hemisphere 8 to 12 away.
                const std::vector<Vector3f>& points = line->GetPositions();
                // Stops the test here on a wrong count, since both points are indexed next.
                ASSERT_EQ(points.size(), 2u);
                EXPECT_EQ(points[0], Vector3f(0, 0, 0));
                EXPECT_GE(points[1].y, 0.0f);
                EXPECT_GE(Magnitude(points[1]), 8.0f - 1e-4f);
                EXPECT_LE(Magnitude(points[1]), 12.0f + 1e-4f);
                const float width = line->GetParameters().startWidth;
                // One random width has to serve both ends of the line, so it tapers nowhere.
                EXPECT_EQ(width, line->GetParameters().endWidth);
                EXPECT_GE(width, 0.25f);
                EXPECT_LE(width, 0.5f);
            }
        }
        EXPECT_NEAR(stopped, 1.0, 1.5 / 60) << round;
        EXPECT_NEAR(GameTime() - start, 2.0, 1.5 / 60) << round;
        // Tells a burst that switched itself off from a loop that ran into its limit of 3 seconds.
        EXPECT_FALSE(rootObject->IsActive());
    }
}

}}  // namespace ::ORVEX_FILE_ID
