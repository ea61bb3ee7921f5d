// Hunting flyers: the strafing follower's distances and side changes, the laser drone's shots and
// its beam across a sleep, and the swarm's charges with their particles, attack turns, a laser
// whose member is shot down or whose swarm sleeps mid-shot, the wrap of its turn and the flight home.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/LineRenderer.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/Damageable.h"
#include "Managed/SecondaryScripts/LaserDroneAttack.h"
#include "Managed/SecondaryScripts/SteeringMotor.h"
#include "Managed/SecondaryScripts/StrafingFollower.h"
#include "Managed/SecondaryScripts/SwarmAttackCoordinator.h"
#include "Managed/SecondaryScripts/SwarmMember.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Particles/ParticleEmitter.h"
#include "Runtime/Text/LineRenderer.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace SecondaryGame;
using OrvexEngine::Vector3;

template <class T> ScriptRef<T> ScriptOf(MonoBehaviour& behaviour) { return ScriptRef<T>::FromObject(behaviour.GetInstance()); }

double GameTime() { return GetTimeManager().GetCurTime(); }

// A scene with the tagged player at the origin, facing +z, with its health.
class Hunters : public testing::Test {
protected:
    void SetUp() override {
        scene.RunFrame();
        player.SetTag(StringToTag("Player"));
        health = ScriptOf<Damageable>(scene.Add(player, Damageable::StaticClass()));
    }
    GameObject& MakeAt(const char* name, const Vector3f& at) {
        GameObject& object = scene.Make(name);
        object.GetTransformPtr()->SetPosition(at);
        return object;
    }
    ScriptRef<SteeringMotor> MotorOn(GameObject& object) { return ScriptOf<SteeringMotor>(scene.Add(object, SteeringMotor::StaticClass())); }
    // A laser drone at the origin, still disabled, on its motor and with its beam, a line renderer
    // on a child.
    ScriptRef<LaserDroneAttack> LaserDroneWithBeam(GameObject& drone, ::LineRenderer*& line) {
        ScriptRef<SteeringMotor> motor = MotorOn(drone);
        GameObject& beam = scene.MakeChild("beam", drone);
        std::string error;
        line = static_cast<::LineRenderer*>(AddComponentByName(beam, "LineRenderer", &error));
        EXPECT_NE(line, nullptr) << error;
        ScriptRef<LaserDroneAttack> attack = ScriptOf<LaserDroneAttack>(scene.AddDisabled(drone, LaserDroneAttack::StaticClass()));
        attack->motor = motor;
        attack->beam = ScriptRef<OrvexEngine::LineRenderer>::FromObject(ObjectToScriptingObject(line));
        return attack;
    }
    void Frame() { scene.RunFrame(3); }   // 0.05 s

    OrvexTest::BehaviourScene scene;
    GameObject& player = scene.Make("player");
    ScriptRef<Damageable> health;
};

TEST_F(Hunters, AFollowerKeepsItsDistanceByAngleAndDodgesOnlyInFront) {
    GameObject& enemy = MakeAt("follower", Vector3f(0, 0, 5));
    ScriptRef<SteeringMotor> motor = MotorOn(enemy);
    ScriptRef<StrafingFollower> follower = ScriptOf<StrafingFollower>(scene.AddDisabled(enemy, StrafingFollower::StaticClass()));
    follower->motor = motor;
    follower->set_enabled(true);   // started by the next frame
    // In front: 2.5 units from the player plus a unit to its side, the side changing every 0.8 s.
    std::vector<double> changes;
    for (int i = 0; i < 40; ++i) {
        const float side = follower->sideSign;
        Frame();
        if (follower->sideSign != side) changes.push_back(GameTime());
        const Vector3 move = motor->moveDirection;
        EXPECT_NEAR(move.x / move.z, follower->sideSign / -2.5f, 1e-4f);
        EXPECT_NEAR(motor->faceDirection.z, -1.0f, 1e-5f);
    }
    ASSERT_GE(changes.size(), 2u);
    for (size_t i = 1; i < changes.size(); ++i) EXPECT_NEAR(changes[i] - changes[i - 1], 0.85, 0.051);
    // At its side, facing the player: one unit away, on the side it stands.
    enemy.GetTransformPtr()->SetPosition(Vector3f(3, 0, 0));
    enemy.GetTransformPtr()->SetRotation(Quaternionf(0, -0.70710678f, 0, 0.70710678f));   // facing -x
    for (int i = 0; i < 20; ++i) {
        Frame();
        EXPECT_EQ(follower->sideSign, -1.0f);
        EXPECT_NEAR(follower->lastSideChange, GameTime(), 1e-4);
    }
    EXPECT_NEAR(motor->moveDirection.x / motor->moveDirection.z, 2.0f, 1e-3f);   // to (1, 0, -1)
    // Behind: one unit, no side offset.
    enemy.GetTransformPtr()->SetPosition(Vector3f(0, 0, -3));
    Frame();
    EXPECT_NEAR(motor->moveDirection.x, 0.0f, 1e-5f);
    EXPECT_NEAR(motor->moveDirection.z, 1.0f, 1e-5f);
}

