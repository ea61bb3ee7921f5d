#include <atomic>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Device/DeviceClock.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/UserDefaults.h"
#include "Platform/Services/GameCenterService.h"
#include "Platform/Services/StateFileText.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Tests/Platform/Services/DamagedStateFile.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

class GameCenterServiceTest : public testing::Test {
protected:
    void SetUp() override {
        // StorePath lies under the home folder, so the folder is set before the service is
        // configured.
        SetDeviceHomeFolder(home.Path());
        Configure({});
    }
    void TearDown() override {
        // Queued completions may still refer to a test's locals or to the store, so the worker is
        // drained before the settings and the folder change under it.
        service.WaitUntilIdle();
        service.Configure({});
        SetDeviceHomeFolder(std::string());
    }
    void Configure(const GameCenterSettings& settings) {
        service.WaitUntilIdle();
        service.Configure(settings);
    }
    bool SignIn() {
        // Starts as a failure, so a completion that did not run reads as a refused sign-in. The
        // lambda writes to this local from the worker thread, which makes the wait before the
        // return necessary.
        bool result = false;
        service.Authenticate([&](bool ok) { result = ok; });
        service.WaitUntilIdle();
        return result;
    }
    bool ReportScore(const std::string& category, int64_t value) {
        bool failed = true;
        GameCenterScore score;
        // The formatted text is left unset, so the one found in the store later was made by the
        // service from the value.
        score.category = category;
        score.value = value;
        service.ReportScore(score, [&](bool error) { failed = error; });
        service.WaitUntilIdle();
        return !failed;
    }
    GameCenterLeaderboardPage Load(const GameCenterLeaderboardQuery& query, bool* error = nullptr) {
        GameCenterLeaderboardPage result;
        service.LoadScores(query, [&](GameCenterLeaderboardPage page, bool failed) {
            result = std::move(page);
            // Without a pointer the error is dropped and the caller sees just the page, which is
            // empty on failure.
            if (error != nullptr) *error = failed;
        });
        service.WaitUntilIdle();
        return result;
    }
    // A store as something outside the service left it.
    static bool WriteStore(std::initializer_list<std::pair<const char*, const char*>> entries) {
        // Goes through UserDefaults directly, past the service's own checks, so values it would
        // refuse can be stored. A service that has already read its store needs a Configure before
        // it sees them.
        UserDefaults file;
        file.Open(GameCenterService::StorePath());
        for (const auto& [key, text] : entries) SetStateText(file, key, text);
        return file.Save();
    }
    // The saved store with the value of each line that starts so made unreadable.
    static void DamageStoreLines(std::initializer_list<const char*> lineStarts) {
        // The assertions below return from this function alone, so callers test HasFatalFailure()
        // before they go on.
        const std::string path = GameCenterService::StorePath();
        std::string text;
        ASSERT_TRUE(ReadStringFromFile(text, path));
        for (const char* start : lineStarts) {
            // The first match is taken, so a start needs its closing space: with it, "s
            // achievement.1.id " cannot match a longer key that merely begins the same way.
            const size_t at = text.find(start);
            ASSERT_NE(at, std::string::npos) << start;
            // Replaces everything from the start of the match up to the line's end. The key stays
            // readable and the value becomes "%zz", while the neighbouring lines are untouched.
            text.replace(at, text.find('\n', at) - at, std::string(start) + "%zz");
        }
        ASSERT_TRUE(WriteBytesToFile(text.data(), text.size(), path));
    }
    static GameCenterSettings WithPlayers() {
        GameCenterSettings settings;
        // G:2 is a friend of the local player and G:3 is not; neither has a photo. Tests of scope
        // and photos build on that difference.
        settings.players = {{"G:2", "Friend", true, {}}, {"G:3", "Stranger", false, {}}};
        return settings;
    }

    // Declared before the service, so it is destroyed after it and the folder outlives the worker
    // that writes there.
    OrvexTest::TemporaryFolder home;
    GameCenterService service;
};

