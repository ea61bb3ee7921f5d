/*
 * Tests the enemies' shells, bombs and beams: how they fall and turn around a planet, what they do
 * on contact, and how they return to the pool they were spawned from. Each test spawns a copy of a
 * prefab at height 10, launches it, and then either runs frames or sends it a contact message.
 * Movement is a fixed step per frame, so the flight tests count frames, while sinking, burning and
 * blast lifetimes are waited out in game time. Hazards announced on the way are counted by a
 * listener attached for the length of each test.
 */
#include <gtest/gtest.h>

#include "Managed/Game/EnemyBeam.h"
#include "Managed/Game/EnemyGroundBeam.h"
#include "Managed/Game/EnemyShotA.h"
#include "Managed/Game/EnemyShotB.h"
#include "Managed/Game/ExplosionEffect.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/Hazard.h"
#include "Managed/Game/SinkingEnemyProjectile.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/SphereCollider.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Tests/Managed/Game/BattleWorld.h"
#include "Tests/Managed/Game/HazardCounter.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using Game::EnemyProjectile;
using OrvexEngine::Vector3;
using OrvexTest::BattleWorld;
using OrvexTest::BehaviourScene;
using OrvexTest::StepPaths;

// Shells and beams from the game pool over a planet, and a player and a ground to touch.
class EnemyProjectileTest : public testing::Test {
protected:
    void SetUp() override {
        // The player's tag is one of the engine's own.
        RegisterTag(kFirstUserTag + 3, Game::Names::kGroundTag);
        counter = New<OrvexTest::HazardCounter>();
        // Kept as a member so that TearDown takes off the same handler; the event is static and
        // would otherwise carry it into later tests.
        handler = BindDelegate<Game::Hazard::HazardRaisedHandler>(counter, "OnHazard");
        Game::Hazard::add_HazardRaised(handler);
    }
    void TearDown() override { Game::Hazard::remove_HazardRaised(handler); }

    // A launched projectile of class T from the game pool, standing at height 10 on the planet's up axis.
    template <class T> ScriptRef<T> Launched(const char* name, float angularSpeed = 0.0f) {
        // Active, as a prefab asset is; it never launches, so it stays put.
        ScriptRef<T> prefab = world.Add<T>(scene.Make(name));
        // Remembered so that a test can spawn from the same prefab again and see the pool reuse a
        // returned copy.
        lastPrefab = prefab->get_transform();
        ScriptRef<OrvexEngine::Transform> spawned = SpawnLast();
        ScriptRef<T> shell = spawned->GetComponent<T>();
        // Set on the spawned copy before Launch, which takes the turn from it. The default of 0
        // gives a straight fall.
        shell->AngularSpeed0 = angularSpeed;
        shell->Launch(0.0f);
        return shell;
    }
    ScriptRef<OrvexEngine::Transform> SpawnLast() {
        return world.gamePool->Spawn(lastPrefab, Vector3(0, 10, 0), OrvexEngine::Quaternion::get_identity());
    }
    // A collider on a new object with that tag.
    ScriptRef<OrvexEngine::Collider> Tagged(const char* tag) {
        // The object is named after its tag and carries only a collider, which is all that a
        // contact handler is passed.
        ScriptRef<OrvexEngine::GameObject> object = StepPaths::Managed(scene.Make(tag));
        object->set_tag(ScriptString::FromUtf8(tag));
        return object->AddComponent<OrvexEngine::SphereCollider>();
    }
    static void Touch(const ScriptRef<EnemyProjectile>& shell, const ScriptRef<OrvexEngine::Collider>& other) {
        // Sends the contact message by name instead of waiting for the physics to find an overlap,
        // so a contact happens exactly when the test asks, wherever the two objects are.
        shell->get_gameObject()->SendMessage(ScriptString::FromUtf8("OnTriggerEnter"), other,
                                             OrvexEngine::SendMessageOptions::DontRequireReceiver);
    }
    // Waits in game time by running whole frames, so it can overshoot by up to a frame; the limits
    // in the tests leave room for that.
    void Wait(float seconds) {
        const float end = OrvexEngine::Time::get_time() + seconds;
        while (OrvexEngine::Time::get_time() < end) scene.RunFrame();
    }
    // The planet's centre is the origin, so the height is the length of the position.
    static float HeightOf(const ScriptRef<EnemyProjectile>& shell) { return shell->get_transform()->get_position().get_magnitude(); }

