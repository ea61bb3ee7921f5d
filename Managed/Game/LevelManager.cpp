/*
 * Keeps the coins, the current level's score, the kill combo and the end-of-level result, and
 * reports to listeners through class-wide callback fields. SelectByKey makes a registered record
 * the CurrentRecord, which has to happen before scores are added or a result is computed. An enemy
 * kill raises the combo first and then adds points weighted by it, while the combo timer restarts.
 * At the end ComputeResult turns the record, blocks, lives and last wave's times into LastResult,
 * which OnLevelCompleted feeds back into the record. The balance is held by SaveStateManager;
 * pending coins stay in memory until banked.
 */
#include "Managed/Game/LevelManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/AnalyticsManager.h"
#include "Managed/Game/BlockPool.h"
#include "Managed/Game/BuildingManager.h"
#include "Managed/Game/CoinPickup.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameDataRegistry.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/GameUIManager.h"
#include "Managed/Game/LevelResult.h"
#include "Managed/Game/LevelScoreRecord.h"
#include "Managed/Game/MajorWaveBase.h"
#include "Managed/Game/Objective.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/SaveStateManager.h"
#include "Managed/Game/SectorDataVO.h"
#include "Managed/Game/StoreMenu.h"
#include "Managed/Game/WaveDirector.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/ClassLibrary/Int32Parse.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using Str = ScriptRef<ScriptString>;

// The mark GrantOnce leaves behind. Under a changed key the stored marks would no longer be found,
// and the grant would be paid again.
const char* const kGrantKey = "coinGrantPaid";
const char* const kGrantEvent = "CoinGrant";
const char* const kGrantSource = "LevelManager";
constexpr char16_t kSavedScoreSeparators[] = {u',', u';', u'|'};

Str Text(const std::string& text) { return ScriptString::FromUtf8(text); }