TEST_F(Hunters, ADroneCloseAndFacingThePlayerShootsAndTheVisibleBeamShowsNoSecond) {
    player.GetTransformPtr()->SetPosition(Vector3f(0, 0, 1.5f));
    GameObject& drone = MakeAt("drone", Vector3f(0, 0, 0));
    ::LineRenderer* line = nullptr;
    ScriptRef<LaserDroneAttack> attack = LaserDroneWithBeam(drone, line);   // enabled: the beam still shows
    ASSERT_NE(line, nullptr);
    ScriptRef<SteeringMotor> motor = attack->motor;
    attack->set_enabled(true);
    EXPECT_EQ(motor->moveTarget, Vector3::get_zero());   // home
    const double start = GameTime();
    std::vector<double> shots;
    float before = health->health;
    while (GameTime() < 6 && shots.size() < 3) {
        Frame();
        EXPECT_TRUE(attack->close);
        EXPECT_EQ(motor->moveTarget, Vector3::get_zero());
        if (health->health == before) continue;
        shots.push_back(GameTime());
        EXPECT_LE(health->health, before - 5 / (1 + 0.70711f) + 1e-4f);
        EXPECT_GE(health->health, before - 5 - 1e-4f);
        before = health->health;
    }
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_NEAR(shots[0] - start, 1.05, 0.06);   // the first timer of a second
    for (size_t i = 1; i < shots.size(); ++i) {
        EXPECT_GE(shots[i] - shots[i - 1], 1.0 - 1e-6);
        EXPECT_LE(shots[i] - shots[i - 1], 2.05 + 1e-6);
    }
    // Far away it chases the player and holds its fire.
    player.GetTransformPtr()->SetPosition(Vector3f(0, 0, 5));
    for (int i = 0; i < 50; ++i) Frame();
    EXPECT_FALSE(attack->close);
    EXPECT_EQ(motor->moveTarget, (Vector3{0, 0, 5}));
    EXPECT_EQ(health->health, before);
}

// A drone put to sleep while its beam shows (a level part switched off as the player leaves)
// wakes without it, and its next shot shows the beam for its 0.2 s again.
TEST_F(Hunters, ADroneAsleepMidBurstWakesWithoutItsBeamAndShowsTheNextOne) {
    player.GetTransformPtr()->SetPosition(Vector3f(0, 0, 1.5f));
    GameObject& drone = MakeAt("drone", Vector3f(0, 0, 0));
    ::LineRenderer* line = nullptr;
    ScriptRef<LaserDroneAttack> attack = LaserDroneWithBeam(drone, line);
    ASSERT_NE(line, nullptr);
    std::string error;
    ASSERT_NE(AddComponentByName(drone, "AudioSource", &error), nullptr) << error;
    line->SetEnabled(false);
    ScriptRef<OrvexEngine::Material> material = New<OrvexEngine::Material>(
        ScriptString::FromUtf8("Shader \"Beam\" { Properties { _MainTex (\"Glow\", 2D) = \"white\" {} } SubShader { Pass { } } }"));
    attack->beam->set_sharedMaterial(material);
    attack->set_enabled(true);
    const auto shoot = [&] {
        const float before = health->health;
        while (health->health == before && GameTime() < 20) Frame();
        return health->health < before;
    };
    ASSERT_TRUE(shoot());
    ASSERT_TRUE(line->GetEnabled());
    drone.Deactivate();
    for (int i = 0; i < 20; ++i) Frame();
    drone.Activate();
    Frame();
    EXPECT_FALSE(line->GetEnabled());
    ASSERT_TRUE(shoot());
    EXPECT_TRUE(line->GetEnabled());
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_FALSE(line->GetEnabled());
    OrvexEngine::Object::DestroyImmediate(material->get_shader());
    OrvexEngine::Object::DestroyImmediate(material);
}

