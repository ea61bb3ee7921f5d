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

// Pools: the shared game pool of enemies, effects and coins, and the pickups pool whose coin
// prefab the wave director takes.
inline constexpr char kGamePool[] = "Game";
inline constexpr char kPickupPool[] = "Pickups";
inline constexpr char kCoinPrefab[] = "Coin";

// Preference keys.
inline constexpr char kReturningPlayerKey[] = "returningPlayer";
inline constexpr char kFirstLaunchKey[] = "firstLaunch";

// A level's saved result, "score,stars", under this prefix and the level's two ids; the level
// manager sums the scores of this sector.
inline constexpr char kSavedLevelScorePrefix[] = "levelScore.";
inline constexpr char kScoredSector[] = "sector1";

// Coroutines started by name.
inline constexpr char kComboTimerMethod[] = "ComboTimer";

// The key of the downloaded integer setting.
inline constexpr char kRemoteSettingKey[] = "value";

}  // namespace Game::Names
