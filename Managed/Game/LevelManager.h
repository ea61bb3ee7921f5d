// The game's scoring and currency hub: the coin balance and the pending coins, the per-level
// score records, the kill combo with its window, the end-of-level result and the store's price
// questions. Most state is class-wide so that screens read it without a reference; listeners
// add their handlers to the callback fields directly.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class EnemyBehavior;
class LevelResult;
class MajorWaveBase;
class LevelScoreRecord;

class LevelManager final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LevelManager);
public:
    using Str = ScriptRef<ScriptString>;
    using RecordMap = System::Dictionary<Str, ScriptRef<LevelScoreRecord>>;

    class ScoreCallback final : public System::TypedDelegate<void, uint32_t> { ORVEX_SCRIPT_CLASS(ScoreCallback); };
    class CountCallback final : public System::TypedDelegate<void, int32_t> { ORVEX_SCRIPT_CLASS(CountCallback); };
    class ComboCallback final : public System::TypedDelegate<void, int32_t, int32_t> { ORVEX_SCRIPT_CLASS(ComboCallback); };
    class TickCallback final : public System::TypedDelegate<void, float, float> { ORVEX_SCRIPT_CLASS(TickCallback); };
    class NoticeCallback final : public System::TypedDelegate<void> { ORVEX_SCRIPT_CLASS(NoticeCallback); };

    // A price of -1 is free: always affordable, and spending it takes nothing.
    static constexpr int32_t kFreePrice = -1;
    // What a price label shows: a free price reads 0, not its marker.
    static constexpr int32_t ShownPrice(int32_t price) { return price == kFreePrice ? 0 : price; }

    ScriptRef<MajorWaveBase> LastWave;
    ScriptRef<LevelResult> LastResult;
    int32_t ComboFloor;
    int32_t ComboCap;

    static inline uint32_t MaxTimeBonus = 2000;
    static inline float TimeBonusWindow = 20.0f;
    static inline float TimeBonusExponent = 1.0f;
    static inline int32_t PointsPerBlock = 500;
    static inline int32_t PointsPerLife = 100;
    static inline int32_t LevelExtraValue = 100;
    static inline ScriptRef<RecordMap> Records;
    static inline ScriptRef<LevelScoreRecord> CurrentRecord;
    static inline ScriptRef<ScoreCallback> ScoreReset;
    static inline ScriptRef<ScoreCallback> ScoreChanged;
    static inline ScriptRef<CountCallback> CoinsOnSelect;
    static inline ScriptRef<CountCallback> CoinsChanged;
    static inline ScriptRef<CountCallback> PendingCoinsChanged;
    static inline ScriptRef<ComboCallback> ComboChanged;
    static inline ScriptRef<TickCallback> ComboTick;
    static inline ScriptRef<NoticeCallback> ComboExpired;
    static inline ScriptRef<CountCallback> WaveStarted;
    static inline uint32_t CoinsCache = 0;
    static inline int32_t PendingCoins = 0;
    static inline int32_t SpawnMultiplier = 1;
    static inline int32_t ComboLevel = 0;
    static inline int32_t ComboKills = 0;
    static inline float ComboWindow = 5.0f;
    static inline float ComboBonusPerLevel = 0.0f;
    static inline uint32_t ExtraCounterA = 0;
    static inline uint32_t ExtraCounterB = 0;
    static inline ScriptRef<LevelManager> SingletonInstance;

    void ctor();
    static ScriptRef<LevelManager> Instance();

    // Coins.
    static int32_t get_Coins();
    static void set_Coins(int32_t value);
    void SetCoins(int32_t value);
    static int32_t get_PendingCoins();
    static void set_PendingCoins(int32_t value);
    // The second argument is not used.
    static void AddCoinsEx(int32_t amount, bool flag, bool persist);
    static void AddCoins(int32_t amount);
    static void AddCoinsAlt(int32_t amount);
    static bool CanAfford(int32_t price);
    static void Spend(int32_t price);
    static int32_t SlotPrice(int32_t slot);
    static bool CanAffordSlot(int32_t slot);
    static void BuySlotAt(int32_t slot);
    static void GrantOnce(int32_t amount);
    static void ResetCoins();
    static void ClearPendingCoins();
    static void BankPendingCoins();

    // Score records.
    static Str MakeKey(const Str& first, const Str& second);
    static void RegisterRecord(const Str& first, const Str& second, const ScriptRef<LevelScoreRecord>& record);
    static void SelectByKey(const Str& first, const Str& second);
    static void SetRecordBest(const Str& first, const Str& second, int32_t value);
    static void SetRecordBestIfKnown(const Str& first, const Str& second, int32_t value);
    static void AddScore(uint32_t points);
    static int32_t SumSavedScores();

    // Combo and level flow.
    void OnWaveStarted(const ScriptRef<MajorWaveBase>& wave);
    void OnEnemyKilled(const ScriptRef<EnemyBehavior>& enemy);
    void OnEnemyScored(const ScriptRef<EnemyBehavior>& enemy);
    static void ResetCombo();
    void ResetComboNow();
    static void RaiseComboChanged();
    void ApplyLevelSettings(int32_t comboBonus, int32_t comboWindow, int32_t comboCap, int32_t pointsPerLife,
                                   int32_t pointsPerBlock, int32_t extraValue);
    ScriptRef<LevelResult> ComputeResult();
    void OnLevelCompleted(bool completed);
    ScriptRef<LevelResult> BuildSampleResult();
    void InstallTestRecord(const ScriptRef<LevelResult>& result);
    void NoOperation(int32_t value);
    void NoOperation3(int32_t first, int32_t second, int32_t third);
    static int32_t get_SpawnMultiplier();
    static void set_SpawnMultiplier(int32_t value);
    static uint32_t get_ExtraCounterA();
    static uint32_t get_ExtraCounterB();
    // The time bonus a margin of wave time earns.
    static int32_t TimeBonusFor(float margin);

private:
    void Awake();
    void OnEnable();
    void OnDisable();
    Enumerator ComboTimer();
    // Running totals and the total of a result whose parts are filled in.
    static void SumResult(LevelResult& result);
};

}  // namespace Game