TEST_F(Hunters, WithThePlayerDestroyedTheFollowerHoversAndTheDroneGoesHome) {
    GameObject& flyer = MakeAt("follower", Vector3f(0, 0, 5));
    ScriptRef<SteeringMotor> followerMotor = MotorOn(flyer);
    ScriptRef<StrafingFollower> follower = ScriptOf<StrafingFollower>(scene.AddDisabled(flyer, StrafingFollower::StaticClass()));
    follower->motor = followerMotor;
    follower->set_enabled(true);
    GameObject& drone = MakeAt("drone", Vector3f(3, 0, 0));
    ScriptRef<SteeringMotor> droneMotor = MotorOn(drone);
    ScriptRef<LaserDroneAttack> attack = ScriptOf<LaserDroneAttack>(scene.AddDisabled(drone, LaserDroneAttack::StaticClass()));
    attack->motor = droneMotor;
    attack->set_enabled(true);
    player.GetTransformPtr()->SetPosition(Vector3f(0, 0, 1));
    for (int i = 0; i < 4; ++i) Frame();
    ASSERT_NE(followerMotor->moveDirection, Vector3::get_zero());
    ASSERT_EQ(droneMotor->moveTarget, (Vector3{0, 0, 1}));
    DestroyObjectHighLevel(&player, true);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(followerMotor->moveDirection, Vector3::get_zero());
    EXPECT_EQ(droneMotor->moveTarget, (Vector3{3, 0, 0}));
}

// Scene data whose turn points past the members filled in, a member left unset among them or the
// turn negative: the turn is wrapped into the entries, so the attack runs instead of raising.
TEST_F(Hunters, ASwarmTurnPastItsFilledEntriesIsWrappedIntoThem) {
    for (const int32_t turn : {2, 7, -1}) {
        GameObject& host = MakeAt("swarm", Vector3f(0, 0, 0));
        auto coordinator = ScriptOf<SwarmAttackCoordinator>(scene.AddDisabled(host, SwarmAttackCoordinator::StaticClass()));
        coordinator->members = ScriptArrayOf<ScriptRef<SteeringMotor>>::Create(3);
        coordinator->members->Set(0, MotorOn(MakeAt("member", Vector3f(-0.3f, 0, -2))));
        coordinator->members->Set(2, MotorOn(MakeAt("member", Vector3f(0.3f, 0, -2))));   // member 1 unset
        coordinator->attackerIndex = turn;
        coordinator->set_enabled(true);
        Frame();   // its start-up
        ASSERT_EQ(coordinator->entries->get_Count(), 2) << turn;
        const int32_t wrapped = ((turn % 2) + 2) % 2;
        EXPECT_EQ(coordinator->attackerIndex, wrapped) << turn;
        EXPECT_FLOAT_EQ(coordinator->entries->get_Item(wrapped)->charge, 0.5f) << turn;
        coordinator->playerInside = true;
        Frame();
        // The attacker backs away inside the orbit, the other member flies to its orbit point.
        for (int32_t i = 0; i < 2; ++i)
            EXPECT_NE(coordinator->entries->get_Item(i)->motor->moveDirection, Vector3::get_zero()) << turn << " " << i;
        DestroyObjectHighLevel(&host, true);
    }
}