    BehaviourScene scene;
    // Built on the scene, so it has to be declared after it.
    BattleWorld world{scene};
    ScriptRef<OrvexTest::HazardCounter> counter;
    ScriptRef<Game::Hazard::HazardRaisedHandler> handler;
    ScriptRef<OrvexEngine::Transform> lastPrefab;
};

TEST_F(EnemyProjectileTest, AShellDropsFasterEachFrameAndWithoutTurnFallsStraightToTheCentre) {
    ScriptRef<EnemyProjectile> shell = Launched<Game::EnemyShotA>("Shell");
    EXPECT_FLOAT_EQ(shell->Height, 10.0f);
    // Each frame falls 0.011 further than the last: 0.361, 0.372, 0.383, 0.394. After the four
    // frames the shell has come down 1.51, to a height of 8.49.
    float previous = 10.0f, expectedDrop = 0.361f;
    for (int frame = 0; frame < 4; ++frame, expectedDrop += 0.011f) {
        world.Frames(1);
        EXPECT_NEAR(previous - HeightOf(shell), expectedDrop, 1e-4f) << "frame " << frame;
        previous = HeightOf(shell);
        // With no turn the shell stays on the axis it was spawned on.
        EXPECT_NEAR(shell->get_transform()->get_position().x, 0.0f, 1e-5f);
    }
}

// The fall is a step a frame: with the game paused a shell in the air came on down each frame and
// took the vehicle's life under the pause menu.
TEST_F(EnemyProjectileTest, AShellAndABombHoldWhereTheyAreInTheAirWhileTheGameIsPaused) {
    // Given a turn as well, so that the pause is checked for the sideways motion and not for the
    // fall alone.
    ScriptRef<EnemyProjectile> shell = Launched<Game::EnemyShotA>("Shell", 30.0f);
    ScriptRef<Game::EnemyShotB> bomb = world.gamePool->Spawn(world.Add<Game::EnemyShotB>(scene.Make("Bomb"))->get_transform(),
                                                             Vector3(0, 10, 0), OrvexEngine::Quaternion::get_identity())
                                           ->GetComponent<Game::EnemyShotB>();
    bomb->Launch(true, 0.0f);
    // Gets both moving before the pause, so that there are speeds to be held and not just starting
    // values.
    world.Frames(3);
    const Vector3 shellAt = shell->get_transform()->get_position();
    const Vector3 bombAt = bomb->get_transform()->get_position();
    const float shellSpeed = shell->RadialSpeed, bombSpeed = bomb->RadialSpeed;

    // The paused values are copied out and the time scale is put back before anything is checked,
    // so a failed check cannot leave the game paused.
    OrvexEngine::Time::set_timeScale(0.0f);
    world.Frames(120);
    const Vector3 pausedShellAt = shell->get_transform()->get_position();
    const Vector3 pausedBombAt = bomb->get_transform()->get_position();
    const float pausedShellSpeed = shell->RadialSpeed, pausedBombSpeed = bomb->RadialSpeed;
    OrvexEngine::Time::set_timeScale(1.0f);
    // Compared exactly: even one small step among the 120 frames has to show.
    EXPECT_EQ(pausedShellAt, shellAt);
    EXPECT_EQ(pausedBombAt, bombAt);
    EXPECT_EQ(pausedShellSpeed, shellSpeed);
    EXPECT_EQ(pausedBombSpeed, bombSpeed);

    // Back at speed both go on from where they stood, a frame's step at a time.
    world.Frames(1);
    // A falling shell has a negative radial speed, and gravity is added before the move. From
    // -0.383 the next speed is -0.394, so the height drops by 0.394.
    EXPECT_NEAR(shellAt.get_magnitude() - HeightOf(shell), -(shellSpeed - 0.011f), 1e-4f);
    // The bomb is still rising here, so the difference is taken the other way round; it loses
    // 0.041 of speed each frame before it moves.
    EXPECT_NEAR(bomb->Height - bombAt.get_magnitude(), bombSpeed - 0.041f, 1e-4f);
}

