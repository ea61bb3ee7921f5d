// Starts the object model, the script runtime and a MonoManager that loads the engine assembly and
// the game's own image, with the scripts of the game behaviours the tests add by type, once for
// the tests that run game behaviours in a scene.
#include <gtest/gtest.h>

#include "Managed/Game/AnimationClipCache.h"
#include "Managed/Game/AnimationStep.h"
#include "Managed/Game/AppManager.h"
#include "Managed/Game/BoomsicleExplosionProjectile.h"
#include "Managed/Game/Building.h"
#include "Managed/Game/BuildingBlock.h"
#include "Managed/Game/BuildingManager.h"
#include "Managed/Game/CaptureProjectile.h"
#include "Managed/Game/CaptureWeapon.h"
#include "Managed/Game/CoinPickup.h"
#include "Managed/Game/CollisionRelay.h"
#include "Managed/Game/ContactTrigger.h"
#include "Managed/Game/DeliveryStep.h"
#include "Managed/Game/DeviceProfile.h"
#include "Managed/Game/EffectProjectile.h"
#include "Managed/Game/EnemyBeam.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/EnemyBehavior_AlternatingShooter.h"
#include "Managed/Game/EnemyBehavior_Boss.h"
#include "Managed/Game/EnemyBehavior_CarrierShooter.h"
#include "Managed/Game/EnemyBehavior_CyclingShooter.h"
#include "Managed/Game/EnemyBehavior_Gunship.h"
#include "Managed/Game/EnemyBehavior_Hatch.h"
#include "Managed/Game/EnemyBehavior_HatchBoss.h"
#include "Managed/Game/EnemyBehavior_PacedShooter.h"
#include "Managed/Game/EnemyBehavior_Scripted.h"
#include "Managed/Game/EnemyBehavior_Shooter.h"
#include "Managed/Game/EnemyBehavior_TwinShooter.h"
#include "Managed/Game/EnemyBehavior_VolleyShooter.h"
#include "Managed/Game/EnemyGroundBeam.h"
#include "Managed/Game/EnemyShield.h"
#include "Managed/Game/EnemyShotA.h"
#include "Managed/Game/EnemyShotB.h"
#include "Managed/Game/EnemySpawner.h"
#include "Managed/Game/EnemySpawner_Boss.h"
#include "Managed/Game/EnemySpawner_Loop.h"
#include "Managed/Game/ExplosionEffect.h"
#include "Managed/Game/GameDataRegistry.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GatlingWeapon.h"
#include "Managed/Game/HomingProjectile.h"
#include "Managed/Game/HomingWeapon.h"
#include "Managed/Game/KeyDisplayMarker.h"
#include "Managed/Game/KeyboardSphereShipBullet.h"
#include "Managed/Game/KindFourStep.h"
#include "Managed/Game/KindThreeStep.h"
#include "Managed/Game/LaunchedProjectile.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/LevelSceneDirectory.h"
#include "Managed/Game/MajorWave_Boss.h"
#include "Managed/Game/MajorWave_Lists.h"
#include "Managed/Game/MinorWaveList.h"
#include "Managed/Game/NameGenerator.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/OrbitMover.h"
#include "Managed/Game/PathMover.h"
#include "Managed/Game/PlainProjectile.h"
#include "Managed/Game/PooledEffect.h"
#include "Managed/Game/PooledParticleEffect.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/ProjectileBlocker.h"
#include "Managed/Game/ProjectileRoot.h"
#include "Managed/Game/ProjectileStopper.h"
#include "Managed/Game/RemoteBombWeapon.h"
#include "Managed/Game/SceneChanger.h"
#include "Managed/Game/SceneLoadCarrier.h"
#include "Managed/Game/SectorMap_MenuBar.h"
#include "Managed/Game/SectorMap_PathBar.h"
#include "Managed/Game/SectorMap_Planet.h"
#include "Managed/Game/SectorMap_PlanetLabel.h"
#include "Managed/Game/SectorMap_PlanetPanel.h"
#include "Managed/Game/SectorMap_PlanetPip.h"
#include "Managed/Game/SectorMeshBuilder.h"
#include "Managed/Game/SingleClipAnimator.h"
#include "Managed/Game/SinkingEnemyProjectile.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/Game/SpawnedPose.h"
#include "Managed/Game/SpreadWeapon.h"
#include "Managed/Game/StepDriver.h"
#include "Managed/Game/StoreMenu.h"
#include "Managed/Game/StraightProjectile.h"
#include "Managed/Game/SurfaceArc.h"
#include "Managed/Game/TrailEmitter.h"
#include "Managed/Game/TriggeredStep.h"
#include "Managed/Game/TutorialTarget.h"
#include "Managed/Game/UIManager.h"
#include "Managed/Game/UI_AnimationToggle.h"
#include "Managed/Game/UI_Gameplay_CounterPip.h"
#include "Managed/Game/UI_Gameplay_FloatingScore.h"
#include "Managed/Game/UI_Gameplay_StepSlot.h"
#include "Managed/Game/UI_Gameplay_EnemyIndicatorAlert.h"
#include "Managed/Game/UI_Gameplay_EnemyIndicatorBasic.h"
#include "Managed/Game/UI_Gameplay_SpriteFrameSwitch.h"
#include "Managed/Game/UI_Gameplay_UnitStatusIcon.h"
#include "Managed/Game/UI_Gameplay_ObjectiveElement.h"
#include "Managed/Game/WaveDirector.h"
#include "Managed/Game/WeaponBehaviour.h"
#include "Managed/UIToolkit/ActiveAnimation.h"
#include "Managed/UIToolkit/SpringPanel.h"
#include "Managed/UIToolkit/TweenColor.h"
#include "Managed/UIToolkit/TweenPosition.h"
#include "Managed/UIToolkit/TweenRotation.h"
#include "Managed/UIToolkit/TweenScale.h"
#include "Managed/UIToolkit/UIFilledSprite.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Player/PlayerState.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Mono/MonoScript.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Support/EngineMemoryEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

