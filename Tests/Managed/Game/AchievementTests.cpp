// Achievements on the local social platform: the start-up chain from sign-in to one tracker per
// open achievement, progress reports, completion, and counters kept in the preferences.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Classes/GameCenterShell.h"
#include "Classes/ShellPendingEvents.h"
#include "Managed/Game/AchievementDefinition.h"
#include "Managed/Game/AchievementKinds.h"
#include "Managed/Game/AchievementManager.h"
#include "Managed/Game/AchievementTracker.h"
#include "Managed/Game/BuildingBlock.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/EnemyBehavior_CarrierShooter.h"
#include "Managed/Game/EnemyKindFiveTracker.h"
#include "Managed/Game/EnemyKindZeroTracker.h"
#include "Managed/Game/EventCountTracker.h"
#include "Managed/Game/FlagCountTracker.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameplayManager.h"
#include "Managed/Game/GameplayScreen.h"
#include "Managed/Game/HalfScoreRatioTracker.h"
#include "Managed/Game/ManualRatioTracker.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/SaveStateManager.h"
#include "Managed/Game/ScoreRatioTracker.h"
#include "Managed/Game/ScreenFlagTracker.h"
#include "Managed/Game/UIManager.h"
#include "Managed/Game/UpgradeOnceTracker.h"
#include "Managed/OrvexEngine/GameCenterPlatform.h"
#include "Managed/OrvexEngine/SocialHub.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/MainThreadQueue.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Platform/Services/GameCenterService.h"
#include "Tests/Managed/Game/FreshInstall.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/OrvexEngine/NewTextures.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::SocialPlatforms::GameCenter::GameCenterPlatform;
using Str = ScriptRef<ScriptString>;

// Builds the script strings that the managed calls take as ids, kinds and preference keys.
Str Text(const std::string& text) { return ScriptString::FromUtf8(text); }

// The kind name of a case, as the game data gives it.
Str Kind(int32_t kindCase) { return Text(AchievementKindName(kindCase)); }

// The kind is stored as its name, not its number. The same name is the key under which
// SaveStateManager keeps the counter, so achievements of one kind share a saved count whatever
// their ids.
ScriptRef<AchievementDefinition> Definition(const std::string& id, int32_t kindCase) {
    ScriptRef<AchievementDefinition> definition = New<AchievementDefinition>();
    definition->id = Text(id);
    definition->kind = Kind(kindCase);
    return definition;
}

// The identifier is what ties a description to a definition: the manager looks for a definition
// with the same id.
GameCenterAchievementDescription Description(const std::string& id) {
    GameCenterAchievementDescription description;
    description.identifier = id;
    description.title = id;
    return description;
}

