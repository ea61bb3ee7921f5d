// Every fixed text that two places of the game share (resource, object and prefab names, preference
// keys, methods started by name), defined once; the data builder writes its content under the same
// names.
#pragma once
#include <initializer_list>

namespace Game::Names {

// Resources.
inline constexpr char kGameConfigResource[] = "GameConfig";
inline constexpr char kSoundManagerPrefab[] = "Prefabs/SoundManager";
// The layout folders: the device's suffix, the separator, then the prefab's name.
inline constexpr char kLayoutDefault[] = "LayoutDefault";
inline constexpr char kLayout16x9[] = "Layout16x9";
inline constexpr char kLayoutWide1024x600[] = "Layout1024x600";
inline constexpr char kLayout5x3[] = "Layout5x3";
inline constexpr char kLayout16x10[] = "Layout16x10";
inline constexpr char kLayout4x3[] = "Layout4x3";
inline constexpr char kLayoutPathSeparator[] = "/";

// The interface kit's sprites that every screen draws with: frames for panels and buttons (and the
// pressed look), a bar and its fill, pips, stars, plain shapes and a marker.
inline constexpr char kSpritePanelFrame[] = "panelFrame";
inline constexpr char kSpritePanelDark[] = "panelDark";
inline constexpr char kSpriteButton[] = "button";
inline constexpr char kSpriteButtonPressed[] = "buttonPressed";
inline constexpr char kSpriteBar[] = "bar";
inline constexpr char kSpriteBarFill[] = "barFill";
inline constexpr char kSpritePip[] = "pip";
inline constexpr char kSpritePipLit[] = "pipLit";
inline constexpr char kSpriteStar[] = "star";
inline constexpr char kSpriteStarEmpty[] = "starEmpty";
inline constexpr char kSpriteDisc[] = "disc";
inline constexpr char kSpriteRing[] = "ring";
inline constexpr char kSpriteWhite[] = "white";
inline constexpr char kSpriteArrow[] = "arrow";

// The objects the singletons make for themselves.
inline constexpr char kAppManagerObject[] = "AppManager";
inline constexpr char kProgressManagerObject[] = "ProgressManager";
inline constexpr char kGameDataRegistryObject[] = "GameDataRegistry";
inline constexpr char kLevelManagerObject[] = "LevelManager";
inline constexpr char kLevelSceneDirectoryObject[] = "LevelSceneDirectory";
inline constexpr char kSoundManagerObject[] = "SoundManager";
// The sound manager's sources: the music's, and the effects' names before their pool index.
inline constexpr char kMusicSourceName[] = "Music";
inline constexpr char kEffectSourcePrefix[] = "Effect ";

// Tags.
inline constexpr char kPlayerTag[] = "Player";
inline constexpr char kGroundTag[] = "Ground";
inline constexpr char kEnemyTag[] = "Enemy";
inline constexpr char kScriptedEnemyTag[] = "ScriptedEnemy";
inline constexpr char kStoreItemTag[] = "StoreItem";
inline constexpr char kProjectileTag[] = "Projectile";

// Layers: the title menu's 3-D buttons, the ground bodies stand on, and the HUD's (the builtin UI
// layer) that its camera alone draws and picks.
inline constexpr int kGroundLayer = 10;
inline constexpr int kHudLayer = 5;
inline constexpr int kMenuButtonLayer = 18;
// The further layers the scripts test or mask by number, and every layer's name in the project:
// tap and aim targets (mask 256; the ground's is 1024), the tutorial's trigger, and the two layers
// whose contacts the collision logger reports.
inline constexpr int kTapTargetLayer = 8;
inline constexpr int kTutorialTriggerLayer = 21;
inline constexpr int kLoggedContactLayer = 23;
inline constexpr int kLoggedContactLayerAlt = 25;
// The player shots' contact spheres and the enemy shields' plates: they meet only each other, so
// that a shield stops the shots, which are triggers, by a contact.
inline constexpr int kShieldContactLayer = 12;
inline constexpr char kGroundLayerName[] = "Ground";
inline constexpr char kIgnoreRaycastLayerName[] = "Ignore Raycast";
inline constexpr char kLoggedContactLayerAltName[] = "LoggedContactAlt";
inline constexpr char kLoggedContactLayerName[] = "LoggedContact";
inline constexpr char kMenuButtonLayerName[] = "MenuButton";
inline constexpr char kShieldContactLayerName[] = "ShieldContact";
inline constexpr char kTapTargetLayerName[] = "TapTarget";
inline constexpr char kTutorialTriggerLayerName[] = "TutorialTrigger";
inline constexpr int kIgnoreRaycastLayer = 2;

// The five parts of a part view: three found by their path below it, two among its direct children.
inline constexpr char kPartBodyPath[] = "Model/Body";
inline constexpr char kPartFramePath[] = "Model/Frame";
inline constexpr char kPartTrimPath[] = "Model/Frame/Trim";
inline constexpr char kPartShadowChild[] = "Shadow";
inline constexpr char kPartGlowChild[] = "Glow";

// An enemy model's clips: the overlay layer's, the death clip, and the intro its model plays on
// appearing, whose event calls the model relay's first signal by this method name.
inline constexpr char kEnemyDeathClip[] = "death";
inline constexpr char kEnemyIntroClip[] = "intro";
inline constexpr char kEnemyOverlayClip[] = "overlay";
inline constexpr char kModelRelayFirstMethod[] = "RaiseFirst";
// The message relay's method: a clip's event on a model calls it to pass a message on to the enemy.
inline constexpr char kMessageRelayMethod[] = "Relay";

// The shooting enemy kinds: the idle clip an attack returns to, the firing coroutine started by
// name, the upper-body bone below the model that the attack layer animates, the attack clips of
// the kinds, and the marker in the names of the shots the cycling shooter ignores.
inline constexpr char kEnemyIdleClip[] = "idle";
inline constexpr char kShooterAttackClip[] = "attack";
inline constexpr char kShooterFireRoutine[] = "FireRoutine";
inline constexpr char kShooterUpperBody[] = "Spine";
inline constexpr char kShooterSecondClip[] = "attackAlt";
inline constexpr char kShooterSharedClip[] = "attackShared";
inline constexpr char kShooterWindUpClip[] = "windUp";
inline constexpr char kCarrierChargeClip[] = "charge";
inline constexpr char kVolleyAimClip[] = "aim";
inline constexpr char kVolleyReloadClip[] = "reload";
inline constexpr char kVolleyClip[] = "volley";
inline constexpr char kCyclingIgnoredShot[] = "Ricochet";

// The gunship: its shield's child, the arrival and the weapon routines it starts by name, and the
// shield's clips.
inline constexpr char kGunshipShieldChild[] = "Shield";
inline constexpr char kGunshipArrivalRoutine[] = "ArrivalRoutine";
inline constexpr char kGunshipCurveRoutine[] = "CurveVolleyRoutine";
inline constexpr char kGunshipStraightRoutine[] = "StraightVolleyRoutine";
inline constexpr char kGunshipSweepRoutine[] = "SweepRoutine";
inline constexpr char kShieldRestoreClip[] = "shieldRestore";
inline constexpr char kShieldRaiseClip[] = "shieldRaise";
inline constexpr char kShieldBreakClip[] = "shieldBreak";

// The hatch and its boss: the texture whose offset moves a key strip or a shield's cracks (the
// surface arc scrolls it too), the strip lamps' float property, and the methods the tweens call back.
inline constexpr char kKeyStripTexture[] = "_MainTex";
inline constexpr char kKeyLampProperty[] = "_Symbol";
inline constexpr char kHatchOpenedMethod[] = "EnableTrigger";
inline constexpr char kHatchClosedMethod[] = "ResetKey";
inline constexpr char kReelStepMethod[] = "SetKey";
inline constexpr char kReelStoppedMethod[] = "EndRoll";
inline constexpr char kBossRevealRoutine[] = "ShowRoutine";

// Pools: the shared game pool of enemies, effects and coins, and the pickups pool whose coin
// prefab the wave director takes.
inline constexpr char kGamePool[] = "Game";
inline constexpr char kPickupPool[] = "Pickups";
inline constexpr char kCoinPrefab[] = "Coin";
// The pool of the projectiles' impact effects.
inline constexpr char kImpactPool[] = "Impacts";

// Preference keys.
// The ids of the achievements completed, joined by the separator.
inline constexpr char kCompletedAchievementsKey[] = "CompletedAchievement";
inline constexpr char kCompletedAchievementsSeparator[] = ",";
inline constexpr char kReturningPlayerKey[] = "returningPlayer";
inline constexpr char kFirstLaunchKey[] = "firstLaunch";
inline constexpr char kLaunchCountKey[] = "launchCount";

// A level's saved result, "score,stars", under this prefix and the level's two ids; the level
// manager sums the scores of this sector.
inline constexpr char kSavedLevelScorePrefix[] = "levelScore.";
inline constexpr char kScoredSector[] = "S";
// A planet's best score is kept under this prefix and the planet's id.
inline constexpr char kPlanetScorePrefix[] = "planetScore.";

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
// The blaster's prefab at each of its three tiers.
inline constexpr const char* kBlasterTierPrefabs[] = {"Weapons/Blaster1", "Weapons/Blaster2", "Weapons/Blaster3"};
inline constexpr char kWeaponFireState[] = "fire";
inline constexpr char kCaptureChargeRoutine[] = "ChargeShot";
inline constexpr char kGatlingSpinDownRoutine[] = "SpinDown";
inline constexpr char kGatlingBarrelState[] = "spin";

// The weapon records of the two kinds without an id of their own (the plain one takes the base
// weapon's), each kind's prefab at its three tiers, and the gatling's barrels that turn in its
// barrel.
inline constexpr char kHomingWeaponRecordId[] = "Homing";
inline constexpr const char* kPlainTierPrefabs[] = {"Weapons/Plain1", "Weapons/Plain2", "Weapons/Plain3"};
inline constexpr const char* kSpreadTierPrefabs[] = {"Weapons/Spread1", "Weapons/Spread2", "Weapons/Spread3"};
inline constexpr const char* kRemoteBombTierPrefabs[] = {"Weapons/RemoteBomb1", "Weapons/RemoteBomb2", "Weapons/RemoteBomb3"};
inline constexpr const char* kCaptureTierPrefabs[] = {"Weapons/Capture1", "Weapons/Capture2", "Weapons/Capture3"};
inline constexpr const char* kHomingTierPrefabs[] = {"Weapons/Homing1", "Weapons/Homing2", "Weapons/Homing3"};
inline constexpr const char* kGatlingTierPrefabs[] = {"Weapons/Gatling1", "Weapons/Gatling2", "Weapons/Gatling3"};
inline constexpr char kGatlingBarrelsChild[] = "Barrels";

// The capture effect: the messages that hold and free its enemy, its timed release and finish
// invoked by name, and the two further names of its rewarded release.
inline constexpr char kEffectHoldMessage[] = "OnEffectHold";
inline constexpr char kEffectResumeMessage[] = "OnEffectResume";
inline constexpr char kEffectReleaseMethod[] = "Release";
inline constexpr char kEffectFinishMethod[] = "Finish";
inline constexpr char kFollowUpLifetimeRoutine[] = "LiveOut";

// A waiting coin shrinks away by this name, unless the vehicle takes it first.
inline constexpr char kCoinShrinkMethod[] = "Shrink";

// Scene changes: the scenes the screens leave for (the level scene taken when a planet names none),
// the carrier's object, the target that stands for a load already under way, the loading screen's
// coroutine, and the word of a level's scene name.
inline constexpr char kDefaultLevelScene[] = "LevelP01";
inline constexpr char kLoadingScene[] = "Loading";
inline constexpr char kMainMenuScene[] = "Title";
// The game's name: the title shows it and the configuration carries it.
inline constexpr char kGameTitle[] = "Orbit Defence";
inline constexpr char kSectorMapScene[] = "SectorMap";
// A player's very first play opens on the map.
inline constexpr const char* kFirstPlayScene = kSectorMapScene;
inline constexpr char kSceneCarrierObject[] = "SceneLoadCarrier";
inline constexpr char kPreloadedScene[] = "Preloaded";
inline constexpr char kLoadTargetMethod[] = "LoadTarget";
inline constexpr char kLevelSceneWord[] = "Level";
// The first planet of the scored sector, whose level scene is the default one, the second that its
// win opens, and the special one after it, which the map labels by its first three characters and
// the briefing titles by the number that is its fourth.
inline constexpr char kFirstPlanetId[] = "P01";
inline constexpr char kSecondPlanetId[] = "P02";
inline constexpr char kSpecialPlanetId[] = "P031special";
// Their names, which the records carry and the map's planets show.
inline constexpr char kFirstPlanetName[] = "Cinder";
inline constexpr char kSecondPlanetName[] = "Frost";
inline constexpr char kSpecialPlanetName[] = "Beacon";
// The overlay prefab of the loading screen and the sector map, after the device's layout suffix.
inline constexpr char kMapOverlayPrefab[] = "MapOverlay";

// The head-up display: its panels' prefabs after the layout suffix, its failure coroutine and
// pending hint started by name, and the menu request that a request button's press calls.
inline constexpr char kHudFailureCoroutine[] = "FailureSequence";
inline constexpr char kHudHintPopupResource[] = "HUD_HintPopup";
inline constexpr char kHudLevelCompleteResource[] = "HUD_LevelComplete";
inline constexpr char kHudNoticeResource[] = "HUD_Notice";
inline constexpr char kHudPauseDetailResource[] = "HUD_PauseDetail";
inline constexpr char kHudPausePanelResource[] = "HUD_PauseMenu";
inline constexpr char kHudRetryPanelResource[] = "HUD_RetryPanel";
inline constexpr char kHudShowHintMethod[] = "ShowPendingHint";
inline constexpr char kUiRequestPressMethod[] = "RequestMenu";

// The display's panels: the methods their buttons and clip events call by name (an objective
// row's tap, its show clip's end and its complete clip's end, a tally line's intro end).
inline constexpr char kCompleteContinueMethod[] = "OnContinue";
inline constexpr char kCompleteQuitMethod[] = "OnQuit";
inline constexpr char kCompleteRetryMethod[] = "OnRetry";
inline constexpr char kHintCloseMethod[] = "CloseHint";
inline constexpr char kNoticeCloseMethod[] = "Close";
inline constexpr char kObjectiveRowDoneMethod[] = "RaiseDone";
inline constexpr char kObjectiveRowReadyMethod[] = "MarkReady";
inline constexpr char kObjectiveRowTapMethod[] = "OnTap";
inline constexpr char kPauseMusicMethod[] = "ToggleMusic";
inline constexpr char kPauseQuitMethod[] = "OnQuitPressed";
inline constexpr char kPauseRestartMethod[] = "OnRestartPressed";
inline constexpr char kPauseResumeMethod[] = "OnResumePressed";
inline constexpr char kPauseSoundMethod[] = "ToggleSound";
inline constexpr char kPromptCancelMethod[] = "OnCancelPressed";
inline constexpr char kPromptConfirmMethod[] = "OnConfirmPressed";
inline constexpr char kRetryFirstMethod[] = "OnFirstButton";
inline constexpr char kValueLineRunMethod[] = "Run";

// The sector map: its panels' prefabs after the layout suffix (its interface camera picks on the
// interface layer, `kInterfaceLayerName`), the object a tap passes through, the texts before a
// best score and a one-digit star count, the maker notice's preference keys, the award's analytics
// texts, and the calls and coroutines of the map, its planets, path bars and menu bar started by
// name.
inline constexpr char kMapAwardBannerPrefab[] = "Map_AwardBanner";
inline constexpr char kMapAwardEventDetail[] = "granted";
inline constexpr char kMapAwardEventName[] = "Award";
inline constexpr char kMapCurrencyFadeMethod[] = "FadeCurrencyLabel";
inline constexpr char kMapMenuBarPrefab[] = "Map_MenuBar";
inline constexpr char kMapMenuShowMethod[] = "ShowMenu";
inline constexpr char kMapNoticeDoneKey[] = "makerNoticeDone";
inline constexpr char kMapNoticeShownKey[] = "makerNoticeShown";
inline constexpr char kMapPathBarFillCoroutine[] = "FillOver";
inline constexpr char kMapPickIgnoreName[] = "TapThrough";
inline constexpr char kMapPlanetIdleCoroutine[] = "LightPips";
inline constexpr char kMapPlanetPanelPrefab[] = "Map_PlanetPanel";
inline constexpr char kMapPlanetPanelShowMethod[] = "ShowPlanetPanel";
inline constexpr char kMapScorePrefix[] = "BEST ";
// Pads a one-digit earned count to the width of two digits.
inline constexpr char kMapStarPadPrefix[] = " ";
inline constexpr char kMapStartPlanetKey[] = "alpha";
inline constexpr char kMapStoreBackdropPrefab[] = "Map_StoreBackdrop";
inline constexpr char kMapStorePrefab[] = "Map_Store";
inline constexpr char kMapStoreReturnMethod[] = "ReturnFromStore";
inline constexpr char kMapStoreReturnedMethod[] = "EnableMapInput";
inline constexpr char kMapStoreShownMethod[] = "ShowStore";
inline constexpr char kMapUnlockMethod[] = "UnlockMap";
// The level test starter: the display's object it looks for, the level it selects and its test
// enemy's object.
inline constexpr char kLevelTestEnemyObject[] = "TestEnemy";
inline constexpr char kLevelTestHudObject[] = "HUD";
inline constexpr char kLevelTestLevel[] = "testPlanet";
inline constexpr char kLevelTestSector[] = "testSector";

// The first play: its key and value, and the played-once counter.
inline constexpr char kFirstPlayKey[] = "firstPlay";
inline constexpr char kFirstPlayValue[] = "played";
inline constexpr char kPlayedOnceKey[] = "playedOnce";
// The ad placement the title caches at its start.
inline constexpr char kTitleAdLocation[] = "Main Menu";

// The name generator's object, its XML word lists and the text between a name's two words.
inline constexpr char kNameGeneratorObject[] = "NameGenerator";
inline constexpr char kNameListsResource[] = "Text/NameLists";
inline constexpr char kNameSeparator[] = " ";

// The keyboard ship's repeated shot, invoked by name.
inline constexpr char kFireMethod[] = "Fire";

// Scene movers: the registered path of the path mover, and the texture scroller's and clip
// starter's methods run by name.
inline constexpr char kDemoPathName[] = "DemoPath";
inline constexpr char kScrollStepMethod[] = "ScrollStep";
inline constexpr char kScrollTextureProperty[] = "_MainTex";
inline constexpr char kDelayedStartCoroutine[] = "DelayedStart";

// The keyboard yaw rig's child.
inline constexpr char kTiltChildName[] = "Tilt";

// The camera rig's message to a tapped object, and the camera shake's coroutine.
inline constexpr char kCameraShakeRoutine[] = "ShakeRoutine";
inline constexpr char kTappedMessage[] = "OnTapped";

// Small behaviours: the additive loader's scene and coroutine, the start overlay's scene and the
// attack trigger's coroutine and the start-attack entry it reaches by name, and the stop-attack
// entry a clip's event reaches through the message relay.
inline constexpr char kAdditiveLevelScene[] = "AdditiveLevel";
inline constexpr char kAdditiveLoadRoutine[] = "LoadAdditive";
inline constexpr char kStartMenuScene[] = "StartMenu";
inline constexpr char kTriggerAttacksRoutine[] = "TriggerAttacks";
inline constexpr char kStartAttackMethod[] = "StartAttack";
inline constexpr char kStopAttackMethod[] = "StopAttack";

// Tutorial steps: the default popup text key, the kinds' own, the HUD objects the ability step
// updates, and the methods invoked by name.
inline constexpr char kTutorialDefaultKey[] = "tutorial.step";
inline constexpr char kTutorialHurtKey[] = "tutorial.hurt";
inline constexpr char kTutorialRecycleKey[] = "tutorial.recycle";
inline constexpr char kTutorialListDoneKey[] = "tutorial.clear";
inline constexpr char kTutorialIntroKeyPrefix[] = "tutorial.intro.";
inline constexpr char kTutorialAbilityKey[] = "tutorial.ability";
inline constexpr char kTutorialTargetKey[] = "tutorial.target";
inline constexpr char kTutorialNamesKey[] = "tutorial.names";
inline constexpr char kTutorialArrivalKey[] = "tutorial.arrival";
// Set once the home has played the tutorial through.
inline constexpr char kTutorialDoneKey[] = "tutorialDone";
inline constexpr char kAbilityHudPulseObject[] = "AbilityPulse";
inline constexpr char kAbilityHudCountObject[] = "AbilityCount";
inline constexpr char kRaiseCompletedMethod[] = "RaiseCompleted";
inline constexpr char kShowPopupMethod[] = "ShowPopup";
inline constexpr char kCompleteMethod[] = "Complete";

// Animation steps: the triggered step's messages to its own object and its coroutines, and the
// delivery step's move.
inline constexpr char kStepCooldownRoutine[] = "CooldownRoutine";
inline constexpr char kStepDeliveryRoutine[] = "DeliveryRoutine";
inline constexpr char kStepFinishMessage[] = "OnStepFinish";
inline constexpr char kStepRunRoutine[] = "RunRoutine";
inline constexpr char kStepTriggerMessage[] = "OnStepTrigger";

// The head-up display's widgets: the methods and coroutines they run by name, the names of the
// display's own methods and of the objective summary they reach by name, the pause panel's texts
// and switch states, the reward score's pool and text, and the small screen behaviours' objects,
// coroutines and messages.
inline constexpr char kBackdropHideCoroutine[] = "HideAfterScroll";
inline constexpr char kDebugSequenceCoroutine[] = "SendTestValues";
inline constexpr char kDebugSequenceMessage[] = "OnTestValue";
inline constexpr char kOrbitRingObject[] = "OrbitRing";
inline constexpr char kPauseConfirmText[] = "Are you sure?";
inline constexpr char kPauseTitlePrefix[] = "Planet ";
inline constexpr char kPipCycleMethod[] = "PlayCycle";
inline constexpr char kPipRowRepeatMethod[] = "CycleAll";
inline constexpr char kPipRowStartMethod[] = "BuildDefault";
inline constexpr char kProgressFillCoroutine[] = "FillTo";
inline constexpr char kReturnToPoolMethod[] = "ReturnToPool";
inline constexpr char kRewardPopupPool[] = "RewardPopups";
inline constexpr char kRewardScorePrefix[] = "+";
inline constexpr char kRiseStepMethod[] = "RiseStep";
inline constexpr char kStepBarIntroCoroutine[] = "PipIntroSequence";
inline constexpr char kStepSlotCountdownCoroutine[] = "CountdownFill";
inline constexpr char kStepSlotReturnCoroutine[] = "ReturnFill";
inline constexpr char kSwitchOffState[] = "Off";
inline constexpr char kSwitchOnState[] = "On";
inline constexpr char kToastHideMethod[] = "PlayHide";

// Wave-script behaviours: the step effect's clips and follow routine, and the scatter routine.
inline constexpr char kStepEffectStartClip[] = "effectStart";
inline constexpr char kStepEffectStopClip[] = "effectStop";
inline constexpr char kFollowStepRoutine[] = "FollowStep";
inline constexpr char kScatterRoutine[] = "ScatterRoutine";
// The layered-animation rig: its child and the bone whose chain the upper layers animate, its
// clips (the attacks numbered from 1 after the prefix) and its volley coroutine.
inline constexpr char kAttackStatePrefix[] = "attack";
inline constexpr char kAttackVolleyCoroutine[] = "AttackVolley";
inline constexpr char kBaseStateName[] = "base";
inline constexpr char kFinishStateName[] = "finish";
inline constexpr char kMixingBoneName[] = "Spine";
inline constexpr char kOverlayStateName[] = "overlay";
inline constexpr char kRigChildName[] = "Rig";

// The head-up display's gameplay widgets: the key prefix of an enemy's edge indicators and radar
// blip, the indicators' pool, the interface camera's object, and the material properties and
// number format of the flash target and the slider link.
inline constexpr char kEnemyMarkerPrefix[] = "EnemyMarker_";
inline constexpr char kFlashColourProperty[] = "_FlashColor";
inline constexpr char kFlashValueProperty[] = "_FlashAmount";
inline constexpr char kHudIndicatorPool[] = "HUDIndicators";
inline constexpr char kSliderMaterialProperty[] = "_SliderValue";
inline constexpr char kSliderValueFormat[] = "{0:0.00}";
inline constexpr char kUiCameraObjectName[] = "UICamera";
// The display's widget prefabs: the toast clip's calls at its end and back at its start, the
// prefix of the radar's tagged-blip frames, the tutorial pop-up's clip, and the item selector's
// slot buttons, in slot order.
inline constexpr char kToastClipEndMethod[] = "OnClipEnd";
inline constexpr char kToastShowNextMethod[] = "ShowNext";
inline constexpr char kRadarBlipFramePrefix[] = "radarBlip";
inline constexpr const char* kRadarBlipFrames[] = {"radarBlip0", "radarBlip1", "radarBlip2", "radarBlip3"};
inline constexpr char kTutorialPopupClip[] = "tutorialPopup";
inline constexpr const char* kItemChooseMethods[] = {"ChooseFirst", "ChooseSecond", "ChooseThird"};

// The start-up self tests: the property-block colour and the timing coroutine.
inline constexpr char kBlockColourProperty[] = "_Color";
inline constexpr char kTimingCoroutine[] = "TimeAssignments";

// Scene behaviours: the atlas builder's shader, the paired attacher's message, the once-a-run
// fade's and overlay's coroutines, the layer of the interface camera, the screen-size resource
// folders and the pressed-look toggle's children.
inline constexpr char kAtlasShaderName[] = "Unlit/Texture";
inline constexpr char kCaptureMessage[] = "OnCaptured";
inline constexpr char kFadeCoroutineName[] = "Fade";
inline constexpr char kInterfaceLayerName[] = "UI";
inline constexpr char kLargeScreenResourcePrefix[] = "UHD/";
inline constexpr char kMediumScreenResourcePrefix[] = "HD/";
inline constexpr char kOverlayCoroutine[] = "ShowOverlay";
inline constexpr char kSmallScreenResourcePrefix[] = "SD/";
inline constexpr char kToggleNormalName[] = "Normal";
inline constexpr char kToggleParentName[] = "Looks";
inline constexpr char kTogglePressedName[] = "Pressed";

// The level's end screens: a planet's stored best (under the saved level score prefix and the
// planet's two ids: "score,stars"; a special planet's "score" and a suffix that reads as 0 stars),
// the marker in a special planet's id, the planet whose display name asks for no ad, the part that
// ends the name of a tally pip's good child, the ad location, the methods of the menu request
// button and of the reveal trigger that they are sent as messages, and the methods, coroutines
// and clips run by name.
inline constexpr char kBestScoreSuffix[] = ",0";
inline constexpr char kBestValueSeparator[] = ",";
// The most stars one level earns; a stored count above it comes from a damaged or edited save.
inline constexpr int kMostStarsPerLevel = 3;
inline constexpr char kCompleteCloseListCoroutine[] = "CloseList";
inline constexpr char kCompleteRevealCoroutine[] = "Reveal";
inline constexpr char kCompleteRevealMethod[] = "BeginReveal";
inline constexpr char kCountUpCoroutine[] = "CountUp";
inline constexpr char kLevelCompleteAdLocation[] = "Level Complete";
inline constexpr char kObjectiveListClosedMethod[] = "RaiseClosed";
inline constexpr char kObjectiveListShowNextMethod[] = "ShowNext";
inline constexpr char kPipGoodSuffix[] = "good";
inline constexpr char kPlanetKeySeparator[] = "_";
inline constexpr char kPressBlockCoroutine[] = "BlockPresses";
inline constexpr char kResultsCloseClip[] = "resultsClose";
inline constexpr char kResultsOpenClip[] = "resultsOpen";
inline constexpr char kResultsTallyCoroutine[] = "RunResultsTally";
inline constexpr char kSectionClipA[] = "sectionA";
inline constexpr char kSectionClipB[] = "sectionB";
inline constexpr char kSectionClipC[] = "sectionC";
inline constexpr char kSpecialPlanetMarker[] = "special";
inline constexpr char kStarPadPlanetName[] = "Star Pad";
inline constexpr char kStarsCoroutine[] = "RunStars";
inline constexpr char kTallyCoroutine[] = "RunTally";

// The store: the open clips of its four sliding panels, in the store's panel order, and of the host
// the sector map hands it.
inline constexpr char kStorePanelClip0[] = "StorePanelOpen0";
inline constexpr char kStorePanelClip1[] = "StorePanelOpen1";
inline constexpr char kStorePanelClip2[] = "StorePanelOpen2";
inline constexpr char kStorePanelClip3[] = "StorePanelOpen3";
inline constexpr char kStoreHostClip[] = "StoreHostOpen";

// The planet briefing panel: the loadout's clips, the methods it calls later by name, the suffix
// of a weapon's slot preference and the keys of the weapons its five buttons equip, in button order:
// the records' ids of the five weapon kinds with a fixed id, in the order of those ids.
inline constexpr char kDeniedClip[] = "denied";
inline constexpr char kLoadoutClip[] = "loadout";
inline constexpr char kPanelLoadoutDoneMethod[] = "OnLoadoutAnimationDone";
inline constexpr char kPanelRaisePlayMethod[] = "RaisePlay";
inline constexpr char kSlotKeySuffix[] = ".slot";
inline constexpr const char* kWeaponKeyA = kBlasterWeaponId;
inline constexpr const char* kWeaponKeyB = kSpreadWeaponId;
inline constexpr const char* kWeaponKeyC = kRemoteBombWeaponId;
inline constexpr const char* kWeaponKeyD = kCaptureWeaponId;
inline constexpr const char* kWeaponKeyE = kGatlingWeaponId;

// The sector map's menu bar: the clips of its parts, the hint's two preference keys (the hint shows
// once the second is set and until the first is), the settings children's object, the looks of
// the sound switches after a refresh, and the methods it calls later by name.
inline constexpr char kMenuBadgeClip[] = "badge";
inline constexpr char kMenuButtonsClip[] = "buttons";
inline constexpr char kMenuExtraClip[] = "extra";
inline constexpr char kMenuHintCall[] = "OpenStore";
inline constexpr char kMenuHintDoneKey[] = "storeHintDone";
inline constexpr char kMenuHintReadyKey[] = "storeHintReady";
inline constexpr char kMenuPanelHiddenCall[] = "OpenSettings";
inline constexpr char kMenuSettingsChildren[] = "SettingsButtons";
inline constexpr char kMenuSettingsClip[] = "settings";
inline constexpr char kMenuSettingsClosedCall[] = "ShowMenuPanel";
inline constexpr char kSwitchRefreshedOffState[] = "OffIdle";
inline constexpr char kSwitchRefreshedOnState[] = "OnIdle";

// Visual behaviours: the deferred particle start's coroutine, the registered path the path tween
// follows, and the material property the texture cycler sets.
inline constexpr char kDeferredParticleCoroutine[] = "StartLate";
inline constexpr char kPathTweenPathName[] = "IntroArc";
inline constexpr char kCycledTextureProperty[] = "_Screen";

// The beams' opening and closing clips, which the beam prefabs name.
inline constexpr char kBeamOpenClip[] = "beamOpen";
inline constexpr char kBeamCloseClip[] = "beamClose";

// The module-driven enemies: the clips their modules play on the model, the bone the bursts'
// layer is masked by and the four muzzles the bursts leave from, below the model.
inline constexpr char kModulePullClip[] = "pull";
inline constexpr char kModuleCarryClip[] = "carry";
inline constexpr char kModuleBurstClipA[] = "burstA";
inline constexpr char kModuleBurstClipB[] = "burstB";
inline constexpr char kModuleMaskBone[] = "Hips/Spine";
inline constexpr const char* kModuleMuzzles[] = {"Muzzle1", "Muzzle2", "Muzzle3", "Muzzle4"};
// The volley module's two muzzles below its rig, the model; the barrel module's warm-up clip on
// the enemy's own animation; and the particle clearer's method, which a clip's event calls.
inline constexpr char kModuleVolleyLeftMuzzle[] = "MuzzleL";
inline constexpr char kModuleVolleyRightMuzzle[] = "MuzzleR";
inline constexpr char kModuleBarrelClip[] = "barrels";
inline constexpr char kParticleClearMethod[] = "Clear";

// The screens' records and sets: each weapon's store icon at its three tiers and the mark it
// shows (the kit's lit pips count the tier), and the atlas and font that each screen-size folder
// holds for the resolution selector.
inline constexpr const char* kBlasterTierIcons[] = {"Icons/Blaster1", "Icons/Blaster2", "Icons/Blaster3"};
inline constexpr const char* kSpreadTierIcons[] = {"Icons/Spread1", "Icons/Spread2", "Icons/Spread3"};
inline constexpr const char* kRemoteBombTierIcons[] = {"Icons/RemoteBomb1", "Icons/RemoteBomb2", "Icons/RemoteBomb3"};
inline constexpr const char* kCaptureTierIcons[] = {"Icons/Capture1", "Icons/Capture2", "Icons/Capture3"};
inline constexpr const char* kGatlingTierIcons[] = {"Icons/Gatling1", "Icons/Gatling2", "Icons/Gatling3"};
inline constexpr char kWeaponIconMarkChild[] = "Mark";
inline constexpr char kBlasterIconSprite[] = "iconBlaster";
inline constexpr char kSpreadIconSprite[] = "iconSpread";
inline constexpr char kRemoteBombIconSprite[] = "iconRemoteBomb";
inline constexpr char kCaptureIconSprite[] = "iconCapture";
inline constexpr char kGatlingIconSprite[] = "iconGatling";
inline constexpr char kScreenAtlasName[] = "ScreenAtlas";
inline constexpr char kScreenFontName[] = "ScreenFont";

// What the project's settings must hold for the scripts: every tag they compare or set, and every
// layer they test or mask by number, under its name. The data build fails, naming the first one
// the project lacks.
inline constexpr const char* kScriptTags[] = {kEnemyTag,         kGroundTag, kObstacleTag, kPlayerTag,      kProjectileTag,
                                              kScriptedEnemyTag, kSlowTag,   kStunTag,     kTouchHazardTag, kStoreItemTag};
struct ScriptLayer {
    int index;
    const char* name;
};
inline constexpr ScriptLayer kScriptLayers[] = {
    {kIgnoreRaycastLayer, kIgnoreRaycastLayerName},     {kHudLayer, kInterfaceLayerName},
    {kTapTargetLayer, kTapTargetLayerName},             {kGroundLayer, kGroundLayerName},
    {kMenuButtonLayer, kMenuButtonLayerName},           {kTutorialTriggerLayer, kTutorialTriggerLayerName},
    {kLoggedContactLayer, kLoggedContactLayerName},     {kLoggedContactLayerAlt, kLoggedContactLayerAltName}};

// What the screens look up by name in the data, walked by a test: each resource (a name without a
// folder is a layout prefab, filed after every layout suffix and the separator; a name with one is
// a whole path), each clip a screen plays by name, each sprite a screen or a record names. Each
// group's rows follow a line naming it.
inline constexpr std::initializer_list<const char*> kScreenResources = {
    // What the screens named before their content was built.
    kHudHintPopupResource, kHudLevelCompleteResource, kHudNoticeResource, kHudPauseDetailResource, kHudPausePanelResource,
    kHudRetryPanelResource, kMapAwardBannerPrefab, kMapMenuBarPrefab, kMapOverlayPrefab, kMapPlanetPanelPrefab,
    kMapStoreBackdropPrefab, kMapStorePrefab,
    // Screen content: the word lists, the weapons' icons and the resolution sets.
    kNameListsResource,
    kBlasterTierIcons[0], kBlasterTierIcons[1], kBlasterTierIcons[2],
    kSpreadTierIcons[0], kSpreadTierIcons[1], kSpreadTierIcons[2],
    kRemoteBombTierIcons[0], kRemoteBombTierIcons[1], kRemoteBombTierIcons[2],
    kCaptureTierIcons[0], kCaptureTierIcons[1], kCaptureTierIcons[2],
    kGatlingTierIcons[0], kGatlingTierIcons[1], kGatlingTierIcons[2],
    "SD/ScreenAtlas", "HD/ScreenAtlas", "UHD/ScreenAtlas", "SD/ScreenFont", "HD/ScreenFont", "UHD/ScreenFont"};
inline constexpr std::initializer_list<const char*> kScreenClips = {
    // What the screens named before their content was built.
    kDeniedClip, kLoadoutClip, kMenuBadgeClip, kMenuButtonsClip, kMenuExtraClip, kMenuSettingsClip, kSectionClipA,
    kSectionClipB, kSectionClipC,
    // The store.
    kStoreHostClip, kStorePanelClip0, kStorePanelClip1, kStorePanelClip2, kStorePanelClip3,
    // The display's widgets.
    kTutorialPopupClip};
inline constexpr std::initializer_list<const char*> kScreenSprites = {
    // The interface kit.
    kSpriteArrow, kSpriteBar, kSpriteBarFill, kSpriteButton, kSpriteButtonPressed, kSpriteDisc, kSpritePanelDark,
    kSpritePanelFrame, kSpritePip, kSpritePipLit, kSpriteRing, kSpriteStar, kSpriteStarEmpty, kSpriteWhite,
    // Screen content: the weapons' icons.
    kBlasterIconSprite, kSpreadIconSprite, kRemoteBombIconSprite, kCaptureIconSprite, kGatlingIconSprite};

}  // namespace Game::Names