TEST(GameCenterSystemVersionTest, ComparesDottedPartsAsNumbers) {
    struct Case { const char* a; const char* b; int order; };
    // "4.10" is newer than "4.9" because 10 is greater than 9 as a number, although it sorts lower
    // as text. "5" equals "5.0" because a missing part counts as zero, and "4.0.2" is older than
    // "4.1" because the second part already decides.
    const Case cases[] = {{"4.1", "4.1", 0}, {"4.10", "4.9", 1}, {"5", "5.0", 0}, {"4.0.2", "4.1", -1}, {"6.1", "5.0", 1}};
    for (const Case& c : cases) EXPECT_EQ(CompareSystemVersions(c.a, c.b), c.order) << c.a << " vs " << c.b;
}

TEST_F(GameCenterServiceTest, CompletionsRunOnTheWorkerThread) {
    // Starts true so that the test also fails if the completion does not run. It is atomic because
    // the worker writes it.
    std::atomic<bool> onCaller{true};
    const std::thread::id caller = std::this_thread::get_id();
    service.Authenticate([&](bool) { onCaller = std::this_thread::get_id() == caller; });
    service.WaitUntilIdle();
    EXPECT_FALSE(onCaller);
}

TEST_F(GameCenterServiceTest, SignInFollowsTheSettings) {
    GameCenterSettings refused;
    refused.signInSucceeds = false;
    Configure(refused);
    EXPECT_FALSE(SignIn());
    EXPECT_FALSE(service.LocalPlayer().authenticated);
    EXPECT_EQ(service.LocalPlayer().alias, "");

    GameCenterSettings missing;
    missing.available = false;
    Configure(missing);
    EXPECT_FALSE(SignIn());

    GameCenterSettings young;
    young.underage = true;
    Configure(young);
    // Being underage does not stop the sign-in; it is passed on as a property of the player.
    EXPECT_TRUE(SignIn());
    EXPECT_TRUE(service.LocalPlayer().underage);
    EXPECT_EQ(service.LocalPlayer().identifier, young.localIdentifier);
}

TEST_F(GameCenterServiceTest, RequestsFailWhileSignedOutAndWhenScripted) {
    // Nobody has signed in yet. The request ends in an error and leaves nothing behind in the
    // store.
    EXPECT_FALSE(ReportScore("board", 5));
    EXPECT_TRUE(service.StoredScores().empty());
    GameCenterSettings failing;
    failing.failingRequests = kGameCenterReportScore;
    Configure(failing);
    // This time the player is signed in, so the failure can come from the scripted request alone.
    ASSERT_TRUE(SignIn());
    EXPECT_FALSE(ReportScore("board", 5));
    EXPECT_TRUE(service.StoredScores().empty());
}

TEST_F(GameCenterServiceTest, AReportedScoreLoadsBackInALaterRunAndTheFileIsReplacedWhole) {
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(ReportScore("board", 1200));
    EXPECT_TRUE(IsFileCreated(GameCenterService::StorePath()));
    // A temporary file still lying beside the store would mean that a save stopped before it took
    // the old file's place.
    EXPECT_FALSE(IsFileCreated(GameCenterService::StorePath() + ".tmp"));

    Configure({});  // a later run: nothing in memory
    ASSERT_TRUE(SignIn());
    GameCenterLeaderboardQuery query;
    query.category = "board";
    const GameCenterLeaderboardPage page = Load(query);
    ASSERT_EQ(page.scores.size(), 1u);
    EXPECT_EQ(page.scores[0].value, 1200);
    EXPECT_EQ(page.scores[0].formattedValue, "1200");
    EXPECT_EQ(page.scores[0].rank, 1);
    EXPECT_TRUE(page.hasLocalPlayerScore);
    // maxRange counts the scores on the board, not those in the page.
    EXPECT_EQ(page.maxRange, 1u);
}

