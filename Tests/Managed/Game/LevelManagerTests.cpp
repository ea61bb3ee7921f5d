/*
 * Checks the level manager's coins, scores, results and saved totals by calling it directly, and
 * beside it the score record, the index cursor and the level result on their own. Much of the
 * tested state is static or saved in preferences, so the fixture starts from a fresh install,
 * clears that state and releases the managers made on the way. Outcomes are read from returned
 * values and fields, from the preferences, from the log and from the lines the listener recorded.
 * The managers here are made without a scene object, so their handlers are called by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Classes/PreferencesStore.h"
#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameDataRegistry.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/IndexCursor.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/LevelResult.h"
#include "Managed/Game/LevelScoreRecord.h"
#include "Managed/Game/MajorWaveBase.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/ScoreThresholdVO.h"
#include "Managed/Game/SectorDataVO.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Player/PlayerState.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Tests/Managed/Game/FreshInstall.h"
#include "Tests/Managed/Game/KilledAtSpend.h"
#include "Tests/Managed/Game/LevelManagerListener.h"
#include "Tests/Managed/Game/MadeManagers.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexTest::LevelManagerListener;
using Lines = std::vector<std::string>;

ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }

// A fresh install with the level manager's class-wide state as the static initialiser leaves it,
// and a listener on every callback field.
class LevelManagerTest : public OrvexTest::FreshInstallTest {
protected:
    void SetUp() override {
        FreshInstallTest::SetUp();
        LevelManager::Records = nullptr;
        LevelManager::CurrentRecord = nullptr;
        LevelManager::PendingCoins = 0;
        LevelManager::ComboLevel = 0;
        LevelManager::ComboKills = 0;
        // With no bonus per level, a kill scores just its reward until a test sets a rate.
        LevelManager::ComboBonusPerLevel = 0.0f;
        listener = New<LevelManagerListener>();
        listener->Listen();
        LevelManagerListener::Take();
    }
    void TearDown() override {
        // The listener leaves the static fields first, so nothing raised while the managers are
        // released is recorded, and the base class goes last because its set-up came first.
        listener->Stop();
        ReleaseMadeManagers();
        FreshInstallTest::TearDown();
    }
    // Slot prices and results reach the registry and the progress manager, which make their objects
    // (and, in this environment, their scripts) on first use: all of it goes again.
    static void ReleaseMadeManagers() {
        OrvexTest::ReleaseMadeManager(GameDataRegistry::instance);
        OrvexTest::ReleaseMadeManager(ProgressManager::instance);
        OrvexTest::ForgetKeptObjects();
    }
    // Makes a record with one threshold for each value, in the order given. The order matters to
    // the search for the next star. With no values the list is empty but not null.
    static ScriptRef<LevelScoreRecord> Record(std::initializer_list<int32_t> thresholds = {}) {
        ScriptRef<LevelScoreRecord> record = New<LevelScoreRecord>();
        for (int32_t value : thresholds) {
            ScriptRef<ScoreThresholdVO> threshold = New<ScoreThresholdVO>();
            threshold->threshold = value;
            record->thresholds->Add(threshold);
        }
        return record;
    }

    ScriptRef<LevelManagerListener> listener;
};

TEST_F(LevelManagerTest, PricesAreAffordableUpToTheBalanceAndMinusOneIsFree) {
    LevelManager::set_Coins(100);
    struct Case { int32_t price; bool affordable; };
    // The value -1 is special in itself: -2 is below the balance as well and is still refused, so
    // a negative price is not free in general.
    for (Case c : {Case{-1, true}, {0, true}, {99, true}, {100, true}, {101, false}, {-2, false}})
        EXPECT_EQ(LevelManager::CanAfford(c.price), c.affordable) << c.price;
    LevelManager::Spend(-1);
    EXPECT_EQ(LevelManager::get_Coins(), 100);
    LevelManager::Spend(30);
    EXPECT_EQ(LevelManager::get_Coins(), 70);
    // Spending doesn't depend on the price being affordable: taking 500 from 70 stops at 0 and
    // doesn't go negative.
    LevelManager::Spend(500);
    EXPECT_EQ(LevelManager::get_Coins(), 0);
    // Four prices were spent or set, but the free one changed nothing and so raised no line.
    EXPECT_EQ(LevelManagerListener::Take(), (Lines{"CoinsChanged 100", "CoinsChanged 70", "CoinsChanged 0"}));
    // The fallback of -5 is a value the balance doesn't take here, so reading 0 shows that the
    // balance was really saved.
    EXPECT_EQ(PrefsGetInt("coins", -5), 0);
    // A slot the registry has no price for is free.
    EXPECT_TRUE(LevelManager::CanAffordSlot(7));
    LevelManager::BuySlotAt(7);
    EXPECT_EQ(LevelManager::get_Coins(), 0);
}

TEST_F(LevelManagerTest, PendingCoinsChangeOnlyThePendingBalanceUntilBanked) {
    LevelManager::set_Coins(10);
    // The last argument chooses the balance: with false both calls add to the pending coins,
    // whatever the middle flag says, and the saved coins stay at 10.
    LevelManager::AddCoinsEx(5, true, false);
    LevelManager::AddCoinsEx(7, false, false);
    EXPECT_EQ(LevelManager::get_Coins(), 10);
    EXPECT_EQ(LevelManager::get_PendingCoins(), 12);
    EXPECT_EQ(LevelManagerListener::Take(), (Lines{"PendingCoinsChanged 5", "PendingCoinsChanged 12"}));
    LevelManager::AddCoins(3);
    LevelManager::AddCoinsAlt(4);   // the saved balance too
    EXPECT_EQ(LevelManagerListener::Take(), (Lines{"CoinsChanged 13", "CoinsChanged 17"}));
    // The saved 10 + 3 + 4 = 17 and the pending 5 + 7 = 12 make 29.
    LevelManager::BankPendingCoins();
    EXPECT_EQ(LevelManager::get_Coins(), 29);
    EXPECT_EQ(LevelManager::get_PendingCoins(), 0);
    LevelManager::AddCoinsEx(2, true, false);
    LevelManager::ClearPendingCoins();
    EXPECT_EQ(LevelManager::get_PendingCoins(), 0);
    LevelManager::ResetCoins();
    EXPECT_EQ(LevelManager::get_Coins(), 0);
    EXPECT_EQ(LevelManager::CoinsCache, 0u);
    // Banking and clearing raise no callback. Since the last Take the saved coins went from 17 to
    // 29 and the pending ones twice to 0, yet the lines show just the 2 added and the reset.
    EXPECT_EQ(LevelManagerListener::Take(), (Lines{"PendingCoinsChanged 2", "CoinsChanged 0"}));
}

// Every way coins are added stops at the largest integer: a wrapped balance went negative, and a
// purchase then cleared it.
TEST_F(LevelManagerTest, CoinsAddedPastTheLargestIntegerStayAtItAndAPurchaseTakesOnlyItsPrice) {
    constexpr int32_t kMost = 2147483647;
    LevelManager::set_Coins(kMost - 100);
    LevelManager::AddCoinsEx(500, false, true);
    EXPECT_EQ(LevelManager::get_Coins(), kMost);
    LevelManager::AddCoins(1);
    EXPECT_EQ(LevelManager::get_Coins(), kMost);
    LevelManager::set_PendingCoins(kMost - 1);
    LevelManager::AddCoinsEx(9, true, false);
    EXPECT_EQ(LevelManager::get_PendingCoins(), kMost);
    // Both balances stand at the limit here, so their sum is about twice what the integer can
    // hold.
    LevelManager::BankPendingCoins();
    EXPECT_EQ(LevelManager::get_Coins(), kMost);
    // Leaves room for 3 coins, so that the grant of 50 passes the limit by its own path.
    LevelManager::set_Coins(kMost - 3);
    LevelManager::GrantOnce(50);
    EXPECT_EQ(LevelManager::get_Coins(), kMost);
    LevelManager::Spend(600);
    EXPECT_EQ(LevelManager::get_Coins(), kMost - 600);
    EXPECT_EQ(PrefsGetInt("coins", -5), kMost - 600);
}

// A damaged save's negative balance, compared unsigned, afforded any price and a purchase then took
// it to 0: it is reported once, read as 0 and saved as 0, so nothing is affordable beyond it.
TEST_F(LevelManagerTest, ASavedNegativeBalanceIsReportedAndReadAsNone) {
    // The smallest integer is written as a subtraction because 2147483648 doesn't fit the type,
    // and a minus sign would be applied only after that.
    for (const int32_t saved : {-1, -2147483647 - 1}) {
        PrefsSetInt("coins", saved);
        OrvexTest::LogCapture log;
        EXPECT_FALSE(LevelManager::CanAfford(900)) << saved;
        EXPECT_EQ(LevelManager::get_Coins(), 0) << saved;
        EXPECT_EQ(PrefsGetInt("coins", -5), 0) << saved;
        int reported = 0;
        for (const OrvexTest::LoggedMessage& line : log.Get()) reported += line.message.find("is out of range") != std::string::npos;
        // The first read finds the bad value, reports it and saves 0. The reads after it find the
        // repaired balance, so there is one message although the balance is read more than once.
        EXPECT_EQ(reported, 1) << saved;
    }
}

TEST_F(LevelManagerTest, GrantOncePaysOnlyTheFirstTimeAcrossRuns) {
    LevelManager::GrantOnce(50);
    LevelManager::GrantOnce(50);
    EXPECT_EQ(LevelManager::get_Coins(), 50);
    EXPECT_EQ(LevelManagerListener::Take(), (Lines{"CoinsChanged 50"}));
    // After the restart both the coins and the mark of the grant must come from what was saved, or
    // the grant below would pay again and make 100.
    ASSERT_TRUE(Restart());
    EXPECT_EQ(LevelManager::get_Coins(), 50);
    LevelManager::GrantOnce(50);
    EXPECT_EQ(LevelManager::get_Coins(), 50);
    EXPECT_TRUE(LevelManagerListener::Take().empty());
}

// The game killed as the grant's first write reaches the disk: after the relaunch the grant is
// either paid and marked or neither, where the coins were saved before the mark and paid again.
TEST_F(LevelManagerTest, AGrantKilledAsItIsSavedPaysOnceAcrossTheRelaunch) {
    LevelManager::set_Coins(10);
    // Armed after the 10 coins are set, so that the save it strikes is the grant's own.
    OrvexTest::KilledAtSpend::ArmAtFirstSave();
    LevelManager::GrantOnce(50);
    ASSERT_TRUE(OrvexTest::KilledAtSpend::Relaunch());
    LevelManager::GrantOnce(50);
    // Both allowed outcomes meet at 60. If the killed grant was saved with its mark, the second
    // call pays nothing, and if neither was saved, it pays now. A result of 110 would mean coins
    // saved without the mark, and 10 a mark saved without the coins.
    EXPECT_EQ(LevelManager::get_Coins(), 60);
}

TEST_F(LevelManagerTest, SelectingALevelNumbersItsShotsAfresh) {
    LevelManager::RegisterRecord(Text("inner"), Text("alpha"), Record());
    // Two numbers are used up first, so getting 1 after the selection shows that the count began
    // again.
    AddoProjectile::NextShotId();
    AddoProjectile::NextShotId();
    LevelManager::SelectByKey(Text("inner"), Text("alpha"));
    EXPECT_EQ(AddoProjectile::Shots->get_Count(), 0);
    EXPECT_EQ(AddoProjectile::ShotHitCounts->get_Count(), 0);
    EXPECT_EQ(AddoProjectile::NextShotId(), 1);
}

TEST_F(LevelManagerTest, SelectingALevelResetsItsRecordAndAnUnknownOneChangesNothing) {
    ScriptRef<LevelScoreRecord> alpha = Record();
    alpha->score = 900;
    alpha->starCount = 2;
    alpha->bestScore = 1000;
    LevelManager::RegisterRecord(Text("inner"), Text("alpha"), alpha);
    // Gives the selection a balance to report, which shows up below as the 40 in CoinsOnSelect.
    LevelManager::set_Coins(40);
    LevelManager::ComboLevel = 4;
    LevelManager::ComboKills = 6;
    LevelManagerListener::Take();
    LevelManager::SelectByKey(Text("inner"), Text("alpha"));
    EXPECT_EQ(LevelManager::CurrentRecord.Get(), alpha.Get());
    // The score and the stars belong to one attempt and start again at 0, while the best score
    // belongs to the level and is kept.
    EXPECT_EQ(alpha->score, 0u);
    EXPECT_EQ(alpha->starCount, 0);
    EXPECT_EQ(alpha->bestScore, 1000);
    EXPECT_EQ(LevelManager::ComboLevel, 0);
    EXPECT_EQ(LevelManagerListener::Take(), (Lines{"ScoreReset 0", "CoinsOnSelect 40", "ComboChanged 0 0"}));

    OrvexTest::LogCapture log;
    // The sector is known but the planet is not. The lookup key joins the two with an underscore,
    // and the one logged message names it. The record selected before stays current and no
    // callback is raised.
    LevelManager::SelectByKey(Text("inner"), Text("nowhere"));
    EXPECT_EQ(LevelManager::CurrentRecord.Get(), alpha.Get());
    EXPECT_TRUE(LevelManagerListener::Take().empty());
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("inner_nowhere"), std::string::npos);

    log.Clear();
    // The best is written as given, not kept at the larger value: 77 replaces 1000.
    LevelManager::SetRecordBest(Text("inner"), Text("alpha"), 77);
    EXPECT_EQ(alpha->bestScore, 77);
    LevelManager::SetRecordBestIfKnown(Text("inner"), Text("alpha"), 88);
    EXPECT_EQ(alpha->bestScore, 88);
    // For a key with no record, both setters log an error that names the key, which makes the two
    // counted below.
    LevelManager::SetRecordBest(Text("outer"), Text("beta"), 1);
    LevelManager::SetRecordBestIfKnown(Text("outer"), Text("beta"), 1);
    int errors = 0;
    for (const OrvexTest::LoggedMessage& line : log.Get())
        if (line.message.find("outer_beta") != std::string::npos && line.message.find("record") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 2);
}

TEST_F(LevelManagerTest, AKilledEnemyScoresItsRewardPlusTheComboBonus) {
    ScriptRef<LevelManager> manager = New<LevelManager>();
    ScriptRef<EnemyBehavior> enemy = New<EnemyBehavior>();
    enemy->reward = 100;
    manager->OnEnemyScored(enemy);   // no level selected: nothing to score into
    EXPECT_TRUE(LevelManagerListener::Take().empty());
    LevelManager::CurrentRecord = Record();
    // The rate is multiplied by the combo level and added to the reward: 3 × 2.5 = 7.5 on top of
    // 100.
    LevelManager::ComboBonusPerLevel = 2.5f;
    LevelManager::ComboLevel = 3;
    manager->OnEnemyScored(enemy);
    EXPECT_EQ(LevelManager::CurrentRecord->score, 107u);   // 107.5, the fraction dropped
    // Points from a kill leave this mark unset, unlike the record's own AddScore, which sets it
    // when the best is passed.
    EXPECT_FALSE(LevelManager::CurrentRecord->newBest);
    enemy->reward = 0;
    LevelManager::ComboLevel = 0;
    manager->OnEnemyScored(enemy);   // no points: no change reported
    EXPECT_EQ(LevelManagerListener::Take(), (Lines{"ScoreChanged 107"}));
}

TEST_F(LevelManagerTest, AnEnemysPointsBelowNoneScoreNothingAndTheScoreHoldsAtItsLargest) {
    ScriptRef<LevelManager> manager = New<LevelManager>();
    ScriptRef<EnemyBehavior> enemy = New<EnemyBehavior>();
    LevelManager::CurrentRecord = Record();
    LevelManager::CurrentRecord->score = 50;
    enemy->reward = -4;   // a negative reward scaled by a release
    manager->OnEnemyScored(enemy);
    EXPECT_EQ(LevelManager::CurrentRecord->score, 50u);
    enemy->reward = 0;
    LevelManager::ComboLevel = 1;
    // A reward of 0 plus a bonus that is not a number gives no number at all. Converting that to
    // an integer is undefined, so it has to be sorted out as no points before the conversion.
    LevelManager::ComboBonusPerLevel = std::numeric_limits<float>::quiet_NaN();
    manager->OnEnemyScored(enemy);
    EXPECT_EQ(LevelManager::CurrentRecord->score, 50u);
    EXPECT_TRUE(LevelManagerListener::Take().empty());
    // About 2.1 billion plus 10 billion is more than the unsigned score can hold, so the points
    // must be limited before they are converted. The second kill then adds to a score already at
    // its largest, which must not wrap round to a small one.
    enemy->reward = std::numeric_limits<int32_t>::max();
    LevelManager::ComboBonusPerLevel = 1.0e10f;
    manager->OnEnemyScored(enemy);
    EXPECT_EQ(LevelManager::CurrentRecord->score, std::numeric_limits<uint32_t>::max());
    manager->OnEnemyScored(enemy);
    EXPECT_EQ(LevelManager::CurrentRecord->score, std::numeric_limits<uint32_t>::max());
}

TEST_F(LevelManagerTest, TheTimeBonusGrowsWithTheMarginUpToTheWindow) {
    struct Case { float margin; int32_t bonus; };
    // The bonus is 100 for each second of margin and stops growing at 20 seconds: 10 gives 1000,
    // while 25 gives the same 2000 as 20. A margin that is not a number counts as none.
    for (Case c : {Case{25.0f, 2000}, {20.0f, 2000}, {10.0f, 1000}, {5.0f, 500}, {0.0f, 0}, {-3.0f, 0},
                   {std::numeric_limits<float>::quiet_NaN(), 0}})
        EXPECT_EQ(LevelManager::TimeBonusFor(c.margin), c.bonus) << c.margin;
}

TEST_F(LevelManagerTest, TheResultAddsTheTimeBonusToTheScoreAndRaisesTheBest) {
    ScriptRef<LevelManager> manager = New<LevelManager>();
    LevelManager::CurrentRecord = Record({100, 200, 300});
    LevelManager::CurrentRecord->bestScore = 50;
    LevelManager::AddScore(250);
    ScriptRef<MajorWaveBase> wave = New<MajorWaveBase>();
    wave->waveIndex = 2;
    wave->elapsed = 5.0f;   // against a par time of 10
    manager->OnWaveStarted(wave);
    // These are the first lines taken since the set-up, so they also show that AddScore raised no
    // callback.
    EXPECT_EQ(LevelManagerListener::Take(), (Lines{"WaveStarted 2"}));
    ScriptRef<LevelResult> result = manager->ComputeResult();
    EXPECT_EQ(manager->LastResult.Get(), result.Get());
    EXPECT_TRUE(result->IsComplete);
    EXPECT_EQ(result->BaseScore, 250u);
    EXPECT_EQ(result->WaveTime1, 10.0f);
    EXPECT_EQ(result->WaveTime2, 5.0f);
    // The margin is the par time less the elapsed time, 10 − 5 = 5 seconds, which is worth 500,
    // and 250 + 500 = 750.
    EXPECT_EQ(result->TimeMargin, 5.0f);
    EXPECT_EQ(result->TimeBonus, 500);
    EXPECT_EQ(result->Total, 750u);
    ASSERT_EQ(result->RunningTotals->get_Count(), 4);
    // The first entry is the score alone and the second adds the time bonus. The last two stay at
    // 750, as the remaining parts of the tally add nothing here.
    for (int32_t i : {0, 1, 2, 3}) EXPECT_EQ(result->RunningTotals->get_Item(i), i == 0 ? 250 : 750) << i;
    // Computing the result already raises the best from 50 to 750, before the record's own score
    // is raised by the level's end below.
    EXPECT_EQ(LevelManager::CurrentRecord->bestScore, 750);
    // The total of 750 is past all three of the record's thresholds, yet there are 2 stars: the
    // result counts its own conditions and not the thresholds.
    EXPECT_EQ(result->Stars, 2);
    EXPECT_FALSE(result->OverTime);

    // The end of the level raises the record's score to the total.
    manager->OnLevelCompleted(true);
    EXPECT_EQ(LevelManager::CurrentRecord->score, 750u);
    EXPECT_FALSE(LevelManager::CurrentRecord->newBest);
    EXPECT_EQ(LevelManagerListener::Take(), (Lines{"ScoreChanged 750"}));
}

TEST_F(LevelManagerTest, AResultBeforeAnyWaveHasNoWaveTimes) {
    ScriptRef<LevelManager> manager = New<LevelManager>();
    LevelManager::CurrentRecord = Record();
    ScriptRef<LevelResult> result = manager->ComputeResult();
    EXPECT_EQ(result->WaveTime1, 0.0f);
    EXPECT_EQ(result->WaveTime2, 0.0f);
    // Both times are 0 without a wave, so there is no margin to pay for.
    EXPECT_EQ(result->TimeBonus, 0);
    EXPECT_EQ(result->Total, 0u);
}

TEST_F(LevelManagerTest, TheSampleResultIsFixedAndTouchesNoRecord) {
    ScriptRef<LevelManager> manager = New<LevelManager>();
    ScriptRef<LevelResult> result = manager->BuildSampleResult();
    EXPECT_EQ(result->BaseScore, 1234u);
    EXPECT_FALSE(result->AllBlocksStanding);
    EXPECT_EQ(result->TimeBonus, 2000);
    EXPECT_EQ(result->Total, 1234u + 2000u + 300u + 500u);
    EXPECT_EQ(result->Stars, 3);
    // Building the sample has no effect on the manager or the current record. Only installing it,
    // below, sets both.
    EXPECT_FALSE(manager->LastResult);
    EXPECT_FALSE(LevelManager::CurrentRecord);
    manager->InstallTestRecord(result);
    EXPECT_EQ(manager->LastResult.Get(), result.Get());
    // The installed record gets a fixed score that is not taken from the result, whose total is
    // 4034.
    EXPECT_EQ(LevelManager::CurrentRecord->score, 12345u);
    EXPECT_EQ(LevelManager::CurrentRecord->bestScore, 12345);
}

TEST_F(LevelManagerTest, SavedScoresOfTheScoredSectorAddUpAndUnreadableOnesCountNothing) {
    ScriptRef<SectorDataVO> sector = New<SectorDataVO>();
    sector->id = Text(Game::Names::kScoredSector);
    for (const char* id : {"a", "b", "c", "d", "e"}) {
        ScriptRef<PlanetDataVO> planet = New<PlanetDataVO>();
        planet->id = Text(id);
        sector->planetList->Add(planet);
    }
    // The table is static. It is replaced with one that holds just this sector, and cleared at the
    // end so that no other test sees it.
    PlanetTable::sectors = New<PlanetTable::Sectors>();
    PlanetTable::sectors->set_Item(sector->id, sector);
    EXPECT_EQ(LevelManager::SumSavedScores(), 0);
    const std::string key = std::string("levelScore.") + Game::Names::kScoredSector + "_";
    PrefsSetString(key + "a", "120,2");
    PrefsSetString(key + "b", "");
    PrefsSetString(key + "c", "many|3");
    PrefsSetString(key + "d", "35");
    OrvexTest::LogCapture log;
    // The score is the number before the comma. That gives 120 from the first planet and 35 from
    // the fourth, which has no comma and still counts. The empty text and the one without a number
    // add nothing.
    EXPECT_EQ(LevelManager::SumSavedScores(), 155);
    EXPECT_EQ(log.Get().size(), 2u);
    // A damaged save's negative score counts nothing, and high bests hold the sum at the
    // largest integer: it wrapped negative and was reported so.
    PrefsSetString(key + "e", "-100,1");
    EXPECT_EQ(LevelManager::SumSavedScores(), 155);
    // Two scores of 2000000000 make 4000000000, well over the largest integer of 2147483647.
    for (const char* id : {"a", "d"}) PrefsSetString(key + id, "2000000000,3");
    EXPECT_EQ(LevelManager::SumSavedScores(), std::numeric_limits<int32_t>::max());
    PlanetTable::sectors = nullptr;
}

TEST_F(LevelManagerTest, TheScoreRecordTracksItsBestAndCountsStarsUpToThree) {
    ScriptRef<LevelScoreRecord> record = Record({100, -1, 200, 300, 50});
    // Adding nothing answers false, so a caller can tell that the score did not change.
    EXPECT_FALSE(record->AddScore(0));
    EXPECT_TRUE(record->AddScore(250));
    EXPECT_TRUE(record->newBest);
    EXPECT_EQ(record->bestScore, 250);
    // The value 50 stands after 300, which is not reached, and still earns its star: the count
    // goes through the whole list and doesn't stop at the first threshold missed.
    record->ComputeStars();
    EXPECT_EQ(record->starCount, 3);   // 100, 200 and 50 reached; the negative one is skipped
    // The score is never lowered: 10 leaves it at 250. The answer is true all the same, so it
    // doesn't tell whether the score was raised.
    EXPECT_TRUE(record->RaiseScoreTo(10));
    EXPECT_EQ(record->score, 250u);
    record->Reset();
    EXPECT_EQ(record->score, 0u);
    EXPECT_EQ(record->starCount, 0);
    EXPECT_EQ(record->bestScore, 250);
}

TEST_F(LevelManagerTest, TheNextStarThresholdIsTheFirstUnreachedOneAndEveryPassedOneAddsAStarUpToThree) {
    struct Case {
        std::initializer_list<int32_t> thresholds;
        uint32_t score;
        int32_t startStars;
        int32_t next;
        int32_t stars;
    };
    // In the first row 250 passes 100 and 200, which add a star each, and 300 is the answer. Once
    // every threshold is passed the answer is the number of entries, 3 or 5 here, and not a
    // threshold, so a caller can't take it for a score to reach.
    const Case cases[] = {
        {{100, 200, 300}, 250, 0, 300, 2},
        {{100, 200, 300}, 50, 0, 100, 0},
        {{100, 200, 300}, 300, 0, 3, 3},           // all reached: the list's count
        {{-5, 100}, 0, 0, 100, 1},                  // a negative threshold is passed
        {{10, 20, 30, 40, 50}, 60, 0, 5, 3},        // more than three still stops at three
        {{100, 200}, 150, 2, 200, 3},               // it only adds to the stars it finds
        {{}, 10, 1, 0, 1},
    };
    for (const Case& c : cases) {
        ScriptRef<LevelScoreRecord> record = Record(c.thresholds);
        record->score = c.score;
        record->starCount = c.startStars;
        // The call changes the record while it answers: each passed threshold adds to the stars
        // already there. In the row that starts with 2 stars, 150 passes one threshold and makes
        // 3. Calling it twice would add the same stars again, up to the limit.
        EXPECT_EQ(record->NextStarThreshold(), c.next) << c.score;
        EXPECT_EQ(record->starCount, c.stars) << c.score;
    }
    ScriptRef<LevelScoreRecord> listless = Record();
    // A record with no list at all is a different case from an empty list, and it answers 0 as
    // well.
    listless->thresholds = nullptr;
    EXPECT_EQ(listless->NextStarThreshold(), 0);
}

TEST(IndexCursor, AdvanceStopsAtTheLastElement) {
    ScriptRef<Game::IndexCursor> cursor = New<Game::IndexCursor>();
    cursor->Advance();
    EXPECT_EQ(cursor->index, 0);   // no element to move to
    for (int i = 0; i < 3; ++i) cursor->items->Add(New<ScoreThresholdVO>());
    // The index starts at 0, so three elements let it move twice, to 2. Further calls leave it
    // there instead of going past the end.
    for (int32_t expected : {1, 2, 2, 2}) {
        cursor->Advance();
        EXPECT_EQ(cursor->index, expected);
    }
}

TEST(LevelResult, StarsComeFromTheWaveTimeAllThreeLivesAndEveryBlockStanding) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { float first, second; int32_t lives; bool blocks; int32_t stars; };
    // Equal times earn the time star, as 5 against 5 shows, and 4 against 5 does not. The lives
    // must be exactly three, so 4 lives earn nothing. A time that is not a number on either side
    // fails the comparison and loses just that star.
    for (Case c : {Case{5, 5, 3, true, 3}, {6, 5, 3, false, 2}, {4, 5, 3, true, 2}, {5, 5, 4, false, 1},
                   {nan, 5, 2, false, 0}, {5, nan, 3, false, 1}}) {
        ScriptRef<LevelResult> result = New<LevelResult>();
        result->WaveTime1 = c.first;
        result->WaveTime2 = c.second;
        result->LivesLeft = c.lives;
        result->AllBlocksStanding = c.blocks;
        EXPECT_EQ(result->CountStars(), c.stars) << c.first << " " << c.second << " " << c.lives;
    }
    ScriptRef<LevelResult> fresh = New<LevelResult>();
    EXPECT_TRUE(fresh->IsComplete);
    EXPECT_EQ(fresh->CountStars(), 1);
    fresh->BaseScore = 42;
    EXPECT_EQ(fresh->get_BaseScore(), 42u);
}

}}  // namespace ::ORVEX_FILE_ID