TEST_F(EnemyProjectileTest, AnUnmirroredLaunchReversesTheTurnAndAMirroredOneKeepsIt) {
    struct Case { bool mirrored; float speed; };
    for (Case c : {Case{false, -30.0f}, Case{true, 30.0f}}) {
        ScriptRef<Game::EnemyShotA> shell = Launched<Game::EnemyShotA>("Shell", 30.0f);
        // A second launch, by the overload that takes the mirrored flag: the stored turn of 30
        // becomes -30 without it and stays 30 with it.
        shell->Launch(c.mirrored, 0.0f);
        EXPECT_EQ(shell->AngularSpeed, c.speed) << "mirrored " << c.mirrored;
        world.Frames(2);
        // Turning about (0, 0, -1) by a positive speed carries the shell toward +x.
        EXPECT_EQ(shell->get_transform()->get_position().x > 0, c.speed > 0) << "mirrored " << c.mirrored;
    }
}

TEST_F(EnemyProjectileTest, ContactsBlowUpShellsOnThePlayerAndTheGroundButBeamsOnlyOnThePlayer) {
    // The last column counts announced hazards. Only a hit on the player raises one: a shell that
    // hits the ground blows up without an announcement, and an enemy's collider sets nothing off.
    struct Case { bool beam; const char* tag; bool explodes; int32_t announced; };
    for (Case c : {Case{false, Game::Names::kPlayerTag, true, 1}, Case{false, Game::Names::kGroundTag, true, 0},
                   Case{false, Game::Names::kEnemyTag, false, 0}, Case{true, Game::Names::kGroundTag, false, 0},
                   Case{true, Game::Names::kPlayerTag, true, 1}}) {
        const ScriptRef<EnemyProjectile> shell =
            c.beam ? ScriptRef<EnemyProjectile>(Launched<Game::EnemyBeam>("Beam")) : ScriptRef<EnemyProjectile>(Launched<Game::EnemyShotA>("Shell"));
        // The counter serves all the cases, so it starts again from zero for each.
        counter->heard = 0;
        const ScriptRef<OrvexEngine::Collider> other = Tagged(c.tag);
        Touch(shell, other);
        Touch(shell, other);   // a second contact after blowing up does nothing
        EXPECT_EQ(shell->Exploded, c.explodes) << c.tag << (c.beam ? " beam" : " shell");
        EXPECT_EQ(shell->armed, !c.explodes) << c.tag;
        // One that blew up is back in the pool by now, without a frame having been run; the others
        // are still out.
        EXPECT_EQ(world.gamePool->IsSpawned(shell->get_transform()), !c.explodes) << c.tag;
        EXPECT_EQ(counter->heard, c.announced) << c.tag;
    }
}

TEST_F(EnemyProjectileTest, AShellSpawnedAgainMayBlowUpAgain) {
    ScriptRef<EnemyProjectile> shell = Launched<Game::EnemyShotA>("Shell");
    Touch(shell, Tagged(Game::Names::kGroundTag));
    ASSERT_TRUE(shell->Exploded);
    ScriptRef<OrvexEngine::Transform> again = SpawnLast();
    // The pool hands out the very same copy, so its state has to be cleared on spawning. With
    // Exploded still set, the shell would ignore every contact of its next flight.
    EXPECT_EQ(again.Get(), shell->get_transform().Get());
    EXPECT_FALSE(shell->Exploded);
}

