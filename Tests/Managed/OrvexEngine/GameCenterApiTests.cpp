// Game Center through the social-platform API: requests reach the local service, results come
// back by name, records first and finishing callbacks one per frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "Classes/GameCenterShell.h"
#include "Classes/ShellPendingEvents.h"
#include "Managed/OrvexEngine/GameCenterPlatform.h"
#include "Managed/OrvexEngine/GameCenterRecords.h"
#include "Managed/OrvexEngine/GcLeaderboard.h"
#include "Managed/OrvexEngine/SocialAchievement.h"
#include "Managed/OrvexEngine/SocialHub.h"
#include "Managed/OrvexEngine/SocialLeaderboard.h"
#include "Managed/OrvexEngine/SocialLocalUser.h"
#include "Managed/OrvexEngine/SocialPlatformHolder.h"
#include "Managed/OrvexEngine/SocialScore.h"
#include "Managed/OrvexEngine/SocialUserProfile.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/MainThreadQueue.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/Services/GameCenterService.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tests/Managed/OrvexEngine/NewTextures.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"
#include "Tests/Support/TemporaryFolder.h"

namespace GameCenterTestScripts {

// Callbacks append here in the order they run, so a test can check both what was answered and
// when. It is shared by all tests, and GameCenterApiTest clears it in SetUp.
inline std::vector<std::string> s_Heard;

// Callbacks that write down what they were given.
class Listener final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Listener);
public:
    static void Authenticated(bool ok) { s_Heard.push_back(std::string("authenticated ") + (ok ? "1" : "0")); }
    static void Progress(bool ok) { s_Heard.push_back(std::string("progress ") + (ok ? "1" : "0")); }
    static void Score(bool ok) { s_Heard.push_back(std::string("score ") + (ok ? "1" : "0")); }
    static void Board(bool ok) { s_Heard.push_back(std::string("board ") + (ok ? "1" : "0")); }
    static void Users(const ScriptRef<OrvexEngine::SocialPlatforms::UserProfiles>& users) {
        // A null array is written as -1, which tells it apart from an empty one, written as 0.
        s_Heard.push_back("users " + std::to_string(users ? users->GetLength() : -1));
        s_Users = users;
    }
    // Queues the next callback from inside a delivered one.
    static void Requeue(bool) {
        s_Heard.push_back("requeue");
        // Delivered on a later frame, not inside this call, so the two callbacks do not nest.
        QueueGameCenterCallback("ScoreCallbackWrapper", 1);
    }
    // Signs in again from every answer that it is not signed in.
    static void SignInAgain(bool ok) {
        s_Heard.push_back(std::string("again ") + (ok ? "1" : "0"));
        // A yes ends the chain.
        if (ok) return;
        ScriptRef<OrvexEngine::SocialPlatforms::ISocialService> platform = OrvexEngine::SocialPlatforms::SocialPlatformHolder::get_Instance();
        // When the service is missing, the refusal arrives inside this very call, so each sign-in
        // is nested in the answer to the one before and the stack grows with each level.
        platform->Authenticate(platform->get_localUser(),
                               BindStaticDelegate<OrvexEngine::SocialPlatforms::BoolCallback, Listener>("SignInAgain"));
    }
    // Loads the friends again from every answer that they were not loaded.
    static void LoadFriendsAgain(bool ok) {
        s_Heard.push_back(std::string("friends ") + (ok ? "1" : "0"));
        if (ok) return;
        ScriptRef<OrvexEngine::SocialPlatforms::ISocialService> platform = OrvexEngine::SocialPlatforms::SocialPlatformHolder::get_Instance();
        // While nobody is signed in this too is answered inside the call, so friend loads nest in
        // the same way.
        platform->LoadFriends(platform->get_localUser(),
                              BindStaticDelegate<OrvexEngine::SocialPlatforms::BoolCallback, Listener>("LoadFriendsAgain"));
    }
    // Keeps the last delivered array alive, so a test can look at the profiles after the callback
    // has returned.
    static inline ScriptRef<OrvexEngine::SocialPlatforms::UserProfiles> s_Users;
};

}  // namespace GameCenterTestScripts

