/*
 * Checks the record of enemy kinds the player has met: how a kind is saved, announced and read
 * back after a restart, and when introductions count. The fixture starts each test on a fresh
 * install and hooks a recorder to the static announcement event, so tests compare the lines it
 * heard with the saved text and the record's own list. A record listens to static game flow events
 * from its creation on, so each one is kept by the fixture and released at the end. Otherwise it
 * would go on reacting in later tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Game/EncounteredEnemyRecord.h"
#include "Managed/Game/EnemyDetails.h"
#include "Managed/Game/EnemySpawner.h"
#include "Managed/Game/GameFlowController.h"
#include "Managed/Game/SaveStateManager.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/EncounterRecordRelease.h"
#include "Tests/Managed/Game/FreshInstall.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// Writes every announcement as "<kind> <details id>" ("-" without details).
class EncounterRecorder final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(EncounterRecorder);
public:
    // The list is static because the tests never hold the recorder itself, only a delegate to it.
    // It therefore outlives a test and has to be cleared in SetUp.
    static std::vector<std::string>& Heard() { static std::vector<std::string> heard; return heard; }
    void OnEncountered(Game::EnemyBehavior::EnemyType type, const ScriptRef<Game::EnemyDetails>& details) {
        Heard().push_back(std::to_string(static_cast<int32_t>(type)) + " " + (details ? ToUtf8(details->id) : std::string("-")));
    }
};

}  // namespace OrvexTest

// The delegate is bound by the method's name, so the class and method must be known to the script
// runtime. A new handler here needs its own line.
ORVEX_REGISTER(OrvexTest::EncounterRecorder, OrvexTest::kTestScriptsImage, "", "EncounterRecorder") {
    c.method(ORVEX_METHOD(Public, OnEncountered), {"type", "details"});
}

namespace { namespace ORVEX_FILE_ID {

using Game::EncounteredEnemyRecord;
using Game::GameFlowController;
using OrvexTest::EncounterRecorder;
using Kind = Game::EnemyBehavior::EnemyType;
using Lines = std::vector<std::string>;

// Records made on a fresh install, each let go of the game flow's events when the test ends, and
// a recorder on the announcements.
class EncounteredEnemyRecordTest : public OrvexTest::FreshInstallTest {
protected:
    void SetUp() override {
        FreshInstallTest::SetUp();
        // The recorder is added before a test makes any record, so announcements are heard from
        // the first one on.
        EncounteredEnemyRecord::add_EnemyEncountered(m_Recorder);
        EncounterRecorder::Heard().clear();
    }
    void TearDown() override {
        // The recorder goes first, so nothing a record does while being released is written down.
        // The base class comes last, in the reverse of SetUp.
        EncounteredEnemyRecord::remove_EnemyEncountered(m_Recorder);
        for (const ScriptRef<EncounteredEnemyRecord>& record : m_Records) OrvexTest::ReleaseEncounterRecord(record);
        FreshInstallTest::TearDown();
    }
    ScriptRef<EncounteredEnemyRecord> MakeRecord() {
        // A test that restarts makes two records, and the older one still listens to the events,
        // so both must be kept for release.
        m_Records.push_back(New<EncounteredEnemyRecord>());
        return m_Records.back();
    }
    static std::vector<int32_t> Met(const ScriptRef<EncounteredEnemyRecord>& record) {
        std::vector<int32_t> met;
        for (int32_t i = 0; i < record->encountered->get_Count(); ++i) met.push_back(static_cast<int32_t>(record->encountered->get_Item(i)));
        return met;
    }
    static ScriptRef<Game::EnemyDetails> Details(Kind type, const char* id) {
        ScriptRef<Game::EnemyDetails> details = New<Game::EnemyDetails>();
        details->type = type;
        details->id = ScriptString::FromUtf8(id);
        return details;
    }

private:
    // One delegate is held for the life of the fixture, so the handler taken off in TearDown is
    // the one that was added in SetUp.
    ScriptRef<EncounteredEnemyRecord::EncounterHandler> m_Recorder =
        BindDelegate<EncounteredEnemyRecord::EncounterHandler>(New<EncounterRecorder>(), "OnEncountered");
    std::vector<ScriptRef<EncounteredEnemyRecord>> m_Records;
};

TEST_F(EncounteredEnemyRecordTest, KindsMetAreSavedAsNamesJoinedByABarAndAnnouncedOncePerInstall) {
    ScriptRef<EncounteredEnemyRecord> record = MakeRecord();
    EXPECT_EQ(EncounteredEnemyRecord::Instance.Get(), record.Get());
    EXPECT_TRUE(Met(record).empty());
    auto details = New<System::List<ScriptRef<Game::EnemyDetails>>>();
    // Two entries share a kind on purpose: the later one wins, which is why the recorder hears
    // "shooter" and not "old shooter".
    details->Add(Details(Kind::Shooter, "old shooter"));
    details->Add(Details(Kind::Shooter, "shooter"));
    details->Add(Details(Kind::Hatch, "hatch"));
    record->RegisterDetails(details);

    record->MarkEncountered(Kind::Shooter);
    EXPECT_EQ(ToUtf8(Game::SaveStateManager::GetEncounteredList()), "Shooter");
    // The repeat changes neither the saved text nor the announcements: below, Shooter appears once
    // in each.
    record->MarkEncountered(Kind::Shooter);
    record->MarkEncountered(Kind::Hatch);
    EXPECT_EQ(ToUtf8(Game::SaveStateManager::GetEncounteredList()), "Shooter|Hatch");
    EXPECT_FALSE(record->IsNew(Kind::Shooter));
    EXPECT_FALSE(record->IsNew(Kind::Hatch));
    EXPECT_TRUE(record->IsNew(Kind::Drifter));
    EXPECT_EQ(EncounterRecorder::Heard(), (Lines{"1 shooter", "4 hatch"}));

    ASSERT_TRUE(Restart());
    ScriptRef<EncounteredEnemyRecord> again = MakeRecord();   // a new record over the same preferences
    // The numbers are the enum values of the saved names, in saved order: Shooter is 1 and Hatch
    // is 4.
    EXPECT_EQ(Met(again), (std::vector<int32_t>{1, 4}));
    EXPECT_FALSE(again->IsNew(Kind::Hatch));
    // Hatch came from the saved text, so marking it is silent. Announce does not look at what was
    // met and raises in any case. The details were registered with the old record, hence "4 -".
    again->MarkEncountered(Kind::Hatch);
    again->Announce(Kind::Hatch);   // raised again, nothing changed
    again->MarkEncountered(Kind::Warden);   // no details registered: announced with none, logged
    EXPECT_EQ(EncounterRecorder::Heard(), (Lines{"1 shooter", "4 hatch", "4 -", "8 -"}));
    EXPECT_EQ(ToUtf8(again->savedText), "Shooter|Hatch|Warden");
}

TEST_F(EncounteredEnemyRecordTest, AnUnknownSavedPieceIsLoggedAndSkipped) {
    // The text holds two known names, one unknown and one empty piece between two bars. Loading
    // keeps Seeker (6) and Drifter (0) in their saved order.
    Game::SaveStateManager::SetEncounteredList(ScriptString::FromUtf8("Seeker|Ghost||Drifter"));
    OrvexTest::LogCapture log;
    ScriptRef<EncounteredEnemyRecord> record = MakeRecord();
    EXPECT_EQ(Met(record), (std::vector<int32_t>{6, 0}));
    EXPECT_TRUE(OrvexTest::Logged(log, "\"Ghost\""));
    record->MarkEncountered(Kind::Lancer);
    // The new name is appended to the text as it was read. Rebuilding it from the known kinds
    // would drop Ghost and the empty piece.
    EXPECT_EQ(ToUtf8(Game::SaveStateManager::GetEncounteredList()), "Seeker|Ghost||Drifter|Lancer");
}

TEST_F(EncounteredEnemyRecordTest, AKindMetAfterASavedListOfOnlyUnknownNamesIsKeptAcrossARestart) {
    Game::SaveStateManager::SetEncounteredList(ScriptString::FromUtf8("Ghost"));   // a kind since renamed
    ScriptRef<EncounteredEnemyRecord> record = MakeRecord();
    EXPECT_TRUE(Met(record).empty());
    record->MarkEncountered(Kind::Hatch);
    // Whether a bar is needed depends on the saved text and not on the list of known kinds, which
    // is empty here. Going by the list would lose Ghost or run the two names together.
    EXPECT_EQ(ToUtf8(Game::SaveStateManager::GetEncounteredList()), "Ghost|Hatch");
    ASSERT_TRUE(Restart());
    ScriptRef<EncounteredEnemyRecord> again = MakeRecord();
    // After the restart Ghost is skipped again and Hatch is found behind it.
    EXPECT_EQ(Met(again), (std::vector<int32_t>{4}));
    EXPECT_FALSE(again->IsNew(Kind::Hatch));
}

TEST_F(EncounteredEnemyRecordTest, TheNineNamesAreFiledInTheirOrderAndKindsIntroducedCountOnlyWhileALevelRunsThroughAllItsWaves) {
    ScriptRef<EncounteredEnemyRecord> record = MakeRecord();
    std::vector<std::string> names;
    // Walking the dictionary gives the names in the order they were added. The numbers show that
    // this differs from the enum's order: Bomber is third but has the value 5.
    for (const auto& entry : *record->typeByName) names.push_back(ToUtf8(entry.Key) + "=" + std::to_string(static_cast<int32_t>(entry.Value)));
    EXPECT_EQ(names, (Lines{"Drifter=0", "Shooter=1", "Bomber=5", "Seeker=6", "Lancer=7", "Warden=8", "Carrier=2", "Gunship=3", "Hatch=4"}));

    OrvexTest::LogCapture log;
    RaiseEvent(Game::EnemySpawner::KindIntroduced, Kind::Carrier);   // no level running
    // From here on introductions count, so Carrier, raised just before, must be missing from the
    // result.
    RaiseEvent(GameFlowController::LevelReady);
    RaiseEvent(Game::EnemySpawner::KindIntroduced, Kind::Gunship);
    // The flag tells whether the level is over. With false the record keeps listening, so Seeker
    // in the next wave still counts.
    RaiseEvent(GameFlowController::OutcomeShown, false);   // a wave's outcome, another wave follows
    RaiseEvent(Game::EnemySpawner::KindIntroduced, Kind::Seeker);
    // The record is already listening at this point. Starting again must not add its handler a
    // second time.
    RaiseEvent(GameFlowController::LevelReady);   // a level begun again without an outcome (a loss)
    RaiseEvent(Game::EnemySpawner::KindIntroduced, Kind::Lancer);
    // True ends the listening, so Bomber below is ignored. What remains is Gunship 3, Seeker 6 and
    // Lancer 7.
    RaiseEvent(GameFlowController::OutcomeShown, true);   // the last wave's
    RaiseEvent(Game::EnemySpawner::KindIntroduced, Kind::Bomber);
    EXPECT_EQ(Met(record), (std::vector<int32_t>{3, 6, 7}));
    // A kind delivered twice would leave the list above unchanged, so the log is counted to show
    // that the handler ran once.
    EXPECT_EQ(OrvexTest::CountLogged(log, "Enemy kind met: Lancer"), 1);   // heard once, not per level start
}

}}  // namespace ::ORVEX_FILE_ID