TEST_F(EnemyProjectileTest, AGroundBeamSurvivesTheGroundAndOnVanishingDisarmsHidesItsBeamAndCollapses) {
    ScriptRef<Game::EnemyGroundBeam> beam = Launched<Game::EnemyGroundBeam>("GroundBeam");
    // The visible ray is an object apart from the beam and is attached as its payload, so hiding
    // it and collapsing it can be seen separately from the beam.
    ScriptRef<OrvexEngine::GameObject> ray = StepPaths::Managed(scene.Make("Ray"));
    ray->get_transform()->set_localScale(Vector3(0.5f, 1, 1));
    beam->Payload = ray->get_transform();
    EXPECT_TRUE(beam->IsArmed());
    // A ground contact must leave the beam as it is, still able to vanish in its own way
    // afterwards.
    Touch(beam, Tagged(Game::Names::kGroundTag));
    EXPECT_FALSE(beam->Exploded);
    beam->Vanish();
    // Disarming and hiding the ray happen at once, within the call. The collapse of its scale and
    // the switching off of the beam take time and are checked after the wait.
    EXPECT_FALSE(beam->IsArmed());
    EXPECT_FALSE(beam->armed);
    EXPECT_FALSE(ray->get_activeSelf());
    Wait(0.5f);
    EXPECT_EQ(ray->get_transform()->get_localScale(), beam->CollapsedScale);
    EXPECT_FALSE(beam->get_gameObject()->get_activeSelf());
}

TEST_F(EnemyProjectileTest, ASinkingShellSinksIntoTheGroundBeforeItBlowsUp) {
    ScriptRef<Game::SinkingEnemyProjectile> shell = Launched<Game::SinkingEnemyProjectile>("Sinker");
    Touch(shell, Tagged(Game::Names::kGroundTag));
    // The contact disarms the shell straight away but the blast is put off, so during the sinking
    // it is neither armed nor exploded.
    EXPECT_FALSE(shell->armed);
    EXPECT_FALSE(shell->Exploded);
    // At 0.9 seconds it is still sinking; by 2.2 seconds in all it must have blown up and gone
    // back to the pool.
    Wait(0.9f);
    EXPECT_TRUE(world.gamePool->IsSpawned(shell->get_transform()));
    Wait(1.3f);
    EXPECT_TRUE(shell->Exploded);
    EXPECT_FALSE(world.gamePool->IsSpawned(shell->get_transform()));
}

TEST_F(EnemyProjectileTest, ABombRisesForItsFirstFramesThenFallsAndBurnsWhereItLands) {
    struct Case { bool mirrored; float speed; bool fire; };
    for (Case c : {Case{true, 18.0f, true}, Case{false, -18.0f, false}}) {
        SCOPED_TRACE(c.mirrored);
        ScriptRef<Game::EnemyShotB> prefab = world.Add<Game::EnemyShotB>(scene.Make("Bomb"));
        // An inactive object serves as the fire's prefab; the spawned copies are counted by its
        // name. The second case has no fire at all, and the bomb must still burn out and return.
        if (c.fire) prefab->ExplosionPrefab = StepPaths::Managed(scene.Make("Fire", false))->get_transform();
        ScriptRef<Game::EnemyShotB> bomb = world.gamePool->Spawn(prefab->get_transform(), Vector3(0, 10, 0),
                                                                 OrvexEngine::Quaternion::get_identity())->GetComponent<Game::EnemyShotB>();
        world.Frames(1);
        bomb->Launch(c.mirrored, 0.0f);
        EXPECT_EQ(bomb->AngularSpeed, c.speed);
        int rising = 0;
        // Runs until the bomb is clearly falling, counting the frames in which it gained height.
        // At 0.041 of speed lost per frame, 23 rises mean a launch speed of between 0.943 and
        // 0.984.
        for (float last = bomb->Height; bomb->RadialSpeed > -0.5f; last = bomb->Height) {
            world.Frames(1);
            if (bomb->Height > last) ++rising;
        }
        EXPECT_EQ(rising, 23);
        EXPECT_EQ(bomb->get_transform()->get_position().x > 0, c.speed > 0);
        bomb->get_gameObject()->SendMessage(ScriptString::FromUtf8("OnTriggerEnter"), Tagged(Game::Names::kGroundTag),
                                            OrvexEngine::SendMessageOptions::DontRequireReceiver);
        // Landing ends the flight at once, but the bomb stays out of the pool while it burns.
        EXPECT_FALSE(bomb->Active);
        // The burn is pinned between two moments: at 2.9 seconds bomb and fire are still there,
        // and by 3.2 both are back.
        Wait(2.9f);
        EXPECT_TRUE(world.gamePool->IsSpawned(bomb->get_transform()));
        EXPECT_EQ(world.SpawnedNamed("Fire"), c.fire ? 1 : 0);
        Wait(0.3f);
        EXPECT_FALSE(world.gamePool->IsSpawned(bomb->get_transform()));
        EXPECT_EQ(world.SpawnedNamed("Fire"), 0);
    }
}