// Delegates are bound to these methods by name, so a callback has to be registered here before a
// test can pass its name to Bool or BindStaticDelegate.
ORVEX_REGISTER(GameCenterTestScripts::Listener, OrvexTest::kTestScriptsImage, "", "GameCenterListener") {
    c.method(ORVEX_STATIC_METHOD(Public, Authenticated), {"ok"}).method(ORVEX_STATIC_METHOD(Public, Progress), {"ok"})
     .method(ORVEX_STATIC_METHOD(Public, Score), {"ok"}).method(ORVEX_STATIC_METHOD(Public, Board), {"ok"})
     .method(ORVEX_STATIC_METHOD(Public, Users), {"users"})
     .method(ORVEX_STATIC_METHOD(Public, Requeue), {"ok"}).method(ORVEX_STATIC_METHOD(Public, SignInAgain), {"ok"})
     .method(ORVEX_STATIC_METHOD(Public, LoadFriendsAgain), {"ok"});
}

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexEngine::SocialPlatforms;
using namespace OrvexEngine::SocialPlatforms::GameCenter;
using GameCenterTestScripts::Listener;
using OrvexEngine::SocialHub;
using GameCenterTestScripts::s_Heard;

// The name must be that of a registered Listener method taking one bool. It is a string, so the
// compiler does not catch a misspelt one.
ScriptRef<BoolCallback> Bool(const char* name) { return BindStaticDelegate<BoolCallback, Listener>(name); }
ScriptRef<ScriptString> Str(const char* text) { return ScriptString::FromUtf8(text); }

// Destroys the engine textures a test made (profile pictures, blank images).
class NewTexturesGo : public testing::Test {
protected:
    void SetUp() override { texturesBefore = OrvexTest::TextureIDs(); }
    // Whatever is not in the list taken in SetUp was made during the test; textures that existed
    // before it are left alone.
    void TearDown() override { OrvexTest::DestroyTexturesNotIn(texturesBefore); }
    std::vector<int> texturesBefore;
};

using SocialRecords = NewTexturesGo;

// Tests move time by hand. Settle lets the service finish and runs its completions on the main
// thread; Frame then delivers one queued callback. What is heard before Settle was answered inside
// the request, and what is heard only after Frame went through the queue.
class GameCenterApiTest : public NewTexturesGo {
protected:
    void SetUp() override {
        // Each test gets a home folder of its own, set before the service is configured.
        SetDeviceHomeFolder(home.Path());
        NewTexturesGo::SetUp();
        Configure({});
        s_Heard.clear();
    }
    void TearDown() override {
        // Requests under way are finished and queued callbacks delivered first, so that none of
        // them is heard by the next test.
        Settle();
        while (Frame()) {}
        Configure({});
        // These are statics and would keep profiles beyond the test. They get empty arrays, not
        // null.
        GameCenterPlatform::s_Friends = UserProfiles::Create(0);
        GameCenterPlatform::s_Users = UserProfiles::Create(0);
        SetDeviceHomeFolder(std::string());
        // The textures go last, after the arrays whose profiles may show them have been replaced.
        NewTexturesGo::TearDown();
    }
    // A new process as far as the platform can tell.
    void Configure(const GameCenterSettings& settings) {
        // A completion still under way belongs to the old settings; it has to land before the
        // state is replaced.
        Settle();
        GetGameCenterService().Configure(settings);
        ForgetGameCenterShellState();
        // With the shell's state forgotten and no local user, the platform starts as not signed
        // in. Scores the service has stored survive this, which the leaderboard test relies on to
        // load 4242 in a later run.
        GameCenterPlatform::m_LocalUser = nullptr;
    }
    // Every service completion has hopped to the main thread and run there.
    static void Settle() {
        // A job run by Drain may start another request, whose completion queues another job, so
        // both steps repeat until a drain runs nothing. The wait comes first: with a completion
        // still on its way the queue would look empty.
        do GetGameCenterService().WaitUntilIdle();
        while (GetMainThreadQueue().Drain() > 0);
    }
    // One frame's delivery; false when nothing was queued.
    static bool Frame() {
        // Delivery gives no result, so it is inferred from its effects: a listener wrote to
        // s_Heard, or work is now waiting for the main thread.
        const size_t before = s_Heard.size();
        DeliverGameCenterCallback();
        return s_Heard.size() != before || GetMainThreadQueue().Pending() > 0;
    }
    // Needs s_Heard to be empty, since it compares the whole list; a test that signs in a second
    // time clears it first. It leaves the list empty again, so later checks see only their own
    // callbacks.
    void SignIn() {
        ScriptRef<ISocialService> platform = SocialPlatformHolder::get_Instance();
        platform->Authenticate(platform->get_localUser(), Bool("Authenticated"));
        Settle();
        DeliverGameCenterCallback();
        // An ASSERT in a helper returns from the helper only, so the calling test carries on after
        // a failure here.
        ASSERT_EQ(s_Heard, std::vector<std::string>{"authenticated 1"});
        s_Heard.clear();
    }
    // Destroyed with the fixture, which is after TearDown has pointed the device away from it.
    OrvexTest::TemporaryFolder home;
};

