// The games-service layer: its records, and its social platform before authentication, with the
// placeholder client and with a signed-in test client.
#include <cmath>

#include <gtest/gtest.h>

#include "Managed/OrvexEngine/SocialHub.h"
#include "Managed/Plugins/GameServicesAchievement.h"
#include "Managed/Plugins/GameServicesAchievementRecord.h"
#include "Managed/Plugins/GameServicesLocalUser.h"
#include "Managed/Plugins/GameServicesLogger.h"
#include "Managed/Plugins/GameServicesMatchOutcome.h"
#include "Managed/Plugins/GameServicesMisc.h"
#include "Managed/Plugins/GameServicesParticipant.h"
#include "Managed/Plugins/GameServicesPlaceholderClient.h"
#include "Managed/Plugins/GameServicesPlatform.h"
#include "Managed/Plugins/GameServicesPlayer.h"
#include "Managed/Plugins/GameServicesScore.h"
#include "Managed/Plugins/GameServicesTurnBasedMatch.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Tests/Managed/Plugins/ServiceTestScripts.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace GameServices;
using namespace GameServices::Api::Multiplayer;
using TestScripts::ServiceRecorder;
using Heard = std::vector<std::string>;


// Checks the games-service records by themselves, then the social platform that passes requests on
// to its client object. The client decides the outcome: with none, requests are refused; the
// placeholder answers false; the test client from SignedIn() notes each call it gets. That client
// and the callbacks from Flag() write to the same static list, so its order shows the request
// reaching the client before the callback is run. TakeHeard() empties the list as it reads it, so
// each expectation covers only what happened since the one before.
ScriptRef<System::Action<bool>> Flag() { return BindStaticDelegate<System::Action<bool>, ServiceRecorder>("HearFlag"); }

ScriptRef<Participant> NewParticipant(const char* name, const char* id) {
    return New<Participant>(ScriptString::FromUtf8(name), ScriptString::FromUtf8(id), ParticipantStatus::Joined, ScriptRef<Player>(), true);
}

TEST(GameServicesRecords, AMatchSortsItsParticipantsAndAnUnknownIdWarnsOnce) {
    auto people = New<TurnBasedMatch::Participants>();
    people->Add(NewParticipant("Bo", "b"));
    people->Add(NewParticipant("Al", "a"));
    auto match = New<TurnBasedMatch>("m1"_s, ScriptRef<ScriptArray>(), false, "a"_s, people, 0, ScriptRef<ScriptString>(),
                                     TurnState::MyTurn, MatchState::Active, 0);
    // "b" was added first, so the match's constructor has sorted the very list it was given; a
    // caller that keeps the list sees its order change.
    EXPECT_EQ(people->get_Item(0)->participantId->ToUtf8(), "a");
    EXPECT_FALSE(match->awaitedParticipant());
    EXPECT_EQ(match->get_Self()->displayName->ToUtf8(), "Al");
    // Capturing starts only here, so the single line counted belongs to the lookup of "z".
    OrvexTest::LogCapture log;
    EXPECT_FALSE(match->getParticipant("z"_s));
    EXPECT_EQ(log.Get().size(), 1u);
    EXPECT_NE(match->ToString()->ToUtf8().find("turn MyTurn, status Active"), std::string::npos);
}

TEST(GameServicesRecords, AnOutcomeKeepsFirstMentionOrderAndUnsetValues) {
    auto outcome = New<MatchOutcome>();
    EXPECT_EQ(outcome->getResultFor("a"_s), MatchOutcome::ParticipantResult::Unset);
    // This form sets the placement alone, so the result for "b" still reads Unset below.
    outcome->setParticipantResult("b"_s, 2);
    outcome->setParticipantResult("a"_s, MatchOutcome::ParticipantResult::Win, 1);
    EXPECT_EQ(outcome->getResultFor("b"_s), MatchOutcome::ParticipantResult::Unset);
    EXPECT_EQ(outcome->getPlacementFor("b"_s), 2);
    // The two-argument result form passes an unset placement.
    outcome->setParticipantResult("b"_s, MatchOutcome::ParticipantResult::Loss);
    // The later call replaces the whole entry: the placement of 2 is gone, and -1 is how an unset
    // one reads.
    EXPECT_EQ(outcome->getPlacementFor("b"_s), -1);
    EXPECT_EQ(outcome->participantIds->get_Count(), 2);
    // "b" was mentioned first and keeps its place after its second call, so the order is neither
    // alphabetical nor that of the last change.
    EXPECT_EQ(outcome->ToString()->ToUtf8(), "[MatchOutcome b->(Loss,-1) a->(Win,1)]");
}