// Brackets the whole test run with one shared script world: it starts the script engine and
// manager, makes a script object for each listed class and switches the world to playing, then
// undoes this in the opposite direction once the tests are over. It hangs on the test framework's
// environment events rather than on a fixture, so the tests share a single start. Order matters
// both ways: classes can be looked up only after the manager has started, and leftover objects are
// destroyed while the script runtime still runs.
class GameBehaviourListener : public testing::EmptyTestEventListener {
public:
    // The framework raises this event after the SetUp of the registered environments, whatever
    // order they were registered in, so the engine memory environment has been set up by the time
    // the script engine starts. A failed ASSERT_TRUE here returns from this method at once and
    // leaves the later steps undone. It also counts as a fatal failure of the global set-up, after
    // which the framework runs no tests, so none meets a half-started runtime.
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        // The engine comes first because the manager started next loads its assemblies into the
        // script runtime.
        ASSERT_TRUE(OrvexTest::StartScriptEngine());
        // The game's own image is handed over under the name Game.dll, and the same name closes
        // the list of assemblies. The two spellings have to agree for the list entry to mean this
        // image, so a rename has to change both.
        ASSERT_TRUE(OrvexTest::StartScriptManager(Game::kGameImage, "Game.dll", {"OrvexEngine.dll", "OrvexSecond.dll", "Game.dll"}));
        // The tween library builds on the game's folder: its class is found by name.
        for (ScriptClass* klass : {Game::AppManager::StaticClass(), Game::GameDataRegistry::StaticClass(),
                                   Game::LevelManager::StaticClass(), Game::LevelSceneDirectory::StaticClass(),
                                   Game::ProgressManager::StaticClass(),
                                   Game::SoundManager::StaticClass(), Game::WeaponBehaviour::StaticClass(),
                                   Game::AnimationClipCache::StaticClass(), Game::AnimationStep::StaticClass(), Game::DeliveryStep::StaticClass(),
                                   Game::KindFourStep::StaticClass(), Game::KindThreeStep::StaticClass(),
                                   Game::OrbitMover::StaticClass(), Game::PathMover::StaticClass(), Game::PooledEffect::StaticClass(),
                                   Game::SingleClipAnimator::StaticClass(), Game::StepDriver::StaticClass(), Game::TriggeredStep::StaticClass(),
                                   Game::EnemyBehavior::StaticClass(), Game::EnemyBehavior_Boss::StaticClass(),
                                   Game::EnemyBehavior_Scripted::StaticClass(),
                                   Game::EnemyBehavior_AlternatingShooter::StaticClass(),
                                   Game::EnemyBehavior_CarrierShooter::StaticClass(), Game::EnemyBehavior_CyclingShooter::StaticClass(),
                                   Game::EnemyBehavior_Gunship::StaticClass(), Game::EnemyBehavior_Hatch::StaticClass(),
                                   Game::EnemyBehavior_HatchBoss::StaticClass(), Game::EnemyBehavior_PacedShooter::StaticClass(),
                                   Game::EnemyBehavior_Shooter::StaticClass(), Game::EnemyBehavior_TwinShooter::StaticClass(),
                                   Game::EnemyBehavior_VolleyShooter::StaticClass(), Game::EnemyShield::StaticClass(),
                                   Game::CollisionRelay::StaticClass(), Game::ContactTrigger::StaticClass(),
                                   Game::KeyDisplayMarker::StaticClass(), Game::ProjectileBlocker::StaticClass(),
                                   Game::ProjectileStopper::StaticClass(), Game::SurfaceArc::StaticClass(),
                                   Game::EnemySpawner::StaticClass(), Game::EnemySpawner_Boss::StaticClass(),
                                   Game::EnemySpawner_Loop::StaticClass(), Game::MinorWaveList::StaticClass(),
                                   Game::MajorWave_Boss::StaticClass(), Game::MajorWave_Lists::StaticClass(),
                                   Game::WaveDirector::StaticClass(), Game::BuildingBlock::StaticClass(),
                                   Game::Building::StaticClass(), Game::BuildingManager::StaticClass(),
                                   Game::CoinPickup::StaticClass(), Game::TutorialTarget::StaticClass(), UIToolkit::TweenScale::StaticClass(),
                                   Game::ObjectiveManager::StaticClass(),
                                   Game::EnemyBeam::StaticClass(), Game::EnemyGroundBeam::StaticClass(), Game::EnemyShotA::StaticClass(),
                                   Game::EnemyShotB::StaticClass(), Game::SinkingEnemyProjectile::StaticClass(),
                                   Game::ExplosionEffect::StaticClass(), Game::PooledParticleEffect::StaticClass(),
                                   Game::TrailEmitter::StaticClass(),
                                   Game::PlainProjectile::StaticClass(), Game::StraightProjectile::StaticClass(),
                                   Game::LaunchedProjectile::StaticClass(), Game::ProjectileRoot::StaticClass(),
                                   Game::BoomsicleExplosionProjectile::StaticClass(), Game::CaptureProjectile::StaticClass(),
                                   Game::EffectProjectile::StaticClass(), Game::SpreadWeapon::StaticClass(),
                                   Game::RemoteBombWeapon::StaticClass(), Game::CaptureWeapon::StaticClass(),
                                   Game::GatlingWeapon::StaticClass(), Game::HomingWeapon::StaticClass(),
                                   Game::HomingProjectile::StaticClass(),
                                   Game::KeyboardSphereShipBullet::StaticClass(),
                                   Game::SceneChanger::StaticClass(), Game::SceneLoadCarrier::StaticClass(),
                                   Game::NameGenerator::StaticClass(), Game::UI_Gameplay_ObjectiveElement::StaticClass(),
                                   Game::DeviceProfile::StaticClass(), Game::SpawnedPose::StaticClass(), Game::SectorMeshBuilder::StaticClass(),
                                   UIToolkit::TweenColor::StaticClass(), UIToolkit::ActiveAnimation::StaticClass(),
                                   UIToolkit::TweenPosition::StaticClass(), UIToolkit::TweenRotation::StaticClass(),
                                   UIToolkit::UILabel::StaticClass(), UIToolkit::UIFilledSprite::StaticClass(),
                                   Game::UI_AnimationToggle::StaticClass(), Game::UI_Gameplay_CounterPip::StaticClass(),
                                   Game::UI_Gameplay_FloatingScore::StaticClass(), Game::UI_Gameplay_StepSlot::StaticClass(),
                                   Game::UI_Gameplay_EnemyIndicatorAlert::StaticClass(), Game::UI_Gameplay_EnemyIndicatorBasic::StaticClass(),
                                   Game::UI_Gameplay_SpriteFrameSwitch::StaticClass(), Game::UI_Gameplay_UnitStatusIcon::StaticClass(),
                                   UIToolkit::UISprite::StaticClass(), UIToolkit::UISlider::StaticClass(), UIToolkit::SpringPanel::StaticClass(),
                                   Game::SectorMap_MenuBar::StaticClass(), Game::SectorMap_PathBar::StaticClass(),
                                   Game::SectorMap_Planet::StaticClass(), Game::SectorMap_PlanetLabel::StaticClass(),
                                   Game::SectorMap_PlanetPanel::StaticClass(), Game::SectorMap_PlanetPip::StaticClass(),
                                   Game::StoreMenu::StaticClass(), Game::UIManager::StaticClass(),
                                   Domain::Get()->FindClass("", "TweenKit")}) {
            // The braced list is complete before the first pass of the loop, so the StaticClass
            // calls and the lookup by name have finished before any script object is made. They
            // still come after the manager's start, which they depend on. The first class that
            // gets no script ends the set-up here: if the third one failed, the first two would
            // have their scripts, the rest would have none and the world would not be set playing.
            ASSERT_TRUE(CreateMonoScriptForClass(klass));
        }
        // Last of the steps, so the scripts are made while the world is not yet playing and the
        // flag goes up only when all of them exist.
        SetIsWorldPlaying(true);
    }
    // Raised after the last test and before the environments' own TearDown, so the engine memory
    // environment has not been torn down while objects are destroyed and the runtime stops. The
    // steps mirror the set-up: the playing flag, then the objects, then the manager, then the
    // engine.
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        // Cleared first, so the destruction below happens in a world that is no longer playing.
        SetIsWorldPlaying(false);
        dynamic_array<int> kept(kMemManager);   // the managers' objects marked to survive level loads
        // Swapping with an empty array empties the player state's list in one step, before the
        // objects it refers to are destroyed. If the list held the ids 12 and 40, the player state
        // now holds none and kept holds both. The storage taken over is freed when kept goes out
        // of scope at the end of this method, still ahead of the memory environment's TearDown.
        kept.swap(GetPlayerState().dontDestroyOnLoad);
        // Has to come before the two stops: behaviours and their scripts are tied to the script
        // runtime, so they must go while it is still there.
        DestroyWhatTheTestsLeft();
        // The manager stops before the engine it was started on.
        OrvexTest::StopScriptManager();
        OrvexTest::StopScriptEngine();
    }