// A blast rides on what it hit, and a switched-off object's coroutines stop, its children's with
// them: the blast's lifetime wait among them, it stayed on the player switched back on, for good,
// and never went back to the pool.
TEST_F(EnemyProjectileTest, ABlastOnAPlayerSwitchedOffAndOnStillGoesBackToThePool) {
    // Two ways to interrupt the blast: the whole player goes off with the blast under it, or just
    // the blast's own component does.
    for (const bool object : {true, false}) {
        SCOPED_TRACE(object ? "the player" : "the blast's component");
        ScriptRef<EnemyProjectile> shell = Launched<Game::EnemyShotA>("Shell");
        // Each round has its own name, so the count by name cannot pick up a blast from the round
        // before.
        const char* name = object ? "Blast" : "OtherBlast";
        const ScriptRef<Game::ExplosionEffect> blastPrefab = world.Add<Game::ExplosionEffect>(scene.Make(name, false));
        shell->ExplosionPrefab = blastPrefab->get_transform();
        const ScriptRef<OrvexEngine::Collider> player = Tagged(Game::Names::kPlayerTag);
        Touch(shell, player);
        ASSERT_EQ(world.SpawnedNamed(name), 1);
        // The blast is found among the player's children because it is attached to what it hit;
        // that is why switching the player off reaches it.
        const ScriptRef<Game::ExplosionEffect> blast = player->get_transform()->GetComponentInChildren<Game::ExplosionEffect>();
        ASSERT_TRUE(blast);
        // Part of the blast's life passes before the interruption, so it is cut off in the middle
        // of its wait.
        Wait(0.5f);
        const auto switchOn = [&](bool on) {
            if (object) player->get_gameObject()->SetActive(on);
            else blast->set_enabled(on);
        };
        switchOn(false);
        Wait(1.0f);
        switchOn(true);
        Wait(1.1f);
        // Switched back on, the blast must still finish and go back to the pool, and let go of the
        // object it rode on, so that a reused copy starts unattached.
        EXPECT_EQ(world.SpawnedNamed(name), 0);
        EXPECT_FALSE(blast->AttachedTo);
    }
}

// As the barrels fire theirs: a copy the pool never made is not the pool's to take back.
TEST_F(EnemyProjectileTest, ABombMadeOutsideThePoolIsDestroyedOnceBurntOutAndItsFireGoesBack) {
    ScriptRef<Game::EnemyShotB> prefab = world.Add<Game::EnemyShotB>(scene.Make("Bomb"));
    prefab->ExplosionPrefab = StepPaths::Managed(scene.Make("Fire", false))->get_transform();
    // Copied directly, so the pool has no record of this bomb, while the fire it spawns does come
    // from the pool.
    const ScriptRef<OrvexEngine::GameObject> made = script_cast<OrvexEngine::GameObject>(
        OrvexEngine::Object::Instantiate(prefab->get_gameObject(), Vector3(0, 10, 0), OrvexEngine::Quaternion::get_identity()));
    const ScriptRef<Game::EnemyShotB> bomb = made->GetComponent<Game::EnemyShotB>();
    world.Frames(1);
    bomb->Launch(false, 0.0f);
    world.Frames(5);
    // The landing is only this message; after five frames the bomb is still in the air.
    made->SendMessage(ScriptString::FromUtf8("OnTriggerEnter"), Tagged(Game::Names::kGroundTag),
                      OrvexEngine::SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(world.SpawnedNamed("Fire"), 1);
    Wait(3.2f);
    // The handle itself is still held, so it is the object behind it that is asked about: the bomb
    // must be destroyed, not just switched off, while its fire returns to the pool as usual.
    EXPECT_FALSE(Game::IsLive(made));
    EXPECT_EQ(world.SpawnedNamed("Fire"), 0);
}

}}  // namespace ::ORVEX_FILE_ID