TEST(GameServicesRecords, ParticipantsAndPlayersAreEqualByIdWithinTheirOwnClass) {
    ScriptRef<Participant> one = NewParticipant("One", "p1"), renamed = NewParticipant("Other", "p1");
    EXPECT_TRUE(one->Equals(renamed));
    // Equal objects must share a hash, or a hashed collection would miss one of them; the
    // differing names therefore can't take part in it.
    EXPECT_EQ(one->GetHashCode(), renamed->GetHashCode());
    EXPECT_FALSE(one->Equals(NewParticipant("One", "p2")));
    EXPECT_FALSE(one->Equals(nullptr));
    ScriptRef<Player> player = New<Player>("One"_s, "p1"_s);
    // The ids are both "p1", so only the class tells the two apart.
    EXPECT_FALSE(one->Equals(player));
    EXPECT_TRUE(player->Equals(New<Player>("Two"_s, "p1"_s)));
    // A null id hashes to 0 and doesn't fail, for players and for participants without a player
    // alike.
    EXPECT_EQ(New<Player>("x"_s, ScriptRef<ScriptString>())->GetHashCode(), 0);
    EXPECT_EQ(New<Participant>(ScriptRef<ScriptString>(), ScriptRef<ScriptString>(), ParticipantStatus::Unknown, player, false)->GetHashCode(), 0);
}

TEST(GameServicesRecords, BytesCompareByContent) {
    auto bytes = [](std::initializer_list<uint8_t> list) {
        auto array = ScriptArrayOf<uint8_t>::Create(int32_t(list.size()));
        int32_t i = 0;
        for (uint8_t b : list) (*array)[i++] = b;
        // SameBytes() takes an untyped array reference, so the typed array is rewrapped around the
        // same object; the bytes aren't copied here.
        return ScriptRef<ScriptArray>::FromObject(array.Object());
    };
    ScriptRef<ScriptArray> a = bytes({1, 2, 3});
    EXPECT_TRUE(GameServicesMisc::SameBytes(a, a));
    EXPECT_TRUE(GameServicesMisc::SameBytes(a, bytes({1, 2, 3})));
    EXPECT_FALSE(GameServicesMisc::SameBytes(a, bytes({1, 2, 4})));
    EXPECT_FALSE(GameServicesMisc::SameBytes(a, bytes({1, 2})));
    // A null on one side is simply unequal, not an error.
    EXPECT_FALSE(GameServicesMisc::SameBytes(a, nullptr));
    // The arguments after the array are the start and the length: from index 1, two bytes of {1,
    // 2, 3} give {2, 3}.
    EXPECT_TRUE(GameServicesMisc::SameBytes(GameServicesMisc::GetSubsetBytes(a, 1, 2), bytes({2, 3})));
    // The description gives the length only, so the contents stay out of the log.
    EXPECT_EQ(GameServicesLogger::DescribeBytes(a)->ToUtf8(), "byte[3]");
}

class GameServicesPlatformTest : public testing::Test {
protected:
    void SetUp() override { ServiceRecorder::Heard().clear(); }
    // A platform with a signed-in test client.
    ScriptRef<GameServicesPlatform> SignedIn() {
        ScriptRef<GameServicesPlatform> platform = New<GameServicesPlatform>();
        client = New<TestScripts::ServiceTestClient>();
        // The client is put in place directly, without Authenticate(). The fixture keeps its own
        // reference as well, so a test can change the achievement the client returns.
        platform->client = ScriptRef<GameServicesClient>::FromObject(client.Object());
        return platform;
    }
    // The id is always "ach", matching the id the tests report on; current and total are step
    // counts and matter for incremental achievements.
    static ScriptRef<Api::AchievementRecord> Record(bool incremental, int32_t current, int32_t total) {
        return New<Api::AchievementRecord>("ach"_s, "Name"_s, "Text"_s, incremental, false, current, total);
    }

    ScriptRef<TestScripts::ServiceTestClient> client;
};