TEST_F(GameCenterApiTest, ASecondSignInAnswersAtOnceAndNoServiceAnswersNo) {
    SignIn();
    ScriptRef<ISocialService> platform = SocialPlatformHolder::get_Instance();
    EXPECT_TRUE(platform->get_localUser()->get_authenticated());
    EXPECT_EQ(ToUtf8(platform->get_localUser()->get_id()), GameCenterSettings().localIdentifier);
    platform->Authenticate(platform->get_localUser(), Bool("Authenticated"));
    EXPECT_EQ(s_Heard, std::vector<std::string>{"authenticated 1"});  // before any frame

    GameCenterSettings missing;
    missing.available = false;
    // The platform object fetched above stays in use; Configure only makes it forget that the
    // player was signed in.
    Configure(missing);
    s_Heard.clear();
    platform->Authenticate(platform->get_localUser(), Bool("Authenticated"));
    EXPECT_EQ(s_Heard, std::vector<std::string>{"authenticated 0"});
}

// Without the service a sign-in is refused at once: a script signing in again from every refusal
// hears the next one inside its own sign-in. 32 levels deep the next sign-in is refused with an
// error and answers nothing, where before the sign-ins nested until the stack ran out.
TEST_F(GameCenterApiTest, ASignInOrFriendLoadMadeAgainFromEveryRefusalIsRefusedOnceNestedTooDeep) {
    GameCenterSettings missing;
    missing.available = false;
    Configure(missing);
    ScriptRef<ISocialService> platform = SocialPlatformHolder::get_Instance();
    OrvexTest::LogCapture log;
    platform->Authenticate(platform->get_localUser(), Bool("SignInAgain"));
    // The first sign-in and the 31 made from its answers are each refused with false. The 33rd,
    // made from the last of those answers, is the one that logs the error, so it adds no entry
    // here.
    EXPECT_EQ(s_Heard, std::vector<std::string>(32, "again 0"));
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message,
              "Can't sign in to Game Center because sign-ins are being made from their own answers 32 levels deep.");
    s_Heard.clear();
    // The depth is counted down again as the nested calls return, so an ordinary sign-in
    // afterwards gets its normal answer.
    platform->Authenticate(platform->get_localUser(), Bool("Authenticated"));
    EXPECT_EQ(s_Heard, std::vector<std::string>{"authenticated 0"});

    // So too the friends, loaded again from every refusal while not signed in.
    s_Heard.clear();
    // Cleared so that the single message expected below can only come from the friend loads.
    log.Clear();
    platform->LoadFriends(platform->get_localUser(), Bool("LoadFriendsAgain"));
    EXPECT_EQ(s_Heard, std::vector<std::string>(32, "friends 0"));
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message,
              "Can't load the friends because friend loads are being made from their own answers 32 levels deep.");
}

TEST_F(GameCenterApiTest, NotSignedInAScoreReportAnswersFalseAtOnceAndSendsNothing) {
    SocialHub::ReportScore(10, Str("board"), Bool("Score"));
    EXPECT_EQ(s_Heard, std::vector<std::string>{"score 0"});
    // Gives a request time to reach the service if one was sent after all; without the wait an
    // empty list would prove nothing.
    Settle();
    EXPECT_TRUE(GetGameCenterService().StoredScores().empty());
}

// A sign-in that asked for no answer leaves the local user unread; a request then reads it from
// the platform, which says the player is in.
TEST_F(GameCenterApiTest, SignedInWithoutACallbackARequestStillGoesThrough) {
    ScriptRef<ISocialService> platform = SocialPlatformHolder::get_Instance();
    // The null callback is the point of the test: no answer is delivered that would update the
    // local user.
    platform->Authenticate(platform->get_localUser(), nullptr);
    Settle();
    while (Frame()) {}
    SocialHub::ReportScore(7, Str("board"), Bool("Score"));
    // Silence here shows that the report went to the service; a refused one would already have
    // answered "score 0".
    EXPECT_TRUE(s_Heard.empty());
    Settle();
    Frame();
    EXPECT_EQ(s_Heard, std::vector<std::string>{"score 1"});
    ASSERT_EQ(GetGameCenterService().StoredScores().size(), 1u);
}