// A fresh install with the local social platform signed out; the manager and every tracker a
// test made let go at the end.
class AchievementTest : public OrvexTest::FreshInstallTest {
protected:
    // The manager is a static singleton, so one left by an earlier test is dropped before this
    // test asks for its own. The textures are noted first, so that TearDown can tell which ones
    // the test added.
    void SetUp() override {
        FreshInstallTest::SetUp();
        texturesBefore = OrvexTest::TextureIDs();
        ResetPlatform();
        AchievementManager::instance = nullptr;
    }
    // Answers still on their way are run out first, so that none reaches the next test. The
    // trackers must then be unsubscribed by hand, because the events they listen to are static and
    // outlast the test. Some have already detached on completion, so Unsubscribe has to bear being
    // called again.
    void TearDown() override {
        Settle();
        for (int i = 0; i < 20; ++i) DeliverGameCenterCallback();
        for (ScriptRef<AchievementTracker>& tracker : made) tracker->Unsubscribe();
        made.clear();
        // Trackers the manager made itself are not in the made list, so they are reached through
        // its table. That table is null in a test that never signed in or filled it.
        if (AchievementManager::instance && AchievementManager::instance->trackers)
            for (const auto& entry : *AchievementManager::instance->trackers) entry.Value->Unsubscribe();
        AchievementManager::instance = nullptr;
        ResetPlatform();
        OrvexTest::DestroyTexturesNotIn(texturesBefore);   // the local user's pictures
        FreshInstallTest::TearDown();
    }
    // A new process as far as the platform can tell.
    static void ResetPlatform() {
        // Settling comes first, so that no completion from the old state lands after the reset.
        // The reset does not wipe the service's stored achievements: the test of a completed
        // achievement reports 100 percent, resets, and still expects it to count.
        Settle();
        GetGameCenterService().Configure({});
        ForgetGameCenterShellState();
        GameCenterPlatform::m_LocalUser = nullptr;
    }
    // Every service completion has reached the main thread and run there.
    static void Settle() {
        // A task run on the main thread may ask the service for more, so waiting once is not
        // enough. The loop ends when a drain after an idle service finds nothing to run.
        do GetGameCenterService().WaitUntilIdle();
        while (GetMainThreadQueue().Drain() > 0);
    }
    // Runs frames until the platform's queued answers have all been delivered.
    static void Deliver() {
        // Sign-in is a chain in which one delivered answer can start the next request, so each
        // round settles the service before handing over a callback. The number of rounds is fixed:
        // a chain that needs more than 50 would be cut short.
        for (int i = 0; i < 50; ++i) {
            Settle();
            DeliverGameCenterCallback();
        }
        // Runs whatever the last callback queued.
        Settle();
    }
    // The tracker listens from its construction, so an event raised right after this call reaches
    // it. The made list keeps it alive when the caller drops the result, and lets TearDown
    // unsubscribe it.
    template <class T> ScriptRef<T> Track(const std::string& id, int32_t kindCase) {
        ScriptRef<T> tracker = New<T>(Definition(id, kindCase));
        made.push_back(tracker);
        return tracker;
    }
    // Only the type is set, since that is what the trackers in these tests tell enemies apart by.
    static ScriptRef<EnemyBehavior> Enemy(EnemyBehavior::EnemyType type) {
        ScriptRef<EnemyBehavior> enemy = New<EnemyBehavior>();
        enemy->enemyType = type;
        return enemy;
    }
    static double Stored(const std::string& id) {
        for (const GameCenterAchievement& achievement : GetGameCenterService().StoredAchievements())
            if (achievement.identifier == id) return achievement.percentComplete;
        // No percentage is negative, so a missing record can't be taken for one stored at 0.
        return -1;
    }
    // The manager signed in, with the service's descriptions and the given definitions.
    ScriptRef<AchievementManager> SignedIn(const std::vector<std::string>& described,
                                           const std::vector<ScriptRef<AchievementDefinition>>& defined) {
        // The descriptions and the definitions must both be in place before Authenticate, because
        // the trackers are made from them while Deliver runs the chain. The definitions table is
        // replaced, not added to, so a second call on the same manager starts from the new list
        // alone.
        std::vector<GameCenterAchievementDescription> descriptions;
        for (const std::string& id : described) descriptions.push_back(Description(id));
        GetGameCenterService().SetAchievementDescriptions(descriptions);
        ScriptRef<AchievementManager> manager = AchievementManager::Instance();
        manager->definitions = New<AchievementManager::Definitions>();
        // The key is the definition's own id, the one the service's description has to match.
        for (const ScriptRef<AchievementDefinition>& definition : defined) manager->definitions->Add(definition->id, definition);
        manager->Authenticate();
        Deliver();
        return manager;
    }
    std::vector<ScriptRef<AchievementTracker>> made;
    std::vector<int> texturesBefore;
};

