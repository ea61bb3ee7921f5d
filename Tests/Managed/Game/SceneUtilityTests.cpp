// Small scene and transform behaviours and the level's settings: orbiting, following, bobbing,
// facing, spinning, self-destruction, spawning and the level label.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Managed/Game/FaceTarget.h"
#include "Managed/Game/HeightFollower.h"
#include "Managed/Game/LevelSettings.h"
#include "Managed/Game/LevelSettingsVariant.h"
#include "Managed/Game/LevelValueDistributor.h"
#include "Managed/Game/LevelWaveAdvancer.h"
#include "Managed/Game/MinorWaveList.h"
#include "Managed/Game/NoiseVertexWobble.h"
#include "Managed/Game/OriginOrbiter.h"
#include "Managed/Game/PositionSpawner.h"
#include "Managed/Game/SelfDestroyer.h"
#include "Managed/Game/SineBob.h"
#include "Managed/Game/YawAngleAnimator.h"
#include "Managed/Game/YawSpinner.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Time;
using OrvexEngine::Vector3;

class SceneUtilityTest : public testing::Test {
protected:
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    static ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
    }
    static ScriptRef<OrvexEngine::Transform> TransformOf(GameObject& gameObject) { return Handle(gameObject)->get_transform(); }
    // Runs frames until `seconds` of game time have passed.
    void RunFor(float seconds) {
        const float start = Time::get_time();
        while (Time::get_time() - start < seconds - 1e-4f) scene.RunFrame();
    }
    OrvexTest::BehaviourScene scene;
};

TEST_F(SceneUtilityTest, TheOrbiterCirclesTheOriginAboutZ) {
    GameObject& object = scene.Make("orbiter");
    TransformOf(object)->set_position(Vector3(10, 0, 0));
    ScriptRef<OriginOrbiter> orbiter = Add<OriginOrbiter>(object);
    EXPECT_EQ(orbiter->degreesPerSecond, 20.0f);
    scene.RunFrame();   // starts it
    const Vector3 before = TransformOf(object)->get_position();
    const float angle0 = std::atan2(before.y, before.x);
    const float start = Time::get_time();
    RunFor(4.5f);
    const float turned = (Time::get_time() - start) * 20.0f * 3.14159265f / 180.0f;
    const Vector3 after = TransformOf(object)->get_position();
    EXPECT_NEAR(after.x, 10.0f * std::cos(angle0 + turned), 1e-3f);
    EXPECT_NEAR(after.y, 10.0f * std::sin(angle0 + turned), 1e-3f);
    EXPECT_NEAR(TransformOf(object)->get_eulerAngles().z, OrvexEngine::Mathf::Repeat((angle0 + turned) * 180.0f / 3.14159265f, 360.0f), 1e-2f);
}

TEST_F(SceneUtilityTest, TheFollowerSettlesAboveItsTargetWithoutOvershoot) {
    GameObject& target = scene.Make("target");
    GameObject& object = scene.Make("follower");
    TransformOf(object)->set_localPosition(Vector3(2, 5, 3));
    ScriptRef<HeightFollower> follower = Add<HeightFollower>(object);
    follower->target = TransformOf(target);
    RunFor(0.5f);
    OrvexTest::ExpectNear(TransformOf(object)->get_localPosition(), Vector3(2, 5, 3), 1e-4f);
    TransformOf(target)->set_localPosition(Vector3(0, 1, 0));
    float highest = 0;
    const float start = Time::get_time();
    while (Time::get_time() - start < 0.3f) {
        scene.RunFrame();
        highest = std::max(highest, TransformOf(object)->get_localPosition().y);
    }
    EXPECT_GT(TransformOf(object)->get_localPosition().y, 5.5f);
    RunFor(2.0f);
    highest = std::max(highest, TransformOf(object)->get_localPosition().y);
    EXPECT_LE(highest, 6.0f + 1e-4f);
    EXPECT_NEAR(follower->newHeight, 6.0f, 0.01f);
    EXPECT_EQ(TransformOf(object)->get_localPosition().x, 2.0f);
}

TEST_F(SceneUtilityTest, TheYawAnimatorWrapsItsHeadingAndOverwritesOtherYaw) {
    GameObject& object = scene.Make("heading");
    ScriptRef<YawAngleAnimator> animator = Add<YawAngleAnimator>(object);
    animator->degreesPerSecond = -90.0f;
    TransformOf(object)->set_eulerAngles(Vector3(10, 45, 0));
    scene.RunFrame();
    const float expected = OrvexEngine::Mathf::Repeat(-90.0f * Time::get_deltaTime(), 360.0f);
    EXPECT_NEAR(animator->angle, expected, 1e-4f);
    if (std::fabs(Time::get_deltaTime() - 1.0f / 60.0f) < 1e-6f) {
        EXPECT_NEAR(animator->angle, 358.5f, 1e-3f);
    }
    const Vector3 euler = TransformOf(object)->get_eulerAngles();
    EXPECT_NEAR(euler.x, 10.0f, 1e-3f);
    EXPECT_NEAR(euler.y, expected, 1e-2f);
}