TEST_F(GameCenterApiTest, LoadingNoUsersQueuesOnlyTheUsersCallback) {
    SignIn();
    SocialPlatformHolder::get_Instance()->LoadUsers(StringArray::Create(0),
        BindStaticDelegate<GameCenterPlatform::ProfilesCallback, Listener>("Users"));
    Settle();
    EXPECT_TRUE(s_Heard.empty());
    EXPECT_TRUE(Frame());
    EXPECT_EQ(s_Heard, std::vector<std::string>{"users 0"});
    // The second frame finds nothing, so the load queued no finishing callback besides the users
    // one.
    EXPECT_FALSE(Frame());
}

TEST_F(GameCenterApiTest, ProgressIsReportedOnlyAboveTheCachedPercent) {
    SignIn();
    GameCenterAchievement cached;
    cached.identifier = "ace";
    cached.percentComplete = 60;
    bool ignored = false;
    // Sets up 60 in the service directly, without going through ReportProgress.
    GetGameCenterService().ReportAchievement(cached, [&](bool) { ignored = true; });
    Settle();
    ScriptRef<ISocialService> platform = SocialPlatformHolder::get_Instance();
    // 50 is below the 60 already held, so the answer is false and 60 stays. The 70 reported
    // further down is above it and is stored.
    platform->ReportProgress(Str("ace"), 50, Bool("Progress"));
    Settle();
    Frame();
    EXPECT_EQ(s_Heard, std::vector<std::string>{"progress 0"});
    EXPECT_EQ(GetGameCenterService().StoredAchievements()[0].percentComplete, 60);
    platform->ReportProgress(Str("ace"), 70, Bool("Progress"));
    Settle();
    Frame();
    EXPECT_EQ(s_Heard, (std::vector<std::string>{"progress 0", "progress 1"}));
    EXPECT_EQ(GetGameCenterService().StoredAchievements()[0].percentComplete, 70);
}

TEST_F(GameCenterApiTest, QueuedCallbacksArriveOnePerFrameInOrder) {
    SignIn();
    ScriptRef<ISocialService> platform = SocialPlatformHolder::get_Instance();
    platform->ReportScore(1, Str("a"), Bool("Score"));
    Settle();
    QueueGameCenterCallback("ProgressCallbackWrapper", 1);
    // Set after the callback was queued on purpose: the delegate is looked up on delivery, not
    // when the name is queued.
    GameCenterPlatform::s_ProgressCallback = Bool("Progress");
    // No new listener is needed. The one stored by ReportScore is still in place after its first
    // delivery and hears this answer too.
    QueueGameCenterCallback("ScoreCallbackWrapper", 0);
    for (const char* expected : {"score 1", "progress 1", "score 0"}) {
        ASSERT_TRUE(Frame());
        EXPECT_EQ(s_Heard.back(), expected);
    }
    EXPECT_EQ(s_Heard.size(), 3u);
}

TEST_F(GameCenterApiTest, ACallbackMayQueueTheNextOne) {
    SignIn();
    GameCenterPlatform::s_ProgressCallback = Bool("Requeue");
    GameCenterPlatform::s_ScoreCallback = Bool("Score");
    // The first frame runs Requeue, which adds to the queue while it is being delivered. The added
    // callback must neither be lost nor run in that same frame.
    QueueGameCenterCallback("ProgressCallbackWrapper", 1);
    ASSERT_TRUE(Frame());
    ASSERT_TRUE(Frame());
    EXPECT_EQ(s_Heard, (std::vector<std::string>{"requeue", "score 1"}));
}

TEST_F(GameCenterApiTest, LoadedUsersGetTheirRecordsAndPhotosBeforeTheirCallback) {
    GameCenterSettings settings;
    // G:2 has a picture of one pixel, while G:3 has none, so its photo load fails.
    settings.players = {{"G:2", "Friend", true, {1, 1, {255, 0, 0, 255}}}, {"G:3", "Stranger", false, {}}};
    Configure(settings);
    SignIn();
    ScriptRef<StringArray> ids = StringArray::Create(2);
    // Asked for in the reverse of the settings' order, so the checks below show that profiles come
    // back in the order of the request.
    ids->Set(0, Str("G:3"));
    ids->Set(1, Str("G:2"));
    SocialPlatformHolder::get_Instance()->LoadUsers(ids, BindStaticDelegate<GameCenterPlatform::ProfilesCallback, Listener>("Users"));
    Settle();
    ASSERT_TRUE(Frame());
    ASSERT_EQ(s_Heard, std::vector<std::string>{"users 2"});
    ScriptRef<UserProfiles> users = Listener::s_Users;
    EXPECT_EQ(ToUtf8(users->Get(0)->get_userName()), "Stranger");
    EXPECT_FALSE(users->Get(0)->get_isFriend());
    EXPECT_TRUE(users->Get(1)->get_isFriend());
    EXPECT_TRUE(users->Get(0)->get_image());  // a failed photo still gives the blank image
    EXPECT_TRUE(users->Get(1)->get_image());
    // Lets go of the profiles before TearDown destroys the textures made for their images.
    Listener::s_Users = nullptr;
}