class Swarm : public Hunters {
protected:
    void SetUp() override {
        Hunters::SetUp();
        // Three members 2 units short of the player, all facing it.
        GameObject& host = MakeAt("swarm", Vector3f(0, 0, 0));
        coordinator = ScriptOf<SwarmAttackCoordinator>(scene.AddDisabled(host, SwarmAttackCoordinator::StaticClass()));
        coordinator->members = ScriptArrayOf<ScriptRef<SteeringMotor>>::Create(3);
        for (int32_t i = 0; i < 3; ++i) {
            members.push_back(&MakeAt("member", Vector3f(0.3f * (i - 1), 0, -2)));
            coordinator->members->Set(i, MotorOn(*members.back()));
        }
        // The first member's charge particles, on a child.
        std::string error;
        sparks = static_cast<ParticleEmitter*>(AddComponentByName(scene.MakeChild("sparks", *members[0]), "EllipsoidParticleEmitter", &error));
        EXPECT_NE(sparks, nullptr) << error;
        coordinator->set_enabled(true);
        Frame();   // its start-up
    }
    void TearDown() override {
        if (!material) return;
        OrvexEngine::Object::DestroyImmediate(material->get_shader());
        OrvexEngine::Object::DestroyImmediate(material);
    }
    // A beam beside the first member's sparks, added after its start-up, and that member charged to
    // fire: the frames run until it has fired and its laser shows for 0.2 s.
    ::LineRenderer* FireTheFirstMembersLaser() {
        std::string error;
        auto* line = static_cast<::LineRenderer*>(AddComponentByName(*sparks->GetGameObjectPtr(), "LineRenderer", &error));
        EXPECT_NE(line, nullptr) << error;
        ScriptRef<OrvexEngine::LineRenderer> beam = ScriptRef<OrvexEngine::LineRenderer>::FromObject(ObjectToScriptingObject(line));
        material = New<OrvexEngine::Material>(
            ScriptString::FromUtf8("Shader \"Beam\" { Properties { _MainTex (\"Glow\", 2D) = \"white\" {} } SubShader { Pass { } } }"));
        beam->set_sharedMaterial(material);
        coordinator->entries->get_Item(0)->beam = beam;
        coordinator->entries->get_Item(0)->charge = 1;
        coordinator->playerInside = true;
        for (int i = 0; i < 20 && coordinator->attackerIndex == 0; ++i) Frame();
        EXPECT_EQ(coordinator->attackerIndex, 1);
        EXPECT_TRUE(line->GetEnabled());
        return line;
    }
    ScriptRef<SwarmAttackCoordinator> coordinator;
    std::vector<GameObject*> members;
    ParticleEmitter* sparks = nullptr;
    ScriptRef<OrvexEngine::Material> material;
};

TEST_F(Swarm, TheChargedMembersAttackInTurnTheFirstHalfCharged) {
    EXPECT_FLOAT_EQ(coordinator->entries->get_Item(0)->charge, 0.5f);
    coordinator->playerInside = true;
    struct Shot { int32_t attacker; double time; };
    std::vector<Shot> shots;
    const double start = GameTime();
    while (GameTime() < start + 9.5 && shots.size() < 4) {
        const int32_t attacker = coordinator->attackerIndex;
        Frame();
        // No particles below a charge of 0.8; sizes 0.3 and 0.45 at full charge.
        const float charge = coordinator->entries->get_Item(0)->charge;
        if (charge < 0.8f) {
            EXPECT_EQ(sparks->maxSize, 0.0f) << charge;
        }
        if (charge == 1) {
            EXPECT_FLOAT_EQ(sparks->minSize, 0.3f);
            EXPECT_FLOAT_EQ(sparks->maxSize, 0.45f);
        }
        if (coordinator->attackerIndex != attacker) shots.push_back({attacker, GameTime() - start});
    }
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_EQ(health->health, 80.0f);   // 5 a shot
    const int32_t order[] = {0, 1, 2, 0};
    for (size_t i = 0; i < shots.size(); ++i) EXPECT_EQ(shots[i].attacker, order[i]) << i;
    EXPECT_NEAR(shots[0].time, 3.05, 0.06);   // half charged
    EXPECT_NEAR(shots[1].time, 6.05, 0.06);   // a full charge
    EXPECT_GE(shots[2].time - shots[1].time, 1.0);
    EXPECT_LE(shots[2].time - shots[1].time, 1.25);
    EXPECT_NEAR(shots[3].time, shots[0].time + 6, 0.06);   // the first recharged from its shot
    EXPECT_FLOAT_EQ(coordinator->entries->get_Item(0)->charge, 0.05f / 6);
}