TEST_F(SceneUtilityTest, ASineBobOfSpeedZeroSitsAtItsBaseHeight) {
    GameObject& object = scene.Make("bob");
    TransformOf(object)->set_position(Vector3(1, 7, 2));
    ScriptRef<SineBob> bob = Add<SineBob>(object);
    EXPECT_EQ(bob->amplitude, 1.0f);
    bob->baseHeight = 3.0f;
    RunFor(0.25f);
    OrvexTest::ExpectNear(TransformOf(object)->get_position(), Vector3(1, 3, 2), 1e-5f);
    bob->speed = 2.0f;
    scene.RunFrame();
    EXPECT_NEAR(TransformOf(object)->get_position().y, 3.0f + std::sin(bob->phase), 1e-5f);
}

TEST_F(SceneUtilityTest, FacingStopsWhenTheTargetIsDestroyed) {
    GameObject& target = scene.Make("target");
    TransformOf(target)->set_position(Vector3(0, 0, 10));
    GameObject& object = scene.Make("watcher");
    ScriptRef<FaceTarget> face = Add<FaceTarget>(object);
    face->target = TransformOf(target);
    TransformOf(target)->set_position(Vector3(10, 0, 0));
    scene.RunFrame();
    OrvexTest::ExpectNear(TransformOf(object)->get_forward(), Vector3(1, 0, 0), 1e-4f);
    const OrvexEngine::Quaternion facing = TransformOf(object)->get_rotation();
    OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>(Handle(target)));
    scene.RunFrame();
    const OrvexEngine::Quaternion after = TransformOf(object)->get_rotation();
    EXPECT_EQ(after.x, facing.x);
    EXPECT_EQ(after.y, facing.y);
    EXPECT_EQ(after.z, facing.z);
    EXPECT_EQ(after.w, facing.w);
}

TEST_F(SceneUtilityTest, TheSpinnerAddsTheRotationsYComponentAsDegrees) {
    GameObject& object = scene.Make("spinner");
    TransformOf(object)->set_rotation(OrvexEngine::Quaternion(0, 0.5f, 0, std::sqrt(0.75f)));
    const float startYaw = TransformOf(object)->get_eulerAngles().y;
    Add<YawSpinner>(object);
    scene.RunFrame();
    EXPECT_NEAR(TransformOf(object)->get_eulerAngles().y, startYaw + 0.5f + 20.0f * Time::get_deltaTime(), 1e-2f);
}

TEST_F(SceneUtilityTest, SelfDestructionWithAndWithoutDelayAndSpawningAtTheSpawnersPlace) {
    GameObject& first = scene.Make("now");
    GameObject& second = scene.Make("zero delay");
    ScriptRef<OrvexEngine::GameObject> firstHandle = Handle(first), secondHandle = Handle(second);
    Add<SelfDestroyer>(first)->DestroySelf();
    Add<SelfDestroyer>(second)->DestroySelf(0.0f);
    scene.RunFrame();
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(ScriptRef<OrvexEngine::Object>(firstHandle)));
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(ScriptRef<OrvexEngine::Object>(secondHandle)));

    GameObject& prefab = scene.Make("prefab");
    TransformOf(prefab)->set_rotation(OrvexEngine::Quaternion(0, 0.6f, 0, 0.8f));
    GameObject& spawnerObject = scene.Make("spawner");
    TransformOf(spawnerObject)->set_position(Vector3(4, 5, 6));
    Add<PositionSpawner>(spawnerObject)->SpawnHere(ScriptRef<OrvexEngine::Object>(Handle(prefab)));
    ScriptRef<OrvexEngine::GameObject> copy = OrvexEngine::GameObject::Find(ScriptString::FromUtf8("prefab(Clone)"));
    ASSERT_TRUE(OrvexEngine::Object::op_Implicit(ScriptRef<OrvexEngine::Object>(copy)));
    OrvexTest::ExpectNear(copy->get_transform()->get_position(), Vector3(4, 5, 6), 1e-5f);
    EXPECT_NEAR(copy->get_transform()->get_rotation().w, 1.0f, 1e-6f);
    OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>(copy));
}

