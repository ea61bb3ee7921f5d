// Every fixed text that two places of the game share (resource, object and prefab names, preference
// keys, methods started by name), defined once; the data builder writes its content under the same
// names.
#pragma once

namespace Game::Names {

// Resources.
inline constexpr char kGameConfigResource[] = "GameConfig";
inline constexpr char kSoundManagerPrefab[] = "Prefabs/SoundManager";

// The objects the singletons make for themselves.
inline constexpr char kAppManagerObject[] = "AppManager";
inline constexpr char kProgressManagerObject[] = "ProgressManager";
inline constexpr char kGameDataRegistryObject[] = "GameDataRegistry";
inline constexpr char kLevelManagerObject[] = "LevelManager";
inline constexpr char kSoundManagerObject[] = "SoundManager";

// Tags.
inline constexpr char kPlayerTag[] = "Player";
inline constexpr char kGroundTag[] = "Ground";
inline constexpr char kEnemyTag[] = "Enemy";
inline constexpr char kScriptedEnemyTag[] = "ScriptedEnemy";
inline constexpr char kProjectileTag[] = "Projectile";

// The five parts of a part view: three found by their path below it, two among its direct children.
inline constexpr char kPartBodyPath[] = "Model/Body";
inline constexpr char kPartFramePath[] = "Model/Frame";
inline constexpr char kPartTrimPath[] = "Model/Frame/Trim";
inline constexpr char kPartShadowChild[] = "Shadow";
inline constexpr char kPartGlowChild[] = "Glow";

// An enemy model's clips: the overlay layer's and the death clip.
inline constexpr char kEnemyOverlayClip[] = "overlay";
inline constexpr char kEnemyDeathClip[] = "death";

// Pools: the shared game pool of enemies, effects and coins, and the pickups pool whose coin
// prefab the wave director takes.
inline constexpr char kGamePool[] = "Game";
inline constexpr char kPickupPool[] = "Pickups";
inline constexpr char kCoinPrefab[] = "Coin";
// The pool of the projectiles' impact effects.
inline constexpr char kImpactPool[] = "Impacts";

// Preference keys.
inline constexpr char kReturningPlayerKey[] = "returningPlayer";
inline constexpr char kFirstLaunchKey[] = "firstLaunch";

// A level's saved result, "score,stars", under this prefix and the level's two ids; the level
// manager sums the scores of this sector.
inline constexpr char kSavedLevelScorePrefix[] = "levelScore.";
inline constexpr char kScoredSector[] = "sector1";

// Coroutines and methods started by name.
inline constexpr char kComboTimerMethod[] = "ComboTimer";
inline constexpr char kLightStepMethod[] = "StepLighting";
inline constexpr char kEnemyDeathRoutine[] = "DeathRoutine";
inline constexpr char kEnemyShatterMethod[] = "Shatter";
inline constexpr char kCountdownMethod[] = "Countdown";
inline constexpr char kOutcomeMethod[] = "AnnounceOutcome";

// The material properties that the lighting steps write: the lighting value of the lit surfaces and
// the glow of the third surface renderer.
inline constexpr char kLightingProperty[] = "_Lighting";
inline constexpr char kGlowProperty[] = "_GlowPower";

// The analytics event of a level's start and its parameter.
inline constexpr char kLevelStartEvent[] = "LevelStart";
inline constexpr char kLevelParameter[] = "level";

// The tween library's shaking builder and the keys of its table.
inline constexpr char kDeathTweenBuilder[] = "JitterPlace";
inline constexpr char kTweenAxisX[] = "axisx";
inline constexpr char kTweenAxisY[] = "axisy";
inline constexpr char kTweenAxisZ[] = "axisz";
inline constexpr char kTweenDuration[] = "duration";
inline constexpr char kTweenLocal[] = "local";

// The enemy spawners' timed spawns, invoked by name.
inline constexpr char kSpawnOneMethod[] = "SpawnOne";
inline constexpr char kSpawnAllMethod[] = "SpawnAll";

// A steps list's delayed finish, invoked by name.
inline constexpr char kFinishNowMethod[] = "FinishNow";

// The key of the downloaded integer setting.
inline constexpr char kRemoteSettingKey[] = "value";

// Enemy projectiles and effects: a blast's or pooled effect's lifetime and the beam's end, started
// by name.
inline constexpr char kLifetimeRoutine[] = "LifetimeRoutine";
inline constexpr char kBeamVanishMethod[] = "Vanish";
inline constexpr char kSinkRoutine[] = "SinkRoutine";
inline constexpr char kCollapseRoutine[] = "CollapseRoutine";

// Particle effects: the check for living particles, started by name, and the trail emitter's object.
inline constexpr char kWaitForParticlesRoutine[] = "WaitForParticles";
inline constexpr char kTrailEmitterObject[] = "TrailEmitter";

// The objective manager's object.
inline constexpr char kObjectiveManagerObject[] = "ObjectiveManager";

// The player's shots: their pool, the scene object homing shots fly under, and the shot's end that
// its launch schedules by name.
inline constexpr char kProjectilePool[] = "Projectiles";
inline constexpr char kHomingShotsObject[] = "HomingShots";
inline constexpr char kProjectileExpiryMethod[] = "Despawn";

// The player's vehicle: its model child, the animation states and mixing transforms it looks up,
// its throttle ramp started by name, and the tags of what stuns, slows or hurts it on contact.
inline constexpr char kVehicleModelChild[] = "Model";
inline constexpr char kVehicleDriveState[] = "drive";
inline constexpr char kVehicleIdleState[] = "idle";
inline constexpr char kVehicleStopReverseState[] = "stopReverse";
inline constexpr char kVehicleStopForwardState[] = "stopForward";
inline constexpr char kVehicleHurtState[] = "hurt";
inline constexpr char kVehicleMixChest[] = "Chest";
inline constexpr char kVehicleRampMethod[] = "RampThrottle";
inline constexpr char kStunTag[] = "Stunner";
inline constexpr char kSlowTag[] = "Slower";
inline constexpr char kTouchHazardTag[] = "TouchHazard";
inline constexpr char kObstacleTag[] = "Obstacle";

// The clip a carried building block plays, and the object the block pool makes for itself.
inline constexpr char kBlockCarriedClip[] = "carried";
inline constexpr char kBlockPoolObject[] = "BlockPool";

// The weapons: the base weapon's id and the five kinds' own, which are also the kind names of the
// objectives that allow only that weapon; the fire loop started by name and the default fire
// animation state.
inline constexpr char kPlainWeaponId[] = "Weapon";
inline constexpr char kBlasterWeaponId[] = "Blaster";
inline constexpr char kSpreadWeaponId[] = "Spread";
inline constexpr char kRemoteBombWeaponId[] = "RemoteBomb";
inline constexpr char kCaptureWeaponId[] = "Capture";
inline constexpr char kGatlingWeaponId[] = "Gatling";
inline constexpr char kWeaponFireLoop[] = "FireLoop";
inline constexpr char kWeaponFireState[] = "fire";
inline constexpr char kCaptureChargeRoutine[] = "ChargeShot";
inline constexpr char kGatlingSpinDownRoutine[] = "SpinDown";
inline constexpr char kGatlingBarrelState[] = "spin";

// The capture effect: the messages that hold and free its enemy, its timed release and finish
// invoked by name, and the two further names of its rewarded release.
inline constexpr char kEffectHoldMessage[] = "OnEffectHold";
inline constexpr char kEffectResumeMessage[] = "OnEffectResume";
inline constexpr char kEffectReleaseMethod[] = "Release";
inline constexpr char kEffectFinishMethod[] = "Finish";
inline constexpr char kFollowUpLifetimeRoutine[] = "LiveOut";

// A waiting coin shrinks away by this name, unless the vehicle takes it first.
inline constexpr char kCoinShrinkMethod[] = "Shrink";

}  // namespace Game::Names