TEST_F(GameCenterServiceTest, ADamagedStoreIsReportedOnceAndKeptAside) {
    ASSERT_TRUE(OrvexTest::WriteDamagedStateFile(GameCenterService::StorePath()));
    // The capture starts before the sign-in, so it covers the first read of the store, where the
    // damage is noticed.
    OrvexTest::LogCapture log;
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(ReportScore("board", 5));
    // A second save after the damage: the copy set aside must still hold the damaged text and not
    // the file saved for the score of 5.
    ASSERT_TRUE(ReportScore("board", 9));
    OrvexTest::ExpectReportedOnceAndKeptAside(log, GameCenterService::StorePath());
    Configure({});
    ASSERT_EQ(service.StoredScores().size(), 1u);
    EXPECT_EQ(service.StoredScores()[0].value, 9);
}

TEST_F(GameCenterServiceTest, ABetterScoreReplacesTheStoredOneAndAWorseIsKeptOut) {
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(ReportScore("board", 50));
    ASSERT_TRUE(ReportScore("board", 40));
    ASSERT_TRUE(ReportScore("board", 70));
    // One record is kept for the player on this board. 40 does not replace 50 although its report
    // succeeds, and 70 does.
    ASSERT_EQ(service.StoredScores().size(), 1u);
    EXPECT_EQ(service.StoredScores()[0].value, 70);
}

TEST_F(GameCenterServiceTest, LeaderboardsRankByValueAndServeTheRangeAndTitle) {
    GameCenterSettings settings = WithPlayers();
    Configure(settings);
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(ReportScore("board", 30));
    service.SetLeaderboardTitle("board", "High Scores");
    // All three scores land in the same store, because the home folder stays the same while the
    // local player changes. The order becomes G:2 with 50, the local player with 30, G:3 with 10.
    for (const char* player : {"G:2", "G:3"}) {  // the other players report under their own names
        GameCenterSettings as = settings;
        as.localIdentifier = player;
        Configure(as);
        ASSERT_TRUE(SignIn());
        // The character at index 2 is the digit after "G:", which gives G:2 its 50 and G:3 its 10.
        ASSERT_TRUE(ReportScore("board", player[2] == '2' ? 50 : 10));
    }
    Configure(settings);
    ASSERT_TRUE(SignIn());

    GameCenterLeaderboardQuery query;
    query.category = "board";
    // Ranges count from 1. Starting at 2 with length 5 would reach rank 6, but the board ends at
    // 3, so two scores come back. They keep their ranks on the whole board and are not numbered
    // anew from 1.
    query.rangeFrom = 2;
    query.rangeLength = 5;
    GameCenterLeaderboardPage page = Load(query);
    EXPECT_EQ(page.title, "High Scores");
    EXPECT_EQ(page.maxRange, 3u);
    ASSERT_EQ(page.scores.size(), 2u);
    EXPECT_EQ(page.scores[0].playerIdentifier, settings.localIdentifier);
    EXPECT_EQ(page.scores[0].rank, 2);
    EXPECT_EQ(page.scores[1].rank, 3);
    // The local player's own score comes separately from the list of the page.
    EXPECT_EQ(page.localPlayerScore.rank, 2);

    query.playerScope = 1;  // friends and the local player only
    query.rangeFrom = 1;
    page = Load(query);
    // G:3 is no friend and drops out, so the count covers G:2 and the local player, not the whole
    // board.
    EXPECT_EQ(page.maxRange, 2u);

    GameCenterLeaderboardQuery byPlayer;
    byPlayer.category = "board";
    byPlayer.playerIdentifiers = {"G:3"};
    page = Load(byPlayer);
    ASSERT_EQ(page.scores.size(), 1u);
    EXPECT_EQ(page.scores[0].value, 10);

    bool error = false;
    GameCenterSettings failing = settings;
    failing.failingRequests = kGameCenterLoadScores;
    Configure(failing);
    // Sign-in still works with these settings, because the failure is set for loading scores
    // alone.
    ASSERT_TRUE(SignIn());
    page = Load(query, &error);
    EXPECT_TRUE(error);
    EXPECT_TRUE(page.scores.empty());
}