TEST_F(SceneUtilityTest, TheWobbleWorksFromTheVerticesItFirstReadAndKeepsTheirCount) {
    using OrvexEngine::Mesh;
    GameObject& object = scene.Make("wobbly");
    ScriptRef<OrvexEngine::MeshFilter> filter = Handle(object)->AddComponent<OrvexEngine::MeshFilter>();
    ScriptRef<Mesh> shared = New<Mesh>();
    auto corners = ScriptArrayOf<Vector3>::Create(3);
    (*corners)[0] = Vector3(0, 0, 0);
    (*corners)[1] = Vector3(1, 0, 0);
    (*corners)[2] = Vector3(0, 1, 0);
    shared->set_vertices(corners);
    filter->set_sharedMesh(shared);
    ScriptRef<NoiseVertexWobble> wobble = Add<NoiseVertexWobble>(object);
    wobble->wobbleX = wobble->wobbleY = wobble->wobbleZ = false;
    scene.RunFrame();
    ScriptRef<Mesh> mesh = filter->get_mesh();
    auto sameAsCorners = [&] {
        auto now = mesh->get_vertices();
        if (now->GetLength() != 3) return false;
        for (int32_t i = 0; i < 3; ++i)
            if ((*now)[i].x != (*corners)[i].x || (*now)[i].y != (*corners)[i].y || (*now)[i].z != (*corners)[i].z) return false;
        return true;
    };
    EXPECT_TRUE(sameAsCorners());
    mesh->set_vertices(ScriptArrayOf<Vector3>::Create(5));   // a changed count does not resize the wobble
    scene.RunFrame();
    EXPECT_TRUE(sameAsCorners());
    wobble->wobbleY = true;
    scene.RunFrame();
    auto moved = mesh->get_vertices();
    ASSERT_EQ(moved->GetLength(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*moved)[i].x, (*corners)[i].x);
        EXPECT_EQ((*moved)[i].z, (*corners)[i].z);
    }
    OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>(Handle(object)));
    OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>(mesh));
    OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>(shared));
}

TEST_F(SceneUtilityTest, TheLevelLabelFillsAOneCharacterNumberAndMarkedCodesGetTheirOwnPrefix) {
    ScriptRef<LevelSettings> settings = Add<LevelSettings>(scene.Make("labelled level"));
    settings->displayName = ScriptString::FromUtf8("Moon");
    const struct { const char* code; const char* label; } cases[] = {
        {"lvl7", "Level Moon - 07"}, {"lvl12", "Level Moon - 12"}, {"lvl3_bonus", "Bonus 3_bonus"}, {"lvl", "Level Moon - "},
    };
    for (const auto& c : cases) {
        settings->levelCode = ScriptString::FromUtf8(c.code);
        EXPECT_EQ(settings->BuildLevelLabel()->ToUtf8(), c.label) << c.code;
    }
}

TEST_F(SceneUtilityTest, LevelSettingsAreFoundAgainAndAdvanceWavesWhileSubscribed) {
    GameObject& level = scene.Make("level");
    ScriptRef<LevelWaveAdvancer> advancer = Add<LevelWaveAdvancer>(level);
    advancer->lastIndex = 5;
    ScriptRef<LevelValueDistributor> distributor = Add<LevelValueDistributor>(level);
    ScriptRef<LevelSettings> settings = Add<LevelSettings>(level);
    settings->setupValue = 2.5f;
    EXPECT_EQ(settings->projectileBaseValue, 30.0f);
    EXPECT_EQ(LevelSettings::sharedThreshold, 80.0f);
    scene.RunFrame();
    EXPECT_EQ(LevelSettings::Instance().Object(), settings.Object());
    EXPECT_EQ(distributor->receivedValue, 2.5f);

    RaiseEvent(MinorWaveList::ListStarted);
    EXPECT_EQ(advancer->waveIndex, 1);
    advancer->set_enabled(false);
    RaiseEvent(MinorWaveList::ListStarted);
    EXPECT_EQ(advancer->waveIndex, 1);
    advancer->set_enabled(true);
    settings->set_enabled(false);   // unsubscribes
    RaiseEvent(MinorWaveList::ListStarted);
    EXPECT_EQ(advancer->waveIndex, 1);
    settings->set_enabled(true);
    RaiseEvent(MinorWaveList::ListStarted);
    EXPECT_EQ(advancer->waveIndex, 2);

    OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>(Handle(level)));
    GameObject& next = scene.Make("next level");
    ScriptRef<LevelSettings> variant = Add<LevelSettingsVariant>(next);
    EXPECT_EQ(variant->gravity, -9.8f);
    EXPECT_EQ(LevelSettings::Instance().Object(), variant.Object());
    OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>(Handle(next)));
    EXPECT_FALSE(LevelSettings::Instance());
}

}}  // namespace ORVEX_FILE_ID