private:
    // As the player's shutdown does: the scripts above and those made as tests added components by
    // type, and the materials renderers instantiated, outlive every scene.
    static void DestroyWhatTheTestsLeft() {
        dynamic_array<Object*> left(kMemTempAlloc);
        // Asking for the root class Object gathers objects of all kinds, game managers among them,
        // which is why a second list is filtered from this one.
        Object::FindAllDerivedObjectPointers(kClassObject, &left, true);
        dynamic_array<Object*> doomed(kMemTempAlloc);
        // Objects derived from GameManager are passed over, so they are still there for the two
        // stops that follow. Of five objects found with two managers among them, three go into
        // doomed.
        for (Object* object : left)
            if (!object->IsDerivedFrom(kClassGameManager)) doomed.push_back(object);
        // One call takes the whole batch, so no list is being walked while its objects disappear.
        // Afterwards the pointers in both arrays refer to destroyed objects and must not be read;
        // the arrays only release their own storage on return. With nothing left over, the size
        // passed is 0.
        DestroyObjects(doomed.data(), int(doomed.size()));
    }
};

// The framework takes ownership of the environment, so nothing here deletes it. The variable
// exists to make the registration run during static initialisation, before main can start the
// tests.
testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
// The comma expression appends the listener and then yields true, which gives a namespace-scope
// constant something to be initialised with and so runs the call before main. The listener list
// owns the object from then on and deletes it. Its place relative to the line above does not
// matter, because the set-up event comes after the environments' SetUp in any case.
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new GameBehaviourListener), true);

}}  // namespace ::ORVEX_FILE_ID