TEST_F(GameServicesPlatformTest, BeforeAuthenticationEveryRequestIsRefusedWithAnErrorLine) {
    ScriptRef<GameServicesPlatform> platform = New<GameServicesPlatform>();
    OrvexTest::LogCapture log;
    platform->ReportScore(10, "board"_s, Flag());
    platform->ReportProgress("ach"_s, 1.0, Flag());
    platform->IncrementAchievement("ach"_s, 1, Flag());
    platform->ShowAchievementsUI();
    EXPECT_EQ(ServiceRecorder::TakeHeard(), (Heard{"flag false", "flag false", "flag false"}));
    // Four requests give four lines but only three flags, since showing the achievements takes no
    // callback.
    EXPECT_EQ(log.Get().size(), 4u);
    EXPECT_EQ(platform->GetUserId()->ToUtf8(), "0");
    EXPECT_EQ(platform->GetUserDisplayName()->ToUtf8(), "");
    EXPECT_EQ(platform->localUser->get_userName()->ToUtf8(), "");
    auto listener = New<TestScripts::ServiceSaveListener>();
    platform->LoadSlot(2, ScriptRef<GameServicesSaveListener>::FromObject(listener.Object()));
    platform->SaveSlot(3, nullptr, ScriptRef<GameServicesSaveListener>::FromObject(listener.Object()));
    // A refused slot request still answers its listener, with false and the slot number, so a
    // caller waiting for the answer isn't left hanging.
    EXPECT_EQ(ServiceRecorder::TakeHeard(), (Heard{"loaded false 2", "saved false 3"}));
    // The device gives no client: authenticating fails and stays failed.
    platform->localUser->Authenticate(Flag());
    EXPECT_EQ(ServiceRecorder::TakeHeard(), (Heard{"flag false"}));
    EXPECT_FALSE(platform->client);
    EXPECT_FALSE(platform->localUser->get_authenticated());
}

TEST_F(GameServicesPlatformTest, ThePlaceholderClientAnswersFalseToEverything) {
    ScriptRef<GameServicesPlatform> platform = New<GameServicesPlatform>();
    platform->client = ScriptRef<GameServicesClient>::FromObject(New<GameServicesPlaceholderClient>().Object());
    platform->Authenticate(Flag());
    EXPECT_FALSE(platform->IsAuthenticated());
    auto listener = New<TestScripts::ServiceSaveListener>();
    platform->client->LoadSlot(4, ScriptRef<GameServicesSaveListener>::FromObject(listener.Object()));
    platform->client->SubmitScore("b"_s, 1, Flag());
    EXPECT_FALSE(platform->client->GetAchievement("a"_s));
    // The order follows the three calls: the platform's authentication, the slot and the score.
    // Asking for an achievement has no callback and adds nothing.
    EXPECT_EQ(ServiceRecorder::TakeHeard(), (Heard{"flag false", "loaded false 4", "flag false"}));
}

TEST_F(GameServicesPlatformTest, ProgressRevealsUnlocksOrIncrementsByTheMissingSteps) {
    ScriptRef<GameServicesPlatform> platform = SignedIn();
    client->achievement = Record(true, 3, 10);
    // Half of 10 steps is 5, and 3 are already done, so the client is asked for the missing 2 and
    // not for 5.
    platform->ReportProgress("ach"_s, 0.5, Flag());
    EXPECT_EQ(ServiceRecorder::TakeHeard(), (Heard{"increment ach 2", "flag true"}));
    // Short of the next step: nothing, and no callback.
    platform->ReportProgress("ach"_s, 0.2, Flag());
    EXPECT_TRUE(ServiceRecorder::TakeHeard().empty());
    // Zero progress is a request of its own: it reveals the achievement, whatever steps it already
    // has.
    platform->ReportProgress("ach"_s, 0.0, Flag());
    EXPECT_EQ(ServiceRecorder::TakeHeard(), (Heard{"reveal ach", "flag true"}));
    client->achievement = Record(false, 0, 0);
    // A standard achievement has no steps, so a millionth of progress is enough to unlock it; only
    // zero would reveal it.
    platform->ReportProgress("ach"_s, 0.000001, Flag());
    EXPECT_EQ(ServiceRecorder::TakeHeard(), (Heard{"unlock ach", "flag true"}));
    // An unknown achievement is taken as a standard one, with two warnings.
    client->achievement = nullptr;
    OrvexTest::LogCapture log;
    // The callback may be null: the unlock still goes out and nothing else is heard.
    platform->ReportProgress("ach"_s, 0.3, nullptr);
    EXPECT_EQ(ServiceRecorder::TakeHeard(), (Heard{"unlock ach"}));
    EXPECT_EQ(log.Get().size(), 2u);
}