TEST_F(Swarm, AnAttackerThatDoesNotFaceThePlayerHoldsItsFire) {
    members[0]->GetTransformPtr()->SetRotation(Quaternionf(0, 0.70710678f, 0, 0.70710678f));   // facing +x
    coordinator->entries->get_Item(0)->charge = 1;
    coordinator->playerInside = true;
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(coordinator->attackerIndex, 0);
    EXPECT_EQ(health->health, 100.0f);
    EXPECT_LT(coordinator->members->Get(0)->moveDirection.z, 0.0f);   // backing away inside the orbit
}

TEST_F(Swarm, LosingTheLastEntryAsAttackerWrapsTheTurnAndTheMembersFlyHome) {
    coordinator->attackerIndex = 2;
    coordinator->playerInside = true;
    DestroyObjectHighLevel(members[2], true);
    Frame();
    coordinator->playerInside = false;
    EXPECT_EQ(coordinator->entries->get_Count(), 2);
    EXPECT_EQ(coordinator->attackerIndex, 0);
    // Outside: one member just off home arrives and switches off, one far away flies back.
    ScriptRef<SteeringMotor> near = coordinator->members->Get(0);
    ScriptRef<SteeringMotor> far = coordinator->members->Get(1);
    near->set_enabled(true);
    far->set_enabled(true);
    members[0]->GetTransformPtr()->SetPosition(Vector3f(-0.3f, 0.05f, -2));
    members[1]->GetTransformPtr()->SetPosition(Vector3f(0, 0, 3));
    Frame();
    EXPECT_FALSE(near->get_enabled());
    EXPECT_EQ(members[0]->GetTransformPtr()->GetPosition(), Vector3f(-0.3f, 0, -2));
    EXPECT_TRUE(far->get_enabled());
    EXPECT_NEAR(far->moveDirection.z, -0.2f, 1e-5f);
    EXPECT_NEAR(far->faceDirection.z, 1.0f, 1e-5f);
}

TEST_F(Swarm, APlayerDestroyedInsideTheTerritoryHasLeftItAndTheMembersGoHome) {
    coordinator->playerInside = true;
    for (int32_t i = 0; i < 3; ++i) coordinator->members->Get(i)->set_enabled(true);   // as its entering does
    Frame();
    DestroyObjectHighLevel(&player, true);
    Frame();
    for (int32_t i = 0; i < 3; ++i) EXPECT_FALSE(coordinator->members->Get(i)->get_enabled()) << i;   // home already
}

// A member shot down while its laser shows takes the beam with it: the laser ends with the beam,
// where the next frame of it ended the coordinator's coroutine in a null reference.
TEST_F(Swarm, AMemberDestroyedWhileItsLaserShowsEndsTheLaser) {
    ASSERT_TRUE(FireTheFirstMembersLaser());
    OrvexTest::ConsoleCapture console;
    DestroyObjectHighLevel(members[0], true);
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
    EXPECT_EQ(coordinator->entries->get_Count(), 2);
}

// A swarm switched off while a laser shows (its level part put to sleep as the player leaves)
// stops the laser's coroutine: the beam goes down with it rather than hanging in the air at its
// last points once the swarm wakes.
TEST_F(Swarm, ASwarmAsleepMidShotWakesWithoutTheBeam) {
    ::LineRenderer* line = FireTheFirstMembersLaser();
    ASSERT_TRUE(line);
    GameObject& host = *ScriptingObjectToObject<MonoBehaviour>(coordinator.Object())->GetGameObjectPtr();
    host.Deactivate();
    for (int i = 0; i < 6; ++i) Frame();
    host.Activate();
    for (int i = 0; i < 2; ++i) Frame();
    EXPECT_FALSE(line->GetEnabled());
}

}}  // namespace ::ORVEX_FILE_ID