TEST_F(GameCenterApiTest, ALeaderboardLoadFillsTheBoardBeforeItsCallbackAndAReportedScoreLoadsBackLater) {
    SignIn();
    GetGameCenterService().SetLeaderboardTitle("board", "Best");
    SocialHub::ReportScore(4242, Str("board"), Bool("Score"));
    Settle();
    Frame();
    ASSERT_EQ(s_Heard, std::vector<std::string>{"score 1"});

    Configure({});  // a later run
    s_Heard.clear();
    SignIn();
    ScriptRef<ISocialService> platform = SocialPlatformHolder::get_Instance();
    ScriptRef<SocialLeaderboard> board = script_cast<SocialLeaderboard>(platform->CreateLeaderboard());
    board->set_id(Str("board"));
    // LoadScores takes the interface, so the same object is wrapped again; what the load fills in
    // is then read through board.
    platform->LoadScores(ScriptRef<ISocialLeaderboard>::FromObject(board.Object()), Bool("Board"));
    EXPECT_TRUE(platform->GetLoading(ScriptRef<ISocialLeaderboard>::FromObject(board.Object())));
    Settle();
    EXPECT_TRUE(s_Heard.empty());  // records are in, the finishing callback waits for a frame
    // The one score reported in the earlier run is the whole board, hence a rank of 1 and a
    // maximum range of 1 below.
    ASSERT_EQ(board->get_scores()->GetLength(), 1);
    EXPECT_EQ(board->get_scores()->Get(0)->get_value(), 4242);
    EXPECT_EQ(board->get_localUserScore()->get_rank(), 1);
    EXPECT_EQ(board->get_maxRange(), 1u);
    EXPECT_EQ(ToUtf8(board->get_title()), "Best");
    // Loading ends when the records are in, one step before the finishing callback is heard.
    EXPECT_FALSE(platform->GetLoading(ScriptRef<ISocialLeaderboard>::FromObject(board.Object())));
    Frame();
    EXPECT_EQ(s_Heard, std::vector<std::string>{"board 1"});
}

TEST_F(GameCenterApiTest, AFailedLeaderboardLoadSetsNothingAndAnswersFalse) {
    GameCenterSettings failing;
    // Only score loads fail, so the sign-in below still succeeds.
    failing.failingRequests = kGameCenterLoadScores;
    Configure(failing);
    SignIn();
    ScriptRef<ISocialService> platform = SocialPlatformHolder::get_Instance();
    ScriptRef<SocialLeaderboard> board = script_cast<SocialLeaderboard>(platform->CreateLeaderboard());
    platform->LoadScores(ScriptRef<ISocialLeaderboard>::FromObject(board.Object()), Bool("Board"));
    Settle();
    Frame();
    EXPECT_EQ(s_Heard, std::vector<std::string>{"board 0"});
    // The board has to look as it did before the load: no scores and its starting title.
    EXPECT_EQ(board->get_scores()->GetLength(), 0);
    EXPECT_EQ(ToUtf8(board->get_title()), "unknown_leaderboard");
}

TEST_F(SocialRecords, ScoreHalvesCombineUnsigned) {
    struct Case { uint32_t low; int32_t high; int64_t value; };
    // The value is high * 2^32 plus low read as unsigned. High 1 with low 0xFFFFFFFF gives
    // 4294967296 + 4294967295 = 8589934591. Read as signed, a low half of 0x80000000 would give
    // -2147483648 instead of 2147483648.
    for (const Case& c : {Case{0x80000000u, 0, 2147483648ll}, Case{0xFFFFFFFFu, 1, 8589934591ll}, Case{5, 0, 5}}) {
        GcScoreData data{};
        data.m_ValueLow = int32_t(c.low);
        data.m_ValueHigh = c.high;
        EXPECT_EQ(data.ToScore()->get_value(), c.value) << c.low;
    }
}