// Four achievements are described and three defined. Kinds 0 and 6 each get their own type of
// tracker, kind 12 has a definition but gets none, and the undefined one brings the warning.
TEST_F(AchievementTest, SigningInMakesOneTrackerPerOpenDefinedAchievementAndWarnsOnceForAnUndefinedOne) {
    OrvexTest::LogCapture log;
    ScriptRef<AchievementManager> manager =
        SignedIn({"upgrade", "swarm", "orphan", "social"}, {Definition("upgrade", 0), Definition("swarm", 6), Definition("social", 12)});
    ASSERT_TRUE(manager->trackers);
    EXPECT_EQ(manager->trackers->get_Count(), 2);
    EXPECT_TRUE(script_cast<UpgradeOnceTracker>(manager->trackers->get_Item(Text("upgrade"))));
    EXPECT_TRUE(script_cast<EnemyKindZeroTracker>(manager->trackers->get_Item(Text("swarm"))));
    EXPECT_FALSE(manager->trackers->ContainsKey(Text("social")));   // a kind that no tracker follows
    int warnings = 0;
    for (const OrvexTest::LoggedMessage& line : log.Get())
        if (line.message.find("no definition for") != std::string::npos) {
            ++warnings;
            EXPECT_NE(line.message.find("orphan"), std::string::npos);
        }
    EXPECT_EQ(warnings, 1);
    // All four stay pending, including the two without a tracker: being pending means the service
    // has not reported them completed, not that something follows them.
    EXPECT_EQ(manager->pendingAchievements->get_Count(), 4);
}

// The completion is reported straight to the service, past the manager, so the manager can learn
// of it only from the service's answer at its own sign-in.
TEST_F(AchievementTest, AnAchievementTheServiceReportsCompletedGetsNoTracker) {
    std::vector<GameCenterAchievementDescription> descriptions = {Description("done"), Description("open")};
    GetGameCenterService().SetAchievementDescriptions(descriptions);
    bool signedIn = false;
    GetGameCenterService().Authenticate([&](bool ok) { signedIn = ok; });
    Settle();
    ASSERT_TRUE(signedIn);
    GameCenterAchievement done;
    done.identifier = "done";
    done.percentComplete = 100;
    // The answer is ignored here, but the report has still finished before the next sign-in,
    // because ResetPlatform settles the service first.
    GetGameCenterService().ReportAchievement(done, [](bool) {});
    ResetPlatform();
    ScriptRef<AchievementManager> manager = SignedIn({"done", "open"}, {Definition("done", 0), Definition("open", 0)});
    EXPECT_FALSE(manager->pendingAchievements->ContainsKey(Text("done")));
    EXPECT_EQ(manager->trackers->get_Count(), 1);
    EXPECT_TRUE(manager->trackers->ContainsKey(Text("open")));
}

// The pending entry is added by hand, so that the silence before sign-in can't come from an
// unknown id, which would log a line of its own. An empty log therefore shows that the missing
// sign-in alone stopped the report.
TEST_F(AchievementTest, NothingIsReportedBeforeSignInAndAfterItTheServiceHearsThePercent) {
    ScriptRef<AchievementManager> manager = AchievementManager::Instance();
    manager->pendingAchievements = New<AchievementManager::Pending>();
    manager->pendingAchievements->Add(Text("open"), OrvexEngine::SocialHub::CreateAchievement());
    OrvexTest::LogCapture log;
    manager->ReportProgress(Text("open"), 40.0, 0);
    Deliver();
    EXPECT_TRUE(GetGameCenterService().StoredAchievements().empty());
    EXPECT_TRUE(log.Get().empty());

    manager = SignedIn({"open"}, {Definition("open", 0)});
    manager->ReportProgress(Text("open"), 40.0, 0);
    Deliver();
    EXPECT_EQ(Stored("open"), 40.0);
    // The same percent again is not sent: no failure is claimed for it.
    manager->ReportProgress(Text("open"), 40.0, 0);
    Deliver();
    EXPECT_TRUE(OrvexTest::Logged(log, "the service took no report of open"));
    EXPECT_FALSE(OrvexTest::Logged(log, "failed"));
    // The warning is logged during the call itself, so no Deliver is needed before looking for it.
    manager->ReportProgress(Text("unknown"), 40.0, 0);
    EXPECT_TRUE(OrvexTest::Logged(log, "unknown is not pending"));
}