// A balance and what is added to it: held at the integer's ends, since a wrapped sum turned a
// full balance negative and the next purchase then cleared it.
int32_t SaturatingSum(int32_t balance, int32_t amount) {
    // The sum is formed in 64 bits, where two 32-bit numbers cannot overflow, and only then held:
    // 2147483640 + 100 gives 2147483647.
    const int64_t sum = static_cast<int64_t>(balance) + amount;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// An enemy's points as a score takes them: none below 1 or of no number, the largest above it. A
// negative value converted as it stood was undefined, and on this build added four billion.
uint32_t PointsAsScore(double points) {
    // Written as a negated comparison so that NaN, for which every ordered comparison is false,
    // also ends here. 0.9 gives 0, and 12.9 passes on to be cut to 12.
    if (!(points >= 1.0)) return 0;
    if (points >= 4294967295.0) return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(points);
}

// The first piece of a saved "score<separator>stars" text; a piece that is not a number, or is
// below 0 as no score is, is logged and counts nothing.
int32_t SavedScoreOf(const Str& key, const Str& saved) {
    ScriptRef<System::StringArray> pieces =
        System::String::Split(saved, {kSavedScoreSeparators[0], kSavedScoreSeparators[1], kSavedScoreSeparators[2]});
    int32_t score = 0;
    // The length is tested first because Get(0) needs a piece to read. "1200;3" yields 1200;
    // "-5;2" parses but is refused for its sign.
    if (pieces->GetLength() == 0 || !System::Int32::TryParse(pieces->Get(0), score) || score < 0) {
        Game::LogErrorLine("LevelManager: the saved score under " + ToUtf8(key) + " is not a number: \"" + ToUtf8(saved) + "\"");
        return 0;
    }
    return score;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

// 99 holds until ApplyLevelSettings brings the level's own cap.
void LevelManager::ctor() { ComboCap = 99; }

// Returns the kept instance while it is live; otherwise one is found or created under the
// manager's object name and kept for the next call.
ScriptRef<LevelManager> LevelManager::Instance() {
    if (IsLive(SingletonInstance)) return SingletonInstance;
    SingletonInstance = FindOrCreate<LevelManager>(Name<Names::kLevelManagerObject>());
    return SingletonInstance;
}

// The object survives scene loads, so its subscriptions and a running combo timer can reach into
// the next level; SelectByKey therefore stops the timer itself.
void LevelManager::Awake() { OrvexEngine::Object::DontDestroyOnLoad(ScriptRef<OrvexEngine::Object>(get_gameObject())); }

// The coin pickup, wave tracker, enemy and objective reward events take their handlers here, in
// this order around the game UI's; the reward pays coins.
void LevelManager::OnEnable() {
    const ScriptRef<LevelManager> self(this);
    CoinPickup::add_CoinPickedUp(BindStaticDelegate<CoinPickup::PickedUpHandler, LevelManager>("AddCoinsEx"));
    WaveDirector::add_WaveStarted(BindDelegate<System::Action<ScriptRef<MajorWaveBase>>>(self, "OnWaveStarted"));
    // OnEnemyKilled has to be added before OnEnemyScored: handlers run in the order they were
    // added, and the points of a kill include the combo level that this same kill has just raised.
    EnemyBehavior::add_EnemyKilled(BindDelegate<EnemyBehavior::EnemyHandler>(self, "OnEnemyKilled"));
    EnemyBehavior::add_EnemyKilled(BindDelegate<EnemyBehavior::EnemyHandler>(self, "OnEnemyScored"));
    GameUIManager::add_LevelCompleted(BindDelegate<System::Action<bool>>(self, "OnLevelCompleted"));
    Objective::add_Rewarded(BindStaticDelegate<Objective::RewardHandler, LevelManager>("AddCoins"));
}

// Mirrors OnEnable. The delegates are built anew, so target and method name must match the ones
// added there; a handler added without its counterpart here would stay on the event and, after the
// next OnEnable, run twice.
void LevelManager::OnDisable() {
    const ScriptRef<LevelManager> self(this);
    CoinPickup::remove_CoinPickedUp(BindStaticDelegate<CoinPickup::PickedUpHandler, LevelManager>("AddCoinsEx"));
    WaveDirector::remove_WaveStarted(BindDelegate<System::Action<ScriptRef<MajorWaveBase>>>(self, "OnWaveStarted"));
    EnemyBehavior::remove_EnemyKilled(BindDelegate<EnemyBehavior::EnemyHandler>(self, "OnEnemyKilled"));
    EnemyBehavior::remove_EnemyKilled(BindDelegate<EnemyBehavior::EnemyHandler>(self, "OnEnemyScored"));
    GameUIManager::remove_LevelCompleted(BindDelegate<System::Action<bool>>(self, "OnLevelCompleted"));
    Objective::remove_Rewarded(BindStaticDelegate<Objective::RewardHandler, LevelManager>("AddCoins"));
    StopAllCoroutines();
}

// Coins.

// Nothing that changes the balance leaves it below 0: a negative one comes from a damaged or edited
// save, and compared unsigned it would afford any price. It is refused and 0 saved in its place.
int32_t LevelManager::get_Coins() {
    int32_t coins = SaveStateManager::GetCoins();
    if (coins < 0) {
        LogWarningLine("LevelManager: the saved coin balance " + std::to_string(coins) + " is out of range; 0 is used");
        coins = 0;
        SaveStateManager::SetCoins(coins);
    }
    // The cache is only a copy for readers; the balance methods here go back to SaveStateManager
    // through this getter.
    CoinsCache = static_cast<uint32_t>(coins);
    return coins;
}

// Raises no event. AddCoinsEx, Spend and ResetCoins raise CoinsChanged themselves once the new
// balance is stored.
void LevelManager::set_Coins(int32_t value) {
    CoinsCache = static_cast<uint32_t>(value);
    SaveStateManager::SetCoins(value);
}

void LevelManager::SetCoins(int32_t value) { set_Coins(value); }
int32_t LevelManager::get_PendingCoins() { return PendingCoins; }
void LevelManager::set_PendingCoins(int32_t value) { PendingCoins = value; }

// The last argument picks the purse: true adds to the saved balance, false to the pending coins,
// which reach the balance only through BankPendingCoins. Each purse has its own event, sent after
// the change with the new amount. Coin pickups call this directly through the subscription in
// OnEnable, so the pickup's arguments decide which purse is used.
void LevelManager::AddCoinsEx(int32_t amount, bool, bool persist) {
    if (persist) {
        set_Coins(SaturatingSum(get_Coins(), amount));
        RaiseEvent(CoinsChanged, get_Coins());
    } else {
        PendingCoins = SaturatingSum(PendingCoins, amount);
        RaiseEvent(PendingCoinsChanged, PendingCoins);
    }
}

void LevelManager::AddCoins(int32_t amount) { AddCoinsEx(amount, true, true); }
void LevelManager::AddCoinsAlt(int32_t amount) { AddCoinsEx(amount, false, true); }

bool LevelManager::CanAfford(int32_t price) {
    // The free price needs its own test, since -1 read as unsigned is 4294967295, more than a
    // balance can hold. Any other negative price turns just as large and is therefore not
    // affordable: -5 becomes 4294967291.
    return price == kFreePrice || !(static_cast<uint32_t>(get_Coins()) < static_cast<uint32_t>(price));
}

// Does not ask whether the price can be paid; callers check with CanAfford first. A free price
// leaves the balance alone, but CoinsChanged is still raised.
void LevelManager::Spend(int32_t price) {
    if (price != kFreePrice) {
        const int32_t left = get_Coins() - price;   // wraps, as the balance arithmetic does
        // A balance of 100 less a price of 30 leaves 70; less a price of 130 it would be -30 and
        // is held at 0.
        set_Coins(std::clamp(left, 0, std::numeric_limits<int32_t>::max()));
    }
    RaiseEvent(CoinsChanged, get_Coins());
}

int32_t LevelManager::SlotPrice(int32_t slot) { return GameDataRegistry::Instance()->PriceAt(slot); }

bool LevelManager::CanAffordSlot(int32_t slot) {
    const int32_t price = SlotPrice(slot);
    return price == kFreePrice || CanAfford(price);
}

// Takes the coins only. The check belongs to CanAffordSlot, and handing over the bought item is up
// to the caller.
void LevelManager::BuySlotAt(int32_t slot) { Spend(SlotPrice(slot)); }

// Pays the amount at most once per saved mark. The mark is tested before anything else, so a
// repeated call changes no coins, refreshes no menu and logs no event.
void LevelManager::GrantOnce(int32_t amount) {
    if (PrefsStore::GetInt(Text(kGrantKey)) == 1) return;
    {
        // The coins and their mark are saved together, so a kill between them cannot pay twice.
        PrefsStore::Batch grant;
        set_Coins(SaturatingSum(get_Coins(), amount));
        PrefsStore::SetInt(Text(kGrantKey), 1);
    }
    // Runs after the closing brace has ended the batch, so the store menu is refreshed with the
    // grant and its mark already written.
    StoreMenu::RefreshItems();
    AnalyticsManager::LogEvent(Text(kGrantEvent), Text(kGrantSource), System::String::get_Empty());
    StoreMenu::RefreshBadges();
    // Tested by hand instead of going through RaiseEvent, so that the log line appears only when
    // there is a listener to tell.
    if (CoinsChanged) {
        LogLine("LevelManager: one-time coins granted");
        CoinsChanged->Invoke(get_Coins());
    }
}

void LevelManager::ResetCoins() {
    set_Coins(0);
    RaiseEvent(CoinsChanged, get_Coins());
}

// Drops the pending coins without paying them, and without raising PendingCoinsChanged, so a
// display of them has to be refreshed by the caller.
void LevelManager::ClearPendingCoins() { PendingCoins = 0; }

// Moves the pending coins into the balance: 300 saved and 45 pending become 345 and 0. Zeroing
// them afterwards keeps a second call from paying them again. Neither coin event is raised here.
void LevelManager::BankPendingCoins() {
    set_Coins(SaturatingSum(get_Coins(), PendingCoins));
    PendingCoins = 0;
}

// Score records.

LevelManager::Str LevelManager::MakeKey(const Str& first, const Str& second) { return SaveStateManager::JoinIds(first, second); }

// The table is created on first use. Registering the same pair of ids again replaces the earlier
// record, but a replaced record that is current stays current until the next SelectByKey.
void LevelManager::RegisterRecord(const Str& first, const Str& second, const ScriptRef<LevelScoreRecord>& record) {
    if (!Records) Records = New<RecordMap>();
    Records->set_Item(MakeKey(first, second), record);
}

// Starts a level's scoring. CurrentRecord becomes the very object held in Records, not a copy, so
// points added during play are also seen by whoever looks the record up by its key. The record is
// reset before ScoreReset is raised, so listeners that read it find the fresh state.
void LevelManager::SelectByKey(const Str& first, const Str& second) {
    const Str key = MakeKey(first, second);
    ScriptRef<LevelScoreRecord> record;
    if (!Records || !Records->TryGetValue(key, record)) {
        LogWarningLine("LevelManager: no score record for " + ToUtf8(key) + ", the level stays as it was");
        return;
    }
    CurrentRecord = record;
    CurrentRecord->Reset();
    // A level's shots are numbered afresh, so the registry does not grow over a session.
    AddoProjectile::ResetShotRegistry();
    RaiseEvent(ScoreReset, 0u);
    RaiseEvent(CoinsOnSelect, get_Coins());
    // The manager outlives the level's scene: the last level's combo window ends with its combo,
    // or a retry heard its ticks and its end.
    if (IsLive(SingletonInstance)) SingletonInstance->StopCoroutine(Name<Names::kComboTimerMethod>());
    ResetCombo();
}

// Overwrites the best score without comparing, so a lower value replaces a higher one. Only the
// record in memory changes; nothing is written to PrefsStore here. An unregistered key is logged
// and no record is created for it.
void LevelManager::SetRecordBest(const Str& first, const Str& second, int32_t value) {
    LogLine("LevelManager: best score of " + ToUtf8(first) + "_" + ToUtf8(second) + "_" + std::to_string(value) + " set");
    const Str key = MakeKey(first, second);
    ScriptRef<LevelScoreRecord> record;
    if (Records && Records->TryGetValue(key, record)) record->bestScore = value;
    else LogErrorLine("LevelManager: cannot set the best score of " + ToUtf8(key) + ": no such record");
}

// Has the same effect as SetRecordBest; the difference is in the log, where the setting is
// announced only after the record was found.
void LevelManager::SetRecordBestIfKnown(const Str& first, const Str& second, int32_t value) {
    const Str key = MakeKey(first, second);
    ScriptRef<LevelScoreRecord> record;
    if (Records && Records->TryGetValue(key, record)) {
        LogLine("LevelManager: setting the best score of " + ToUtf8(key));
        record->bestScore = value;
    } else {
        LogErrorLine("LevelManager: no record to take a best score: " + ToUtf8(key));
    }
}

// Needs a selected record, as CurrentRecord is used without a test. Unlike OnEnemyScored it raises
// no ScoreChanged, so the caller must refresh any score display.
void LevelManager::AddScore(uint32_t points) {
    CurrentRecord->AddScore(points);
    // Cleared after the addition, so a new-best flag set while adding does not outlast this call.
    CurrentRecord->newBest = false;
}

// Adds up the saved scores of one fixed sector's planets, read from PrefsStore and not from
// Records. With "1200;3" and "800|2" saved and a third planet without an entry the sum is 2000. If
// the sector is not in the table the sum is 0.
int32_t LevelManager::SumSavedScores() {
    int32_t sum = 0;
    ScriptRef<SectorDataVO> sector;
    if (!PlanetTable::sectors || !PlanetTable::sectors->TryGetValue(Name<Names::kScoredSector>(), sector)) return sum;
    for (int32_t i = 0; i < sector->planetList->get_Count(); ++i) {
        const Str key = Text(std::string(Names::kSavedLevelScorePrefix) + ToUtf8(MakeKey(sector->id, sector->planetList->get_Item(i)->id)));
        // Held at the largest integer: many high bests would otherwise wrap the sum negative.
        if (PrefsStore::HasKey(key))
            sum = static_cast<int32_t>(std::min<int64_t>(int64_t{sum} + SavedScoreOf(key, PrefsStore::GetString(key)),
                                                         std::numeric_limits<int32_t>::max()));
    }
    return sum;
}

// Combo and level flow.

void LevelManager::OnWaveStarted(const ScriptRef<MajorWaveBase>& wave) {
    // Kept by reference because ComputeResult reads the wave's par and elapsed times at the end of
    // the level; with several waves only the last one started counts for the time bonus.
    LastWave = wave;
    RaiseEvent(WaveStarted, wave->waveIndex);
}

// Counts the kill, raises the combo by one step and gives the combo a full window again.
void LevelManager::OnEnemyKilled(const ScriptRef<EnemyBehavior>&) {
    // Kills go on counting when the level has reached its cap: with a cap of 5, a kill at level 5
    // leaves the level at 5 and still adds to the kills.
    ++ComboKills;
    // The bounds come from the scene and the level settings, and a cap may lie under the floor.
    ComboLevel = OrvexEngine::Mathf::Clamp(ComboLevel + 1, ComboFloor, ComboCap);
    const Str timer = Name<Names::kComboTimerMethod>();
    // The running timer is stopped before a new one starts; otherwise two would tick side by side
    // and the older one would end the combo too early.
    StopCoroutine(timer);
    StartCoroutine(timer);
    RaiseComboChanged();
}

// Adds the enemy's reward plus the combo bonus: a reward of 50 at combo level 3 with 10 points per
// level gives 80. Without a selected record the kill scores nothing. ScoreChanged is raised only
// when the record's AddScore returns true.
void LevelManager::OnEnemyScored(const ScriptRef<EnemyBehavior>& enemy) {
    if (!CurrentRecord) return;
    const float points = static_cast<float>(enemy->reward) + ComboBonusPerLevel * static_cast<float>(ComboLevel);
    if (CurrentRecord->AddScore(PointsAsScore(points))) RaiseEvent(ScoreChanged, CurrentRecord->score);
    CurrentRecord->newBest = false;
}

// Runs the combo's window frame by frame. ComboWindow is read anew in each frame, so new level
// settings also act on a timer already running. With a window of 0 the loop is never entered, and
// the combo expires without a tick.
Enumerator LevelManager::ComboTimer() {
    float elapsed = 0.0f;
    while (elapsed < ComboWindow) {
        elapsed += OrvexEngine::Time::get_deltaTime();
        const float fraction = elapsed / ComboWindow;
        // Sends the seconds left and the share left: 1 second into a window of 5 these are 4 and
        // 0.8. The last tick may fall slightly below 0, since a frame rarely ends exactly on the
        // window.
        RaiseEvent(ComboTick, ComboWindow - elapsed, 1.0f - fraction);
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
    // Raised before the reset, so listeners can still read the level and kills the combo reached.
    RaiseEvent(ComboExpired);
    ResetCombo();
}

// Sets level and kills back to the floor, which belongs to the instance; this method is static, so
// it looks there and takes 0 when no instance has been kept.
void LevelManager::ResetCombo() {
    const int32_t floor = SingletonInstance ? SingletonInstance->ComboFloor : 0;
    ComboLevel = floor;
    ComboKills = floor;
    RaiseComboChanged();
}

void LevelManager::ResetComboNow() { ResetCombo(); }
void LevelManager::RaiseComboChanged() { RaiseEvent(ComboChanged, ComboLevel, ComboKills); }

// The cap is stored on this instance, the other values class-wide. All parameters are integers, so
// a swapped pair would compile unnoticed: points per life come before points per block. The window
// is in seconds, as ComboTimer compares it with summed frame times.
void LevelManager::ApplyLevelSettings(int32_t comboBonus, int32_t comboWindow, int32_t comboCap, int32_t pointsPerLife,
                                      int32_t pointsPerBlock, int32_t extraValue) {
    ComboCap = comboCap;
    ComboWindow = static_cast<float>(comboWindow);
    ComboBonusPerLevel = static_cast<float>(comboBonus);
    PointsPerLife = pointsPerLife;
    PointsPerBlock = pointsPerBlock;
    LevelExtraValue = extraValue;
}

// Turns the time left under par into points. With the defaults of 2000 points, a 20 second window
// and exponent 1, a margin of 10 earns 1000, 20 or more earns 2000 and a negative one earns 0.
// TimeBonusWindow must stay above 0, being both the upper bound and the divisor.
int32_t LevelManager::TimeBonusFor(float margin) {
    // A margin that is not a number earns nothing (its bonus would be no number either).
    if (std::isnan(margin)) return 0;
    const float clamped = std::clamp(margin, 0.0f, TimeBonusWindow);
    const float fraction = clamped / TimeBonusWindow;
    // Rounded up, so a sliver of margin still pays: 0.001 seconds comes to 0.1 points and earns 1.
    return static_cast<int32_t>(std::ceil(static_cast<double>(MaxTimeBonus) * std::pow(fraction, TimeBonusExponent)));
}

// Expects the base score and the three bonus parts to be filled in. The running totals add time,
// then lives, then blocks: a base of 1234 with 2000, 300 and 500 gives 1234, 3234, 3534 and 4034,
// and the total is 4034. Sums are formed in 64 bits and narrowed when stored.
void LevelManager::SumResult(LevelResult& result) {
    const int64_t base = result.BaseScore;
    result.RunningTotals = New<System::List<int32_t>>();
    result.RunningTotals->Add(static_cast<int32_t>(base));
    result.RunningTotals->Add(static_cast<int32_t>(base + result.TimeBonus));
    result.RunningTotals->Add(static_cast<int32_t>(base + result.TimeBonus + result.LifePoints));
    result.RunningTotals->Add(static_cast<int32_t>(base + result.TimeBonus + result.LifePoints + result.BlockPoints));
    result.Total = static_cast<uint32_t>(int64_t{result.TimeBonus} + base + result.BlockPoints + result.LifePoints);
    LogLine("LevelManager: time bonus " + std::to_string(result.TimeBonus) + ", base score " + std::to_string(result.BaseScore) +
            ", block points " + std::to_string(result.BlockPoints) + ", life points " + std::to_string(result.LifePoints));
    LogLine("LevelManager: total " + std::to_string(result.Total));
}

// Builds the result of the level just played and keeps it as LastResult, where OnLevelCompleted
// looks for the total. It needs a selected record, and SumResult may run only after the block,
// life and time parts are in place.
ScriptRef<LevelResult> LevelManager::ComputeResult() {
    ScriptRef<LevelResult> result = New<LevelResult>();
    result->IsComplete = true;
    LastResult = result;
    // Has to come before the end of this method, where the record's star count is copied into the
    // result.
    CurrentRecord->ComputeStars();
    result->BaseScore = CurrentRecord->score;
    LogLine("LevelManager: base score " + std::to_string(result->BaseScore));
    // A level without buildings or a block pool has no blocks to pay for.
    ScriptRef<BuildingManager> buildings = BuildingManager::Instance();
    result->BlocksStanding = buildings ? buildings->StandingBlocks() : 0;
    result->PointsPerBlock = PointsPerBlock;
    result->BlockPoints = result->BlocksStanding * result->PointsPerBlock;
    ScriptRef<BlockPool> pool = BlockPool::Find();
    result->BlocksTotal = pool ? pool->SpawnedCount() : 0;
    // Also true for a level without blocks, as 0 standing is not less than 0 spawned; 2 of 3 gives
    // false.
    result->AllBlocksStanding = !(static_cast<uint32_t>(result->BlocksStanding) < static_cast<uint32_t>(result->BlocksTotal));
    ScriptRef<ProgressManager> progress = ProgressManager::Instance();
    result->LivesLeft = progress->get_Lives();
    result->PointsPerLife = PointsPerLife;
    result->LifePoints = result->LivesLeft * result->PointsPerLife;
    result->AllLivesLeft = progress->IsAtFullLives();
    // Before any wave has started there is no wave time to compare.
    if (LastWave) {
        // The par time less the time taken is the margin: par 60 and 45 elapsed leave 15, worth
        // 1500 points with the default settings.
        result->WaveTime1 = LastWave->parTime;
        result->WaveTime2 = LastWave->elapsed;
    }
    result->TimeMargin = result->WaveTime1 - result->WaveTime2;
    result->TimeBonus = TimeBonusFor(result->TimeMargin);
    result->OverTime = false;
    LogLine("LevelManager: time bonus " + std::to_string(result->TimeBonus));
    SumResult(*result);
    // The best score is raised only by a larger total: 4000 becomes 4034, while an equal total
    // changes nothing. It compares the total with its bonuses, not the bare score.
    if (static_cast<uint32_t>(CurrentRecord->bestScore) < result->Total) CurrentRecord->bestScore = static_cast<int32_t>(result->Total);
    result->Stars = CurrentRecord->starCount;
    return result;
}

// Lifts the record's score to the total with its bonuses. LastResult must already be set, so
// ComputeResult has to run before the UI raises LevelCompleted; the event's argument plays no
// part.
void LevelManager::OnLevelCompleted(bool) {
    LogLine("LevelManager: level completed");
    if (CurrentRecord->RaiseScoreTo(LastResult->Total)) {
        RaiseEvent(ScoreChanged, CurrentRecord->score);
        CurrentRecord->newBest = false;
    }
}

// Builds a result from fixed numbers, leaving LastResult and CurrentRecord untouched. The block
// and life points are written out to fit the sample's own rates, 2 x 250 = 500 and 3 x 100 = 300;
// the current rates appear only in the log.
ScriptRef<LevelResult> LevelManager::BuildSampleResult() {
    ScriptRef<LevelResult> result = New<LevelResult>();
    result->IsComplete = true;
    result->BaseScore = 1234;
    result->BlocksTotal = 3;
    result->BlocksStanding = 2;
    result->PointsPerBlock = 250;
    result->BlockPoints = 500;
    LogWarningLine("LevelManager: sample block points " + std::to_string(result->BlockPoints) + " at " +
                   std::to_string(PointsPerBlock) + " a block");
    result->AllBlocksStanding = result->BlocksStanding == result->BlocksTotal;
    result->LivesLeft = 3;
    result->PointsPerLife = 100;
    result->LifePoints = 300;
    LogWarningLine("LevelManager: sample life points " + std::to_string(result->LifePoints) + " at " +
                   std::to_string(PointsPerLife) + " a life");
    result->AllLivesLeft = true;
    result->WaveTime1 = 140.0f;
    result->WaveTime2 = 100.0f;
    result->TimeMargin = result->WaveTime1 - result->WaveTime2;
    // Uses the live time settings: with the defaults the margin of 40 is held at 20 and earns
    // 2000, for a total of 4034.
    result->TimeBonus = TimeBonusFor(result->TimeMargin);
    result->OverTime = false;
    LogLine("LevelManager: sample block points " + std::to_string(result->BlockPoints));
    SumResult(*result);
    result->Stars = 3;
    return result;
}

// Sets both things OnLevelCompleted relies on, a result and a current record. The record is new
// and not entered in Records, so registered scores are not altered; the next successful
// SelectByKey replaces it.
void LevelManager::InstallTestRecord(const ScriptRef<LevelResult>& result) {
    LastResult = result;
    CurrentRecord = New<LevelScoreRecord>();
    CurrentRecord->score = 12345;
    CurrentRecord->bestScore = 12345;
}

void LevelManager::NoOperation(int32_t) {}
void LevelManager::NoOperation3(int32_t, int32_t, int32_t) {}
int32_t LevelManager::get_SpawnMultiplier() { return SpawnMultiplier; }
void LevelManager::set_SpawnMultiplier(int32_t value) { SpawnMultiplier = value; }
uint32_t LevelManager::get_ExtraCounterA() { return ExtraCounterA; }
uint32_t LevelManager::get_ExtraCounterB() { return ExtraCounterB; }

}  // namespace Game

// The five callback types are registered as nested in LevelManager, matching their place in the
// class.
ORVEX_REGISTER(Game::LevelManager::ScoreCallback, Game::kGameImage, "", "ScoreCallback") { c.nestedIn<Game::LevelManager>(); }
ORVEX_REGISTER(Game::LevelManager::CountCallback, Game::kGameImage, "", "CountCallback") { c.nestedIn<Game::LevelManager>(); }
ORVEX_REGISTER(Game::LevelManager::ComboCallback, Game::kGameImage, "", "ComboCallback") { c.nestedIn<Game::LevelManager>(); }
ORVEX_REGISTER(Game::LevelManager::TickCallback, Game::kGameImage, "", "TickCallback") { c.nestedIn<Game::LevelManager>(); }
ORVEX_REGISTER(Game::LevelManager::NoticeCallback, Game::kGameImage, "", "NoticeCallback") { c.nestedIn<Game::LevelManager>(); }

// OnEnable names its handlers as text, so renaming one of those methods means changing the text
// there along with the entry here. Static and instance methods use different macros, which must
// follow the class declaration, and the parameter names are listed in the order of the signature.
ORVEX_REGISTER(Game::LevelManager, Game::kGameImage, "", "LevelManager") {
    c.field(ORVEX_FIELD(Public, LastWave)).field(ORVEX_FIELD(Public, LastResult))
     .field(ORVEX_FIELD(Public, ComboFloor)).field(ORVEX_FIELD(Public, ComboCap))
     .field(ORVEX_FIELD(Public, MaxTimeBonus)).field(ORVEX_FIELD(Public, TimeBonusWindow))
     .field(ORVEX_FIELD(Public, TimeBonusExponent)).field(ORVEX_FIELD(Public, PointsPerBlock))
     .field(ORVEX_FIELD(Public, PointsPerLife)).field(ORVEX_FIELD(Public, LevelExtraValue))
     .field(ORVEX_FIELD(Public, Records)).field(ORVEX_FIELD(Public, CurrentRecord))
     .field(ORVEX_FIELD(Public, ScoreReset)).field(ORVEX_FIELD(Public, ScoreChanged))
     .field(ORVEX_FIELD(Public, CoinsOnSelect)).field(ORVEX_FIELD(Public, CoinsChanged))
     .field(ORVEX_FIELD(Public, PendingCoinsChanged)).field(ORVEX_FIELD(Public, ComboChanged))
     .field(ORVEX_FIELD(Public, ComboTick)).field(ORVEX_FIELD(Public, ComboExpired))
     .field(ORVEX_FIELD(Public, WaveStarted)).field(ORVEX_FIELD(Public, CoinsCache))
     .field(ORVEX_FIELD(Public, PendingCoins)).field(ORVEX_FIELD(Public, SpawnMultiplier))
     .field(ORVEX_FIELD(Public, ComboLevel)).field(ORVEX_FIELD(Public, ComboKills))
     .field(ORVEX_FIELD(Public, ComboWindow)).field(ORVEX_FIELD(Public, ComboBonusPerLevel))
     .field(ORVEX_FIELD(Public, ExtraCounterA)).field(ORVEX_FIELD(Public, ExtraCounterB))
     .field(ORVEX_FIELD(Private, SingletonInstance))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_STATIC_METHOD(Public, Instance))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_STATIC_METHOD(Public, get_Coins)).method(ORVEX_STATIC_METHOD(Public, set_Coins), {"value"})
     .method(ORVEX_METHOD(Public, SetCoins), {"value"})
     .method(ORVEX_STATIC_METHOD(Public, get_PendingCoins)).method(ORVEX_STATIC_METHOD(Public, set_PendingCoins), {"value"})
     .method(ORVEX_STATIC_METHOD(Public, AddCoinsEx), {"amount", "flag", "persist"})
     .method(ORVEX_STATIC_METHOD(Public, AddCoins), {"amount"}).method(ORVEX_STATIC_METHOD(Public, AddCoinsAlt), {"amount"})
     .method(ORVEX_STATIC_METHOD(Public, CanAfford), {"price"}).method(ORVEX_STATIC_METHOD(Public, Spend), {"price"})
     .method(ORVEX_STATIC_METHOD(Public, SlotPrice), {"slot"}).method(ORVEX_STATIC_METHOD(Public, CanAffordSlot), {"slot"})
     .method(ORVEX_STATIC_METHOD(Public, BuySlotAt), {"slot"}).method(ORVEX_STATIC_METHOD(Public, GrantOnce), {"amount"})
     .method(ORVEX_STATIC_METHOD(Public, ResetCoins)).method(ORVEX_STATIC_METHOD(Public, ClearPendingCoins))
     .method(ORVEX_STATIC_METHOD(Public, BankPendingCoins))
     .method(ORVEX_STATIC_METHOD(Public, MakeKey), {"first", "second"})
     .method(ORVEX_STATIC_METHOD(Public, RegisterRecord), {"first", "second", "record"})
     .method(ORVEX_STATIC_METHOD(Public, SelectByKey), {"first", "second"})
     .method(ORVEX_STATIC_METHOD(Public, SetRecordBest), {"first", "second", "value"})
     .method(ORVEX_STATIC_METHOD(Public, SetRecordBestIfKnown), {"first", "second", "value"})
     .method(ORVEX_STATIC_METHOD(Public, AddScore), {"points"}).method(ORVEX_STATIC_METHOD(Public, SumSavedScores))
     .method(ORVEX_METHOD(Public, OnWaveStarted), {"wave"}).method(ORVEX_METHOD(Public, OnEnemyKilled), {"enemy"})
     .method(ORVEX_METHOD(Public, OnEnemyScored), {"enemy"})
     .method(ORVEX_STATIC_METHOD(Public, ResetCombo)).method(ORVEX_METHOD(Public, ResetComboNow))
     .method(ORVEX_STATIC_METHOD(Public, RaiseComboChanged)).method(ORVEX_METHOD(Private, ComboTimer))
     .method(ORVEX_METHOD(Public, ApplyLevelSettings),
             {"comboBonus", "comboWindow", "comboCap", "pointsPerLife", "pointsPerBlock", "extraValue"})
     .method(ORVEX_METHOD(Public, ComputeResult)).method(ORVEX_METHOD(Public, OnLevelCompleted), {"completed"})
     .method(ORVEX_METHOD(Public, BuildSampleResult)).method(ORVEX_METHOD(Public, InstallTestRecord), {"result"})
     .method(ORVEX_METHOD(Public, NoOperation), {"value"})
     .method(ORVEX_METHOD(Public, NoOperation3), {"first", "second", "third"})
     .method(ORVEX_STATIC_METHOD(Public, get_SpawnMultiplier))
     .method(ORVEX_STATIC_METHOD(Public, set_SpawnMultiplier), {"value"})
     .method(ORVEX_STATIC_METHOD(Public, get_ExtraCounterA)).method(ORVEX_STATIC_METHOD(Public, get_ExtraCounterB))
     .method(ORVEX_STATIC_METHOD(Public, TimeBonusFor), {"margin"});
}