TEST_F(GameCenterServiceTest, AchievementsAreStoredClampedAndReset) {
    ASSERT_TRUE(SignIn());
    GameCenterAchievement achievement;
    achievement.identifier = "first";
    achievement.percentComplete = 120;
    bool failed = true;
    service.ReportAchievement(achievement, [&](bool error) { failed = error; });
    service.WaitUntilIdle();
    EXPECT_FALSE(failed);
    // The limit is checked after a reload, so it is the stored progress that was brought from 120
    // down to 100.
    Configure({});
    ASSERT_TRUE(SignIn());
    std::vector<GameCenterAchievement> loaded;
    service.LoadAchievements([&](std::vector<GameCenterAchievement> list, bool) { loaded = std::move(list); });
    service.WaitUntilIdle();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].percentComplete, 100.0);
    EXPECT_TRUE(loaded[0].completed);

    service.ResetAchievements([&](bool error) { failed = error; });
    service.WaitUntilIdle();
    EXPECT_FALSE(failed);
    EXPECT_TRUE(service.StoredAchievements().empty());
}

// An achievement's progress only rises: a later, lower report keeps what the player earned, and a
// progress that is no number is refused rather than stored.
TEST_F(GameCenterServiceTest, AchievementProgressNeverFallsAndNoNumberIsRefused) {
    ASSERT_TRUE(SignIn());
    const auto report = [&](double percent) {
        GameCenterAchievement achievement;
        achievement.identifier = "first";
        achievement.percentComplete = percent;
        bool failed = false;
        service.ReportAchievement(achievement, [&](bool error) { failed = error; });
        service.WaitUntilIdle();
        return !failed;
    };
    ASSERT_TRUE(report(100));
    // A lower report counts as a success even though it changes nothing, while one that is no
    // number ends in an error.
    EXPECT_TRUE(report(40));
    EXPECT_FALSE(report(std::nan("")));
    Configure({});
    ASSERT_EQ(service.StoredAchievements().size(), 1u);
    EXPECT_EQ(service.StoredAchievements()[0].percentComplete, 100.0);
    EXPECT_TRUE(service.StoredAchievements()[0].completed);
}

// Identifiers are the game's text, whatever it holds: each keeps its own record through a later run.
TEST_F(GameCenterServiceTest, OddIdentifiersKeepTheirOwnRecordsThroughTheStore) {
    ASSERT_TRUE(SignIn());
    // The length 6 is given because a plain literal would end at the NUL byte. The list also has
    // the empty name, a line break, control characters, bytes that are no valid UTF-8 and a name
    // of 100000 characters.
    const std::vector<std::string> ids = {"", "line\nbreak", std::string("nul\0in", 6), "\x01\x7f\t=;\"", "\xff\xfe not text",
                                          std::string(100000, 'x')};
    for (size_t i = 0; i < ids.size(); ++i) {
        GameCenterAchievement achievement;
        achievement.identifier = ids[i];
        achievement.percentComplete = double(i + 1);
        service.ReportAchievement(achievement, [](bool) {});
        // The helper waits for the worker to go idle, which also finishes the achievement report
        // sent just before it.
        ASSERT_TRUE(ReportScore(ids[i], int64_t(i + 1)));
    }
    Configure({});
    const std::vector<GameCenterAchievement> achievements = service.StoredAchievements();
    const std::vector<GameCenterScore> scores = service.StoredScores();
    ASSERT_EQ(achievements.size(), ids.size());
    ASSERT_EQ(scores.size(), ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        // Records come back in the order they were first reported, so the index alone pairs each
        // with its name.
        EXPECT_EQ(achievements[i].identifier, ids[i]) << i;
        EXPECT_EQ(achievements[i].percentComplete, double(i + 1)) << i;
        EXPECT_EQ(scores[i].category, ids[i]) << i;
    }
}