TEST_F(SocialRecords, DatesCountFrom1970AndOnlyOneMeansFriend) {
    GcAchievementData day{};
    // 86400 seconds is exactly one day, which gives midnight on 2 January 1970.
    day.m_LastReportedDate = 86400;
    const System::DateTime date = day.ToAchievement()->get_lastReportedDate();
    EXPECT_EQ(date.get_Year(), 1970);
    EXPECT_EQ(date.get_Month(), 1);
    EXPECT_EQ(date.get_Day(), 2);
    EXPECT_EQ(date.get_Hour(), 0);
    GcAchievementData epoch{};
    // Zero seconds is a real date, the epoch itself, and not a date left unset.
    EXPECT_EQ(epoch.ToAchievement()->get_lastReportedDate().get_Ticks(), System::DateTime::kUnixEpochTicks);

    // The 2 shows that the flag is compared with 1, not merely tested for being non-zero.
    for (int32_t flag : {0, 1, 2}) {
        GcUserProfileData profile{};
        profile.isFriend = flag;
        EXPECT_EQ(profile.ToUserProfile()->get_isFriend(), flag == 1) << flag;
    }
}

TEST_F(SocialRecords, NewRecordsHaveTheirDefaults) {
    ScriptRef<SocialLeaderboard> board = New<SocialLeaderboard>();
    // Ranks count from 1, so a new board asks for the first ten.
    EXPECT_EQ(board->get_range().from, 1);
    EXPECT_EQ(board->get_range().count, 10);
    EXPECT_EQ(board->get_timeScope(), LeaderboardTimeScope::AllTime);
    EXPECT_EQ(board->get_userScope(), LeaderboardUserScope::Global);
    EXPECT_EQ(board->get_localUserScore()->get_value(), 0);

    ScriptRef<SocialAchievement> achievement = New<SocialAchievement>(Str("a"), 20.0);
    EXPECT_FALSE(achievement->get_completed());
    EXPECT_FALSE(achievement->get_hidden());
    // An achievement made by a script starts at tick 0, unlike a native record with a date of 0,
    // which gives the 1970 epoch.
    EXPECT_EQ(achievement->get_lastReportedDate().get_Ticks(), 0);
}

// The percent reads as the runtime writes a double, special values and exponents too.
TEST_F(SocialRecords, AnAchievementsTextWritesItsPercentAsTheRuntimeWritesADouble) {
    // The two exponent cases lie where the runtime stops writing plain digits; its exponent has a
    // sign and at least two digits.
    struct Case {
        double percent;
        const char* text;
    } cases[] = {
        {20.0, "20"}, {12.5, "12.5"}, {1e-05, "1E-05"}, {1e15, "1E+15"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) {
        ScriptRef<SocialAchievement> achievement = New<SocialAchievement>(Str("a"), c.percent);
        // The date text is taken from the achievement itself, so this test does not depend on how
        // dates are written.
        EXPECT_EQ(ToUtf8(achievement->ToString()), std::string("a - ") + c.text + " - False - False - " +
                                                        achievement->get_lastReportedDate().ToString())
            << c.text;
    }
}

// Enumerated fields read as the runtime writes them: by their names.
TEST_F(SocialRecords, AProfileAndALeaderboardNameTheirStateAndScopes) {
    ScriptRef<SocialUserProfile> profile = New<SocialUserProfile>();
    // The id and name are read from the profile, so only the layout, the flag and the state's name
    // are fixed here.
    EXPECT_EQ(ToUtf8(profile->ToString()), ToUtf8(profile->get_id()) + " - " + ToUtf8(profile->get_userName()) + " - False - Offline");
    ScriptRef<SocialLeaderboard> board = New<SocialLeaderboard>();
    board->set_userScope(LeaderboardUserScope::FriendsOnly);
    const std::string text = ToUtf8(board->ToString());
    EXPECT_NE(text.find("' UserScope: 'FriendsOnly' TimeScope: 'AllTime'"), std::string::npos) << text;
}

// These sizes hold where a reference takes 8 bytes. A field added or widened so that a record
// grows fails here.
TEST_F(SocialRecords, NativeRecordsWidenOnlyTheirReferences) {
    EXPECT_EQ(sizeof(GcUserProfileData), 32u);
    EXPECT_EQ(sizeof(GcAchievementData), 32u);
    EXPECT_EQ(sizeof(GcAchievementDescriptionData), 48u);
    EXPECT_EQ(sizeof(GcScoreData), 48u);
}

}}  // namespace ::ORVEX_FILE_ID