// This tracker stays subscribed after completing, so three events leave the id three times in the
// stored list. Code that reads the list must expect repeats.
TEST_F(AchievementTest, ACompletingTrackerReachesTheServiceAndEveryLaterEventAppendsItsIdAgain) {
    ScriptRef<AchievementManager> manager = SignedIn({"upgrade"}, {Definition("upgrade", 0)});
    for (int i = 0; i < 3; ++i) RaiseEvent(ProgressManager::WeaponBought);
    Deliver();
    EXPECT_EQ(Stored("upgrade"), 100.0);
    EXPECT_EQ(ToUtf8(PrefsStore::GetString(Text(Names::kCompletedAchievementsKey))), "upgrade,upgrade,upgrade");
}

TEST_F(AchievementTest, ASavedCounterOf999CompletesOnTheNextEventDetachesAndSurvivesARestart) {
    // The counter is saved before the tracker exists, because the tracker picks up the saved count
    // and goes on from it.
    SaveStateManager::SetCounter(Kind(6), 999);
    ScriptRef<EnemyKindZeroTracker> tracker = Track<EnemyKindZeroTracker>("swarm", 6);
    RaiseEvent(EnemyBehavior::EnemyKilled, Enemy(EnemyBehavior::EnemyType(3)));   // another type: ignored
    EXPECT_EQ(SaveStateManager::GetCounter(Kind(6)), 999);
    // Progress is still 0 although 999 events are saved: it is worked out when a matching event
    // arrives, not when the tracker is made.
    EXPECT_EQ(tracker->progress, 0.0);
    RaiseEvent(EnemyBehavior::EnemyKilled, Enemy(EnemyBehavior::EnemyType(0)));
    EXPECT_EQ(tracker->progress, 100.0);
    EXPECT_EQ(tracker->count, 1000);
    EXPECT_EQ(SaveStateManager::GetCounter(Kind(6)), 1000);
    RaiseEvent(EnemyBehavior::EnemyKilled, Enemy(EnemyBehavior::EnemyType(0)));   // detached: nothing changes
    EXPECT_EQ(SaveStateManager::GetCounter(Kind(6)), 1000);
    ASSERT_TRUE(Restart());
    EXPECT_EQ(SaveStateManager::GetCounter(Kind(6)), 1000);
}

// Each tracker is sent events it must ignore besides the one it counts, so a filter that let too
// much through would show in the count.
TEST_F(AchievementTest, CounterTrackersCountOnlyTheirEventsAndContinueTheSavedCount) {
    ScriptRef<EnemyKindFiveTracker> five = Track<EnemyKindFiveTracker>("giant", 7);
    RaiseEvent(EnemyBehavior::EnemyRemoved, Enemy(EnemyBehavior::EnemyType(4)));
    RaiseEvent(EnemyBehavior::EnemyRemoved, Enemy(EnemyBehavior::EnemyType(5)));
    RaiseEvent(EnemyBehavior::EnemyKilled, Enemy(EnemyBehavior::EnemyType(5)));   // not its event
    EXPECT_EQ(five->count, 1);
    // One event gives 0.2 percent, a goal of 500.
    EXPECT_DOUBLE_EQ(five->progress, 0.2);

    SaveStateManager::SetCounter(Kind(14), 5);
    ScriptRef<EventCountTracker> timed = Track<EventCountTracker>("overtime", 14);
    RaiseEvent(GameplayManager::TimedActionStarted);
    EXPECT_EQ(timed->savedCount, 6);
    // The saved 5 and this event make 6, and 6 of 25 is 24 percent.
    EXPECT_DOUBLE_EQ(timed->progress, 24.0);

    ScriptRef<FlagCountTracker> wrecks = Track<FlagCountTracker>("wrecks", 9);
    RaiseEvent(BuildingBlock::BlockRemoved, false);
    RaiseEvent(BuildingBlock::BlockRemoved, true);
    // Only the removal raised with true is counted, and 1 of 100 gives 1 percent.
    EXPECT_EQ(wrecks->savedCount, 1);
    EXPECT_EQ(wrecks->count, 0);   // the flag counter keeps its count to itself
    EXPECT_DOUBLE_EQ(wrecks->progress, 1.0);
}