// A store edited or damaged outside the service: a progress that is no number is reported and its
// achievement left out, and a score dated at the start of time is no score of today.
TEST_F(GameCenterServiceTest, AStoredProgressOfNoNumberIsRefusedAndAnAncientScoreIsNotToday) {
    // The date is the least 64-bit integer. Subtracting it from a present date does not fit in 64
    // bits, so it tests how the age of a score is worked out.
    ASSERT_TRUE(WriteStore({{"achievement.0.id", "broken"}, {"achievement.0.percent", "nan"}, {"achievement.1.id", "fine"},
                            {"achievement.1.percent", "50"}, {"score.0.category", "board"}, {"score.0.value", "7"},
                            {"score.0.date", "-9223372036854775808"}}));
    OrvexTest::LogCapture log;
    const std::vector<GameCenterAchievement> stored = service.StoredAchievements();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].identifier, "fine");
    EXPECT_EQ(log.Get().size(), 1u);
    ASSERT_TRUE(SignIn());
    GameCenterLeaderboardQuery query;
    query.category = "board";
    // Scope 0 asks for today's scores and scope 2 for those of all time, so the ancient score is
    // missing from the first and present in the second.
    query.timeScope = 0;
    EXPECT_TRUE(Load(query).scores.empty());
    query.timeScope = 2;
    EXPECT_EQ(Load(query).scores.size(), 1u);
}

TEST_F(GameCenterServiceTest, AStoredPointCountBeyondThirtyTwoBitsHoldsAtTheNearestEnd) {
    {
        UserDefaults file;
        file.Open(GameCenterService::StorePath());
        // 3000000000 is above the 32-bit limit of 2147483647, so it reads as that limit. The
        // negative one reads as INT32_MIN, and 25 passes unchanged.
        const char* points[] = {"3000000000", "-3000000000", "25"};
        for (size_t i = 0; i < std::size(points); ++i) {
            SetStateText(file, "description." + std::to_string(i) + ".id", "a" + std::to_string(i));
            SetStateText(file, "description." + std::to_string(i) + ".points", points[i]);
        }
        ASSERT_TRUE(file.Save());
    }
    ASSERT_TRUE(SignIn());
    std::vector<GameCenterAchievementDescription> read;
    service.LoadAchievementDescriptions([&](std::vector<GameCenterAchievementDescription> descriptions, bool) { read = std::move(descriptions); });
    service.WaitUntilIdle();
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].maximumPoints, INT32_MAX);
    EXPECT_EQ(read[1].maximumPoints, INT32_MIN);
    EXPECT_EQ(read[2].maximumPoints, 25);
}