// Progress that is no number unlocks nothing; steps past the 32-bit range are capped, not wrapped.
TEST_F(GameServicesPlatformTest, ProgressOfNoNumberIsRefusedAndHugeIncrementsAreCapped) {
    ScriptRef<GameServicesPlatform> platform = SignedIn();
    client->achievement = Record(false, 0, 0);
    {
        OrvexTest::LogCapture log;
        // NaN is neither equal to zero nor below it, so it would slip past tests for those and
        // reach the unlock; it has to be caught by itself.
        platform->ReportProgress("ach"_s, std::nan(""), Flag());
        EXPECT_EQ(ServiceRecorder::TakeHeard(), (Heard{"flag false"}));
        EXPECT_EQ(log.Get().size(), 1u);
    }
    // The target is about 1e303 steps. Capping it to 2147483647 first would not be enough, since
    // subtracting the current -5 goes 5 past the range; the difference itself must be capped.
    client->achievement = Record(true, -5, 1000);
    platform->ReportProgress("ach"_s, 1e300, Flag());
    EXPECT_EQ(ServiceRecorder::TakeHeard(), (Heard{"increment ach 2147483647", "flag true"}));
    // The target is 0.5 * -10 = -5, and the missing steps come to -2147483652, below the 32-bit
    // range. Wrapped, that would become an increment of 2147483644; computed without wrapping, it
    // is negative and nothing is sent.
    client->achievement = Record(true, 2147483647, -10);
    platform->ReportProgress("ach"_s, 0.5, Flag());
    EXPECT_TRUE(ServiceRecorder::TakeHeard().empty());
}

// Without a client (the device) the requests that go straight to it are refused, not thrown.
TEST_F(GameServicesPlatformTest, WithoutAClientTheClientRequestsAreRefused) {
    ScriptRef<GameServicesPlatform> platform = New<GameServicesPlatform>();
    OrvexTest::LogCapture log;
    platform->SetSaveDataCipher(nullptr);
    platform->SetInvitationHandler(nullptr);
    EXPECT_FALSE(platform->get_LiveMatches());
    EXPECT_FALSE(platform->get_TurnMatches());
    // One line for each of the four calls; the two getters return null, which their callers have
    // to check for.
    EXPECT_EQ(log.Get().size(), 4u);
}

TEST_F(GameServicesPlatformTest, AliasesMapIdsOnTheirWayToTheClient) {
    ScriptRef<GameServicesPlatform> platform = SignedIn();
    platform->AddIdAlias("a"_s, "X"_s);
    platform->IncrementAchievement("a"_s, 1, Flag());
    // Without a callback there is no flag entry after this submit, unlike after the increment
    // before it.
    platform->ReportScore(100, "a"_s, nullptr);
    platform->SetScreenLeaderboard("a"_s);
    platform->ShowLeaderboardUI();
    // The typed null picks the overload that takes an id and is passed on as null; it doesn't fall
    // back to the leaderboard set above.
    platform->ShowLeaderboardUI(ScriptRef<ScriptString>());
    platform->SetScreenLeaderboard(nullptr);
    EXPECT_FALSE(platform->screenLeaderboard);
    EXPECT_EQ(ServiceRecorder::TakeHeard(), (Heard{"increment X 1", "flag true", "submit X 100", "leaderboard screen X", "leaderboard screen null"}));
    EXPECT_EQ(platform->localUser->get_id()->ToUtf8(), "user-7");
    EXPECT_EQ(platform->localUser->get_userName()->ToUtf8(), "Ada");
}

TEST_F(GameServicesPlatformTest, ActivateInstallsTheOnePlatformAndItsRecordsReportThroughIt) {
    ScriptRef<GameServicesPlatform> active = GameServicesPlatform::Activate();
    EXPECT_EQ(active.Object(), GameServicesPlatform::get_Instance().Object());
    // The hub returns the platform under an interface type, so both sides are brought down to the
    // plain object before their identity is compared.
    EXPECT_EQ(ScriptRef<ScriptObject>::FromObject(OrvexEngine::SocialHub::get_Active().Object()).Object(), active.Object());
    EXPECT_EQ(GameServicesPlatform::Activate().Object(), active.Object());
    ScriptRef<OrvexEngine::SocialPlatforms::IAchievement> achievement = active->CreateAchievement();
    achievement->set_id("ach"_s);
    achievement->ReportProgress(Flag());
    // This score is built directly, with no platform passed in, so its report has to go through
    // the active one.
    auto score = New<GameServicesScore>();
    score->set_value(12);
    score->ReportScore(Flag());
    EXPECT_EQ(score->get_formattedValue()->ToUtf8(), "12");
    // The active platform has no client, so both reports are refused; the two flags show that each
    // record did reach it.
    EXPECT_EQ(ServiceRecorder::TakeHeard(), (Heard{"flag false", "flag false"}));
    // The hub is static, so the platform is taken out again before other tests use it.
    OrvexEngine::SocialHub::set_Active(nullptr);
}

}}  // namespace ::ORVEX_FILE_ID