// A damaged or edited save can hold a counter at the largest integer: one more event wrapped it to
// the most negative, saved, and the count started over some four billion events short.
TEST_F(AchievementTest, ACounterSavedAtTheLargestIntegerStaysThereOnTheNextEvent) {
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    SaveStateManager::SetCounter(Kind(14), kLargest);
    ScriptRef<EventCountTracker> timed = Track<EventCountTracker>("overtime", 14);
    RaiseEvent(GameplayManager::TimedActionStarted);
    EXPECT_EQ(timed->savedCount, kLargest);
    EXPECT_EQ(SaveStateManager::GetCounter(Kind(14)), kLargest);
    // The percentage is not capped at 100, so a count far beyond the goal shows as a far larger
    // figure.
    EXPECT_GT(timed->progress, 100.0);
    ASSERT_TRUE(Restart());
    EXPECT_EQ(SaveStateManager::GetCounter(Kind(14)), kLargest);
}

TEST_F(AchievementTest, TheRatioTrackersReportTheirPercentagesAndNothingForAZeroTotal) {
    ScriptRef<HalfScoreRatioTracker> half = Track<HalfScoreRatioTracker>("half", 5);
    ScriptRef<ScoreRatioTracker> whole = Track<ScoreRatioTracker>("whole", 8);
    ScriptRef<ManualRatioTracker> manual = Track<ManualRatioTracker>("manual", 4);
    struct Case {
        int32_t attainable, earned;
        double half, whole;
    };
    // With 30 attainable and 24 earned, the whole ratio is 24 / 30 = 80 percent and the half ratio
    // is 24 / 15 = 160. With 12 and 3 they are 25 and 3 / 6 = 50. The second case also shows that
    // the half tracker was still listening after 160 percent.
    const Case cases[] = {{30, 24, 160.0, 80.0}, {12, 3, 50.0, 25.0}};
    for (const Case& c : cases) {
        RaiseEvent(UIManager::StarTotalsChanged, c.attainable, c.earned);
        EXPECT_DOUBLE_EQ(half->progress, c.half) << c.attainable << " " << c.earned;
        EXPECT_DOUBLE_EQ(whole->progress, c.whole) << c.attainable << " " << c.earned;
    }
    RaiseEvent(UIManager::StarTotalsChanged, 0, 0);   // nothing attainable: the last report stands
    EXPECT_DOUBLE_EQ(half->progress, 50.0);
    EXPECT_DOUBLE_EQ(whole->progress, 25.0);
    // 15 of the 15 needed is exactly 100 for the half tracker. The next event would give it 3 / 15
    // = 20 percent, so its unchanged 100 shows it has detached, while the whole tracker follows
    // down to 10.
    RaiseEvent(UIManager::StarTotalsChanged, 30, 15);   // exactly half: complete, and it stops listening
    EXPECT_DOUBLE_EQ(half->progress, 100.0);
    EXPECT_DOUBLE_EQ(whole->progress, 50.0);
    RaiseEvent(UIManager::StarTotalsChanged, 30, 3);
    EXPECT_DOUBLE_EQ(half->progress, 100.0);
    EXPECT_DOUBLE_EQ(whole->progress, 10.0);

    // 6 out of 6 + 2 is 75 percent. In the second call the last two numbers cancel to a total of
    // zero, so nothing is reported and the 75 stands.
    manual->Report(6, 2, 6, 2);
    EXPECT_DOUBLE_EQ(manual->progress, 75.0);
    manual->Report(1, 1, 2, -2);
    EXPECT_DOUBLE_EQ(manual->progress, 75.0);
}