// A store hurt in one line loses that line's record only: the records after it are still read, and
// the next save keeps them.
TEST_F(GameCenterServiceTest, ARecordWhoseKeyLineIsDamagedCostsOnlyItselfAndTheLaterRecordsStay) {
    ASSERT_TRUE(SignIn());
    std::vector<GameCenterAchievementDescription> descriptions(3);
    for (int i = 0; i < 3; ++i) {
        const std::string name = "r" + std::to_string(i);
        GameCenterAchievement achievement;
        achievement.identifier = name;
        achievement.percentComplete = 100.0;
        service.ReportAchievement(achievement, [](bool) {});
        ASSERT_TRUE(ReportScore(name, 10 + i));
        descriptions[i].identifier = name;
    }
    service.SetAchievementDescriptions(descriptions);
    service.WaitUntilIdle();
    // Achievements and descriptions lose their middle record and scores lose their first, so both
    // a gap and a missing start are covered. Reading must not stop at the first index without a
    // key.
    DamageStoreLines({"s achievement.1.id ", "s score.0.category ", "s description.1.id "});
    if (HasFatalFailure()) return;

    Configure({});
    OrvexTest::LogCapture log;
    ASSERT_TRUE(SignIn());
    // Takes a pointer to member, because scores are named by category and the other records by
    // identifier.
    auto identifiers = [](const auto& records, auto field) {
        std::vector<std::string> out;
        for (const auto& record : records) out.push_back(record.*field);
        return out;
    };
    ASSERT_EQ(identifiers(service.StoredAchievements(), &GameCenterAchievement::identifier), (std::vector<std::string>{"r0", "r2"}));
    EXPECT_TRUE(service.StoredAchievements().back().completed);
    ASSERT_EQ(identifiers(service.StoredScores(), &GameCenterScore::category), (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(service.StoredScores().back().value, 12);
    std::vector<GameCenterAchievementDescription> read;
    service.LoadAchievementDescriptions([&](std::vector<GameCenterAchievementDescription> loaded, bool) { read = std::move(loaded); });
    service.WaitUntilIdle();
    EXPECT_EQ(identifiers(read, &GameCenterAchievementDescription::identifier), (std::vector<std::string>{"r0", "r2"}));

    ASSERT_TRUE(ReportScore("r3", 13));  // the first save sets the damaged file aside and writes the rest anew
    // Reads the rewritten file: the survivors and the new score are there, and the lost records do
    // not return.
    Configure({});
    EXPECT_EQ(identifiers(service.StoredAchievements(), &GameCenterAchievement::identifier), (std::vector<std::string>{"r0", "r2"}));
    EXPECT_EQ(identifiers(service.StoredScores(), &GameCenterScore::category), (std::vector<std::string>{"r1", "r2", "r3"}));
}

// A damaged store gets back from the game's shipped achievements the descriptions its damage cost;
// a whole one keeps only its own.
TEST_F(GameCenterServiceTest, ADamagedStoreGetsTheDescriptionsItLostBackFromTheShippedOnes) {
    OrvexTest::TemporaryFolder data;
    // SetDeviceBundleFolder sets both folders at once, so both are remembered here and put back at
    // the end for the tests that follow.
    const std::string bundle = DeviceBundleFolder(), dataFolder = DeviceDataFolder();
    SetDeviceBundleFolder(data.Path(), data.Path());
    std::vector<GameCenterAchievementDescription> shipped(3);
    for (int i = 0; i < 3; ++i) shipped[i].identifier = "d" + std::to_string(i);
    ASSERT_TRUE(GameCenterService::WriteGameConfiguration(GameCenterService::GameConfigurationPath(), shipped));
    ASSERT_TRUE(SignIn());
    for (const bool damaged : {false, true}) {
        // Holds one shipped description, d2, and one that is not shipped, so the result shows both
        // that nothing is doubled and that the store's own entries stay.
        ASSERT_TRUE(WriteStore({{"description.0.id", "d2"}, {"description.1.id", "own"}}));
        if (damaged) {
            std::string text;
            ASSERT_TRUE(ReadStringFromFile(text, GameCenterService::StorePath()));
            // A line that names no record. What it once held cannot be known, so the shipped
            // descriptions the store lacks, d0 and d1, are added after its own.
            text += "garbage\n";
            ASSERT_TRUE(WriteBytesToFile(text.data(), text.size(), GameCenterService::StorePath()));
        }
        Configure({});
        ASSERT_TRUE(SignIn());
        std::vector<std::string> read;
        service.LoadAchievementDescriptions([&](std::vector<GameCenterAchievementDescription> loaded, bool) {
            for (const GameCenterAchievementDescription& d : loaded) read.push_back(d.identifier);
        });
        service.WaitUntilIdle();
        const std::vector<std::string> expected = damaged ? std::vector<std::string>{"d2", "own", "d0", "d1"}
                                                          : std::vector<std::string>{"d2", "own"};
        EXPECT_EQ(read, expected) << (damaged ? "damaged" : "whole");
    }
    SetDeviceBundleFolder(bundle, dataFolder);
}

// An earned achievement whose flag or progress line was lost stays earned, and a lower report
// cannot take it back.
TEST_F(GameCenterServiceTest, AnEarnedAchievementMissingItsFlagOrItsProgressStaysEarned) {
    // The first record has full progress but no flag, the second a flag but no progress, and the
    // third is half done with no flag. Either sign alone is enough to count as earned.
    ASSERT_TRUE(WriteStore({{"achievement.0.id", "full"}, {"achievement.0.percent", "100"}, {"achievement.1.id", "flagged"},
                            {"achievement.1.completed", "1"}, {"achievement.2.id", "half"}, {"achievement.2.percent", "50"}}));
    ASSERT_TRUE(SignIn());
    GameCenterAchievement lower;
    lower.identifier = "flagged";
    // Were the missing progress taken as 0, this 40 would be a rise and would be stored; the
    // record has to read as 100 before the comparison.
    lower.percentComplete = 40;
    service.ReportAchievement(lower, [](bool) {});
    service.WaitUntilIdle();
    Configure({});
    const std::vector<GameCenterAchievement> stored = service.StoredAchievements();
    ASSERT_EQ(stored.size(), 3u);
    const std::pair<bool, double> expected[] = {{true, 100.0}, {true, 100.0}, {false, 50.0}};
    for (size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(stored[i].completed, expected[i].first) << stored[i].identifier;
        EXPECT_EQ(stored[i].percentComplete, expected[i].second) << stored[i].identifier;
    }
}

// A best score whose value or formatted line was damaged is rebuilt from the other, so a lower
// report cannot take its place; one that lost both is reported and left out.
TEST_F(GameCenterServiceTest, ABestScoreMissingItsValueOrItsFormattedTextKeepsItsValue) {
    ASSERT_TRUE(SignIn());
    // Reported in this order, the boards become score.0, score.1 and score.2 in the file, which
    // the damaged line names below rely on.
    const char* boards[] = {"value", "formatted", "both"};
    for (const char* board : boards) ASSERT_TRUE(ReportScore(board, 500));
    DamageStoreLines({"s score.0.value ", "s score.1.formatted ", "s score.2.value ", "s score.2.formatted "});
    if (HasFatalFailure()) return;

    Configure({});
    OrvexTest::LogCapture log;
    ASSERT_TRUE(SignIn());
    // 300 is lower than 500, so the two rebuilt records refuse it. "both" has no record left to
    // compare with and takes it as its first score.
    for (const char* board : boards) ASSERT_TRUE(ReportScore(board, 300));
    size_t reports = 0;
    for (const OrvexTest::LoggedMessage& m : log.Get()) reports += m.message.find("\"both\" has lost its value") != std::string::npos;
    // Several reports and saves follow the read, yet the lost record is mentioned once.
    EXPECT_EQ(reports, 1u);
    Configure({});
    const std::vector<GameCenterScore> scores = service.StoredScores();
    ASSERT_EQ(scores.size(), 3u);
    const std::pair<const char*, int64_t> expected[] = {{"value", 500}, {"formatted", 500}, {"both", 300}};
    for (size_t i = 0; i < scores.size(); ++i) {
        EXPECT_EQ(scores[i].category, expected[i].first) << i;
        EXPECT_EQ(scores[i].value, expected[i].second) << scores[i].category;
        EXPECT_EQ(scores[i].formattedValue, std::to_string(expected[i].second)) << scores[i].category;
    }
}

// Dates are the device's, as a headless run's virtual clock gives them, so two runs keep the same
// store; the leaderboard's day is counted from the device's date too.
TEST_F(GameCenterServiceTest, ReportsAreDatedAndLeaderboardDaysCountedByTheDeviceClock) {
    constexpr int64_t kStart = 1700000000;
    GetDeviceClock().Reset(true, kStart, 1);
    // Twice the refresh rate in refreshes is two seconds of virtual time, so the records below are
    // dated kStart + 2 exactly, whatever the real clock says.
    for (int i = 0; i < 2 * kDeviceRefreshRate; ++i) GetDeviceClock().AdvanceRefresh();
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(ReportScore("board", 10));
    GameCenterAchievement achievement;
    achievement.identifier = "first";
    achievement.percentComplete = 50;
    service.ReportAchievement(achievement, [](bool) {});
    service.WaitUntilIdle();
    ASSERT_EQ(service.StoredScores().size(), 1u);
    EXPECT_EQ(service.StoredScores()[0].date, kStart + 2);
    ASSERT_EQ(service.StoredAchievements().size(), 1u);
    EXPECT_EQ(service.StoredAchievements()[0].lastReportedDate, kStart + 2);

    GameCenterLeaderboardQuery today;
    today.category = "board";
    today.timeScope = 0;
    EXPECT_EQ(Load(today).scores.size(), 1u);
    // Two whole days on, the score is outside today however the day is bounded, at midnight or as
    // the last 24 hours.
    GetDeviceClock().Reset(true, kStart + 2 * 86400, 1);
    EXPECT_TRUE(Load(today).scores.empty());
    // The clock is shared with the other tests, so the virtual start time is taken back.
    GetDeviceClock().Reset(true, 0, 0);
}

TEST_F(GameCenterServiceTest, PlayersAndPhotosComeFromTheSettings) {
    GameCenterSettings settings = WithPlayers();
    // 2 by 2 pixels at four bytes each make the 16 bytes.
    settings.players[0].photo = {2, 2, std::vector<uint8_t>(16, 255)};
    Configure(settings);
    ASSERT_TRUE(SignIn());
    std::vector<std::string> friends;
    service.LoadFriendIdentifiers([&](std::vector<std::string> ids, bool) { friends = std::move(ids); });
    std::vector<GameCenterPlayer> players;
    // Answers follow the order asked for, not the order of the settings: G:3 comes first, and
    // "nobody" is left out without taking a place.
    service.LoadPlayers({"G:3", "nobody", "G:2"}, [&](std::vector<GameCenterPlayer> list, bool) { players = std::move(list); });
    // Each flag starts as the opposite of what is expected, so a completion that did not run fails
    // the test. G:3 has no photo, which counts as an error.
    bool photoFailed[2] = {true, false};
    service.LoadPhoto("G:2", [&](GameCenterImage, bool error) { photoFailed[0] = error; });
    service.LoadPhoto("G:3", [&](GameCenterImage, bool error) { photoFailed[1] = error; });
    // One wait covers all four requests above. The locals they write to may not be read before it.
    service.WaitUntilIdle();
    EXPECT_EQ(friends, std::vector<std::string>{"G:2"});
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].alias, "Stranger");
    EXPECT_FALSE(photoFailed[0]);
    EXPECT_TRUE(photoFailed[1]);
}

TEST_F(GameCenterServiceTest, AShownViewFinishesOnceOnTheWorkerThread) {
    int finished = 0;
    service.ShowView({GameCenterViewKind::kLeaderboard, "board", 1}, [&] { ++finished; });
    EXPECT_TRUE(service.ViewIsShowing());
    EXPECT_TRUE(service.FinishView());
    // The view is already finished, so this returns false and queues no second completion.
    EXPECT_FALSE(service.FinishView());
    service.WaitUntilIdle();
    EXPECT_EQ(finished, 1);
    // The list is a record of views shown, so the view stays in it after it has finished.
    ASSERT_EQ(service.ShownViews().size(), 1u);
    EXPECT_EQ(service.ShownViews()[0].category, "board");
}

}}  // namespace ::ORVEX_FILE_ID