// There is no sign-in here, so the table that CreateTracker fills has to be made by hand, and
// completion is read from the preferences instead of the service.
TEST_F(AchievementTest, AFamilyEventCompletesWithoutDetachingAndAnUnknownKindMakesNoTracker) {
    ScriptRef<AchievementManager> manager = AchievementManager::Instance();
    manager->definitions = New<AchievementManager::Definitions>();
    manager->definitions->Add(Text("carrier"), Definition("carrier", 15));
    manager->trackers = New<AchievementManager::Trackers>();
    manager->CreateTracker(Text("carrier"), Kind(15));
    manager->CreateTracker(Text("carrier2"), Text("hijack"));   // kinds match exactly
    // A null kind must be passed over like an unknown one, without an exception.
    manager->CreateTracker(Text("carrier3"), nullptr);
    EXPECT_EQ(manager->trackers->get_Count(), 1);
    RaiseEvent(EnemyBehavior_CarrierShooter::CarrierDestroyed);
    RaiseEvent(EnemyBehavior_CarrierShooter::CarrierDestroyed);
    EXPECT_EQ(ToUtf8(PrefsStore::GetString(Text(Names::kCompletedAchievementsKey))), "carrier,carrier");
}

// The gameplay screen's signal completes its tracker only while the level under way has cost no
// life: the progress manager's mode follows the lives from the level's start.
TEST_F(AchievementTest, TheScreenSignalCompletesItsTrackerOnlyWhileTheLevelHasCostNoLife) {
    ScriptRef<ProgressManager> progress = ProgressManager::Instance();
    SaveStateManager::SetLives(3);
    // One tracker serves both cases, and the made list keeps it alive though the result is
    // dropped.
    Track<ScreenFlagTracker>("unscathed", 11);
    struct Case {
        int livesLost;
        const char* completed;
    };
    for (const Case& c : {Case{0, "unscathed"}, Case{1, ""}}) {
        // The list is cleared for each case, or the id stored by the first would still be there
        // when the second expects none. LoadLives then starts the level afresh, so a life lost in
        // one case does not count in the next.
        PrefsStore::DeleteKey(Text(Names::kCompletedAchievementsKey));
        progress->LoadLives();
        for (int i = 0; i < c.livesLost; ++i) progress->LoseLife();
        RaiseEvent(GameplayScreen::Signalled);
        EXPECT_EQ(ToUtf8(PrefsStore::GetString(Text(Names::kCompletedAchievementsKey))), c.completed) << c.livesLost << " lives lost";
    }
}

// A player the service has not met yet is served the game's own descriptions from the data
// folder; once the store holds descriptions of its own, those count.
TEST_F(AchievementTest, TheServiceServesTheGamesDescriptionsFromTheDataFolderUntilItsStoreHoldsItsOwn) {
    OrvexTest::TemporaryFolder data;
    // The folders are settings of the whole process, so they are kept here and put back at the
    // end.
    const std::string bundle = DeviceBundleFolder(), dataFolder = DeviceDataFolder();
    SetDeviceBundleFolder(data.Path(), data.Path());
    // The folder is switched before the path is asked for, so that the descriptions are written
    // into the temporary folder.
    ASSERT_TRUE(GameCenterService::WriteGameConfiguration(GameCenterService::GameConfigurationPath(), {Description("shipped")}));
    ResetPlatform();
    ScriptRef<AchievementManager> manager = AchievementManager::Instance();
    manager->definitions = New<AchievementManager::Definitions>();
    manager->definitions->Add(Text("shipped"), Definition("shipped", 0));
    // SignedIn is not used here because it would give the service descriptions of its own, and the
    // shipped ones would not be served.
    manager->Authenticate();
    Deliver();
    EXPECT_TRUE(manager->trackers && manager->trackers->ContainsKey(Text("shipped")));
    // The manager is about to be replaced, and TearDown reaches only the trackers of the current
    // one. Without this call the tracker would go on hearing static events in later tests.
    manager->trackers->get_Item(Text("shipped"))->Unsubscribe();
    ResetPlatform();
    AchievementManager::instance = nullptr;
    // Both ids are defined, so the missing tracker for the shipped one can only mean that the
    // service no longer describes it.
    manager = SignedIn({"own"}, {Definition("shipped", 0), Definition("own", 0)});
    EXPECT_FALSE(manager->trackers->ContainsKey(Text("shipped")));
    EXPECT_TRUE(manager->trackers->ContainsKey(Text("own")));
    SetDeviceBundleFolder(bundle, dataFolder);
}

}}  // namespace ::ORVEX_FILE_ID
