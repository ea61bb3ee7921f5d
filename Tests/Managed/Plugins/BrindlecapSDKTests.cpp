// The maker SDK binding against a local stand-in of the maker's web service: the launch record,
// the session token that the waiting events and the portal need, the portal entry's address
// check and the bound on session attempts. The SDK's natives are recorded by the test.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Plugins/BrindlecapSDK.h"
#include "Managed/Plugins/OtherPlatformSdk.h"
#include "Managed/Plugins/OtherPlatformTrigger.h"
#include "Platform/Http/HttpRequest.h"
#include "Platform/ScriptRuntime/Calls/PluginEntries.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Plugins/MakerServiceStandIn.h"
#include "Tests/Managed/Plugins/ServiceTestScripts.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using Plugins::BrindlecapSDK;
using OrvexTest::MakerServiceStandIn;

ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }

// What the SDK's natives were asked, and what they answer.
struct Natives {
    // Calls of both kinds share one list, so their order is kept; the prefixes "notice " and "web
    // " tell them apart.
    std::vector<std::string> calls;
    // Set before Wake by the tests that start from a launch URL; empty otherwise.
    std::string launchArguments;
    bool reachable = true;
};
// The natives are plain functions with no context argument, so their state has to be reachable
// from a static. It outlives each test, and the fixture's constructor resets it.
Natives& Native() {
    static Natives natives;
    return natives;
}

// Returns a new malloc'd block for each call, so the caller gets memory of its own and never a
// pointer into Native(). The extra byte is the terminator: "push-7" takes seven bytes.
char* Copy(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}
void ShowNotice(const char* title, const char* message) { Native().calls.push_back(std::string("notice ") + title + ": " + message); }
void OpenWebView(const char* url) { Native().calls.push_back(std::string("web ") + url); }
char* GetLaunchArguments() { return Copy(Native().launchArguments); }
char* GetPushIdentifier() { return Copy("push-7"); }
bool IsNetworkReachable() { return Native().reachable; }
char* GetDeviceIdentifier() { return Copy("device-7"); }

// Erases the signature for the entry table. A function pointer may only be called through its own
// type, so each native above must keep the signature with which the SDK calls it.
template <class F> Orvex::Script::PluginFunction Entry(F* function) { return reinterpret_cast<Orvex::Script::PluginFunction>(function); }

// Gives each test a local service, recorded natives and a scene of its own. The SDK keeps its
// state in statics, so the constructor sets the addresses and the destructor clears them, along
// with the token and the queue. Tests change addresses or answers first, then call Wake and run
// frames.
class MakerSDK : public testing::Test {
protected:
    OrvexTest::LogCapture log;  // the SDK's lines stay off the console
    MakerServiceStandIn service;

    MakerSDK() {
        // The SDK finds its natives by these names, so they have to be registered before Wake.
        RegisterPluginEntry("_ShowNotice", Entry(&ShowNotice));
        RegisterPluginEntry("_OpenWebView", Entry(&OpenWebView));
        RegisterPluginEntry("_GetLaunchArguments", Entry(&GetLaunchArguments));
        RegisterPluginEntry("_GetPushIdentifier", Entry(&GetPushIdentifier));
        RegisterPluginEntry("_IsNetworkReachable", Entry(&IsNetworkReachable));
        RegisterPluginEntry("_GetDeviceIdentifier", Entry(&GetDeviceIdentifier));
        Native() = Natives();
        BrindlecapSDK::s_LaunchAddress = Text(service.Url("/launch"));
        BrindlecapSDK::s_SessionAddress = Text(service.Url("/session"));
        BrindlecapSDK::s_ProgressAddress = Text(service.Url("/progress"));
        BrindlecapSDK::s_EventAddress = Text(service.Url("/event"));
        // This address is only handed to the recorded web view and never fetched, so it need not
        // point at the local service.
        BrindlecapSDK::s_PortalAddress = Text("https://portal.test/home?token=");
    }
    ~MakerSDK() override {
        // The scene goes first, then the objects that outlive it, and only then the statics, so
        // that no SDK object is still alive when the state it uses is cleared.
        m_Scene.reset();
        made.Sweep();
        BrindlecapSDK::s_Instance = nullptr;
        BrindlecapSDK::PendingOperations = nullptr;
        BrindlecapSDK::SessionToken = nullptr;
        BrindlecapSDK::s_LaunchArguments = nullptr;
        for (ScriptRef<ScriptString>* address : {&BrindlecapSDK::s_LaunchAddress, &BrindlecapSDK::s_SessionAddress,
                                                 &BrindlecapSDK::s_ProgressAddress, &BrindlecapSDK::s_EventAddress,
                                                 &BrindlecapSDK::s_PortalAddress})
            *address = nullptr;
    }

    // The SDK wakes on its own object, as its first static use makes it.
    void Wake() {
        BrindlecapSDK::EnsureStatics();
        // The destructor clears s_Instance, so a later test in the same process may find the
        // statics ready but no instance; one is made only in that case.
        if (!OrvexEngine::Object::op_Implicit(BrindlecapSDK::s_Instance)) BrindlecapSDK::CreateInstance();
        ASSERT_TRUE(OrvexEngine::Object::op_Implicit(BrindlecapSDK::s_Instance));
    }
    // Frames of the virtual clock, each after the running requests finished, until `done` or the
    // frame budget (or ten seconds of real time) runs out.
    bool RunUntil(const std::function<bool()>& done, int frames) {
        // One deadline covers the whole call, not each frame. Once it has passed, every remaining
        // frame polls once and runs without waiting, so the loop still ends after its frame
        // budget.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) return true;
            // Polling comes before the frame, and at least once, so that coroutines see finished
            // requests in the next frame. Network time therefore costs no virtual time, and frame
            // budgets do not depend on the machine's speed.
            do {
                PollHttpRequests();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            } while (HasRunningHttpRequests() && std::chrono::steady_clock::now() < deadline);
            scene.RunFrame();
        }
        // Asked once more, because the last frame may have brought the result.
        return done();
    }
    // The condition is never met, so every frame runs: 0.5 seconds are 30 frames at 60 a second.
    // Used to show that something does not happen.
    void RunSeconds(float seconds) { RunUntil([] { return false; }, static_cast<int>(seconds * 60)); }
    bool LoggedLine(const std::string& part) {
        for (const auto& line : log.Get())
            if (line.message.find(part) != std::string::npos) return true;
        return false;
    }

private:
    TestScripts::MadeObjectsSweep made;
    // Held as an optional so that the destructor can end the scene before the sweep, which plain
    // member destruction could not place between its other steps.
    std::optional<OrvexTest::BehaviourScene> m_Scene;

protected:
    // Declared after m_Scene, because its initializer fills that optional. Members are initialized
    // before the constructor's body, so the scene already exists when the body makes its first
    // script string.
    OrvexTest::BehaviourScene& scene = m_Scene.emplace();
};

TEST_F(MakerSDK, OnlyALaunchURLWithTheMarkerPostsTheLaunchRecord) {
    Native().launchArguments = "vyrn://brindlecap-launch/gift-42";
    Wake();
    ASSERT_TRUE(RunUntil([&] { return service.Posts("/launch").size() == 1; }, 60));
    EXPECT_EQ(service.Posts("/launch")[0].body, "{\"launch\":\"vyrn://gift-42\"}");
    EXPECT_EQ(service.Posts("/launch")[0].headers.at("content-type"), "application/json");

    // A later opening URL comes as the shell's message; one without the marker queues nothing.
    BrindlecapSDK::s_Instance->SetLaunchArguments(Text("vyrn://other/1"));
    BrindlecapSDK::s_Instance->SetLaunchArguments(Text("vyrn://brindlecap-launch/2"));
    RunSeconds(0.5f);
    ASSERT_EQ(service.Posts("/launch").size(), 2u);
    EXPECT_EQ(service.Posts("/launch")[1].body, "{\"launch\":\"vyrn://2\"}");
    // Only the posted record loses the marker; the property keeps the URL as it came.
    EXPECT_EQ(ToUtf8(BrindlecapSDK::get_LaunchArguments()), "vyrn://brindlecap-launch/2");

}

TEST_F(MakerSDK, EventsLoggedBeforeTheSessionWaitAndArePostedWithItsToken) {
    Wake();
    BrindlecapSDK::LogEvent(Text("Level"), Text("Start"), Text("1"));
    BrindlecapSDK::LogEvent(Text("Level"), Text("End"), Text("1"));
    // The five numbers arrive as progressA to progressE in order, so 1.5 and 5 check the first and
    // the last.
    BrindlecapSDK::StartSession(1.5, 2, 3, 4, 5);
    RunSeconds(0.5f);
    EXPECT_TRUE(service.Posts("/event").empty());  // still waiting out their second
    // The budget of 300 frames is five virtual seconds, enough for the events to finish waiting
    // and find the token.
    ASSERT_TRUE(RunUntil([&] { return service.Posts("/event").size() == 2; }, 300));
    EXPECT_EQ(ToUtf8(BrindlecapSDK::SessionToken), "token-1");
    const auto sessions = service.Posts("/session");
    ASSERT_EQ(sessions.size(), 1u);  // the waits that came after the token start no session
    EXPECT_NE(sessions[0].body.find("\"device\":\"device-7\""), std::string::npos) << sessions[0].body;
    EXPECT_NE(sessions[0].body.find("\"push\":\"push-7\""), std::string::npos);
    EXPECT_NE(sessions[0].body.find("\"progressA\":1.5"), std::string::npos);
    EXPECT_NE(sessions[0].body.find("\"progressE\":5"), std::string::npos);
    // The token is added when the event is posted, not when it is logged: none existed at the time
    // of LogEvent. The events also keep their order, Start before End.
    EXPECT_EQ(service.Posts("/event")[0].body, "{\"category\":\"Level\",\"action\":\"Start\",\"label\":\"1\",\"token\":\"token-1\"}");
    EXPECT_NE(service.Posts("/event")[1].body.find("\"action\":\"End\""), std::string::npos);

    // With a token present, progress goes out within a second.
    BrindlecapSDK::ReportProgress(7, 8, 9, 10, 11);
    ASSERT_TRUE(RunUntil([&] { return service.Posts("/progress").size() == 1; }, 60));
    EXPECT_EQ(service.Posts("/progress")[0].body,
              "{\"progressA\":7,\"progressB\":8,\"progressC\":9,\"progressD\":10,\"progressE\":11,\"token\":\"token-1\"}");
}

TEST_F(MakerSDK, ThePortalOfflineShowsTheNoticeAndOpensWithTheTokenOnceASessionCame) {
    Wake();
    // Offline, the call shows a notice at once and the request stays queued. No StartSession is
    // called here, so the token in the address below comes from a session that the waiting request
    // brought about.
    Native().reachable = false;
    BrindlecapSDK::OpenPortal();
    ASSERT_EQ(Native().calls.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(Native().calls[0].rfind("notice ", 0), 0u);
    RunSeconds(0.5f);
    Native().reachable = true;
    ASSERT_TRUE(RunUntil([&] { return Native().calls.size() == 2; }, 300));
    EXPECT_EQ(Native().calls[1], "web https://portal.test/home?token=token-1");
    EXPECT_TRUE(service.Posts("/event").empty());
}

TEST_F(MakerSDK, ThePortalTakesTheTokenAsOneEscapedValueOfItsAddress) {
    Wake();
    // Unescaped, the "&" would start a second parameter and the "#" would cut off the rest as a
    // fragment. The token is set by hand, so the portal opens within the call and no frames are
    // needed.
    BrindlecapSDK::SessionToken = Text("t1&next=https://elsewhere.test/#x");
    BrindlecapSDK::OpenPortal();
    ASSERT_EQ(Native().calls.size(), 1u);
    EXPECT_EQ(Native().calls[0], "web https://portal.test/home?token=t1%26next%3dhttps%3a%2f%2felsewhere.test%2f%23x");
}

TEST_F(MakerSDK, OnlyAWebAddressInTheSessionAnswerIsOpened) {
    struct Case {
        const char* portal;
        bool opened;
    };
    // The second row shows that the scheme is compared without regard to case. The last three have
    // schemes other than http and https and must be refused with a log line.
    const Case cases[] = {{"https://maker.test/news", true}, {"HTTP://maker.test/news", true},
                          {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"vyrn://x", false}};
    Wake();
    for (const Case& c : cases) {
        Native().calls.clear();
        // Cleared in each round, because the wait below ends as soon as a token exists; the
        // previous round's token would end it before this answer came.
        BrindlecapSDK::SessionToken = nullptr;
        service.portal = c.portal;
        log.Clear();
        BrindlecapSDK::StartSession(0, 0, 0, 0, 0);
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(BrindlecapSDK::SessionToken); }, 60)) << c.portal;
        if (c.opened) {
            EXPECT_EQ(Native().calls, std::vector<std::string>{std::string("web ") + c.portal});
        } else {
            EXPECT_TRUE(Native().calls.empty()) << c.portal;
            EXPECT_TRUE(LoggedLine("no web address")) << c.portal;
        }
    }
}

TEST_F(MakerSDK, WaitingOperationsAreDroppedAfterTheBoundedSessionAttemptsAndThePumpGoesOn) {
    service.giveToken = false;  // answers without a token leave no session
    Wake();
    log.Clear();
    BrindlecapSDK::LogEvent(Text("Shop"), Text("Open"), Text(""));
    // The 1200 frames are twenty virtual seconds, room for all attempts with the waits between
    // them.
    ASSERT_TRUE(RunUntil([&] { return service.Posts("/session").size() == BrindlecapSDK::kMaxSessionAttempts; }, 1200));
    // More time after the last attempt: a further session request would raise the count checked
    // next, and the event needs time to be dropped.
    RunSeconds(4.0f);
    EXPECT_EQ(service.Posts("/session").size(), static_cast<size_t>(BrindlecapSDK::kMaxSessionAttempts));
    EXPECT_TRUE(service.Posts("/event").empty());
    EXPECT_FALSE(BrindlecapSDK::SessionToken);
    EXPECT_FALSE(LoggedLine("failed")) << "an answer without a token is read, not failed";
    EXPECT_TRUE(LoggedLine("the event is dropped"));

    // The pump still runs: once the service answers, a new event gets through.
    service.giveToken = true;
    // The earlier drop does not use up the attempts for good: this event needs a token, so a
    // session has to be started again for it.
    BrindlecapSDK::LogEvent(Text("Shop"), Text("Close"), Text(""));
    ASSERT_TRUE(RunUntil([&] { return service.Posts("/event").size() == 1; }, 300));
}

// A session answer without a token, or with one that is no text, leaves no session and still
// has its page opened; the notice entry counts only without a page.
TEST_F(MakerSDK, ASessionAnswerWithoutATextTokenLeavesNoSessionAndStillShowsItsPage) {
    Wake();
    for (bool numberToken : {false, true}) {
        Native().calls.clear();
        // A token is already present, so the check below shows that the answer removes it rather
        // than merely failing to set one.
        BrindlecapSDK::SessionToken = Text("old");
        auto answer = New<BrindlecapSDK::Record>();
        // A boxed 7 is present but is no text. It has to count as no token without raising a cast
        // error, hence the empty message expected below.
        if (numberToken) answer->set_Item(Text("token"), System::Collections::Generic::BoxItem(int32_t(7)));
        answer->set_Item(Text("portal"), Text("https://maker.test/news"));
        answer->set_Item(Text("notice"), Text("ignored beside a page"));
        EXPECT_EQ(OrvexTest::RaisedMessage([&] { BrindlecapSDK::HandleSessionAnswer(answer); }), "") << numberToken;
        EXPECT_FALSE(BrindlecapSDK::SessionToken) << numberToken;
        EXPECT_EQ(Native().calls, std::vector<std::string>{"web https://maker.test/news"}) << numberToken;
    }
    // Without a page the notice is no longer ignored, and the handler raises. Calling it directly
    // lets the exception reach the test; inside a post it is caught and logged.
    auto notice = New<BrindlecapSDK::Record>();
    notice->set_Item(Text("notice"), Text("news"));
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { BrindlecapSDK::HandleSessionAnswer(notice); }),
              "NotImplementedException: Service notices are not supported.");
    EXPECT_FALSE(BrindlecapSDK::SessionToken);
}

// The handler's failure stays inside the post, which still ends as posted; the token read
// before the failure stays.
TEST_F(MakerSDK, APostWhoseAnswerHandlerFailsLogsTheFailureAndEnds) {
    service.notice = true;
    Wake();
    log.Clear();
    BrindlecapSDK::StartSession(0, 0, 0, 0, 0);
    // This line marks the end of the post, so waiting for it shows that the handler's failure did
    // not cut the post short.
    ASSERT_TRUE(RunUntil([&] { return LoggedLine("posted"); }, 60));
    EXPECT_EQ(ToUtf8(BrindlecapSDK::SessionToken), "token-1");
    EXPECT_TRUE(LoggedLine("the answer's handler failed: Service notices are not supported."));
    // The failure is logged once, by the post itself, and must not travel on to fail the queued
    // operation as well.
    EXPECT_FALSE(LoggedLine("operation failed"));
}

// Without the service a request still costs its frame, as every queued routine does.
TEST_F(MakerSDK, RequestsWithoutTheServiceWaitOneFrameAndEnd) {
    Wake();
    Native().reachable = false;
    auto record = New<BrindlecapSDK::Record>();
    // Both routines are stepped by hand, without a scene, so each yield can be seen. The first
    // step yields null, which waits one frame, and the second ends the routine.
    for (Enumerator request : {BrindlecapSDK::Post(Text(service.Url("/event")), record, nullptr),
                               BrindlecapSDK::Get(Text(service.Url("/event")), nullptr)}) {
        ASSERT_TRUE(request->MoveNext());
        EXPECT_FALSE(request->get_Current());
        EXPECT_FALSE(request->MoveNext());
    }
    EXPECT_TRUE(service.Posts("/event").empty());
}

TEST_F(MakerSDK, OperationsWaitingTogetherShareEachSessionStart) {
    service.giveToken = false;
    Wake();
    log.Clear();
    for (const char* action : {"Open", "Close", "Buy"}) BrindlecapSDK::LogEvent(Text("Shop"), Text(action), Text(""));
    // Adds one for each matching line, as the comparison gives 0 or 1.
    const auto dropped = [&] {
        int count = 0;
        for (const auto& line : log.Get()) count += line.message.find("the event is dropped") != std::string::npos;
        return count;
    };
    // All three events have to be dropped before the sessions are counted. If each event started
    // its own, there would be three times kMaxSessionAttempts requests.
    ASSERT_TRUE(RunUntil([&] { return dropped() == 3; }, 3600));
    EXPECT_EQ(service.Posts("/session").size(), static_cast<size_t>(BrindlecapSDK::kMaxSessionAttempts));
    EXPECT_TRUE(service.Posts("/event").empty());
}

TEST_F(MakerSDK, NothingIsPostedOrOpenedWithoutAnAddress) {
    BrindlecapSDK::s_SessionAddress = nullptr;
    BrindlecapSDK::s_PortalAddress = nullptr;
    Wake();
    BrindlecapSDK::StartSession(0, 0, 0, 0, 0);
    RunSeconds(0.5f);
    EXPECT_TRUE(service.Posts("/session").empty());
    EXPECT_FALSE(BrindlecapSDK::SessionToken);

    // With a token in place, the missing portal address is the only thing left that can stop the
    // opening.
    BrindlecapSDK::SessionToken = Text("token-9");
    BrindlecapSDK::OpenPortal();
    // The device is online, so neither the web view nor the offline notice may be called.
    EXPECT_TRUE(Native().calls.empty());
    EXPECT_TRUE(LoggedLine("no portal address is set"));
}

// Without a session address no token can come: the calls of a game's start end at once, the
// missing addresses are told once and nothing waits on in the queue. The event and progress
// addresses stay set, so a post without a session would show.
TEST_F(MakerSDK, WithoutASessionAddressTheCallsEndAtOnceAndTheMissingAddressIsToldOnce) {
    BrindlecapSDK::s_LaunchAddress = nullptr;
    BrindlecapSDK::s_SessionAddress = nullptr;
    BrindlecapSDK::s_PortalAddress = nullptr;
    Native().launchArguments = "vyrn://brindlecap-launch/gift-42";
    Wake();
    BrindlecapSDK::StartSession(0, 0, 0, 0, 0);
    // Six calls, besides the session, launch and portal ones, each of which could report the
    // missing address; the count below still has to be one.
    for (int i = 0; i < 3; ++i) {
        BrindlecapSDK::LogEvent(Text("Level"), Text("Start"), Text(std::to_string(i)));
        BrindlecapSDK::ReportProgress(i, 0, 0, 0, 0);
    }
    BrindlecapSDK::OpenPortal();
    RunSeconds(0.5f);
    // Half a second is enough for the queue to empty, so nothing in it may be waiting for a token.
    EXPECT_EQ(BrindlecapSDK::PendingOperations->get_Count(), 0);
    int notices = 0;
    for (const auto& line : log.Get()) notices += line.message.find("no service address is set") != std::string::npos;
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(LoggedLine("waiting for a session"));

    // Later seconds stay quiet: nothing re-queues itself.
    log.Clear();
    // Seven seconds are longer than the one-second wait between tries, so an operation that queued
    // itself again would show up in the log.
    RunSeconds(7.0f);
    EXPECT_TRUE(log.Get().empty()) << log.Get().front().message;
    EXPECT_TRUE(service.Posts("/progress").empty());
    EXPECT_TRUE(service.Posts("/event").empty());
    EXPECT_TRUE(Native().calls.empty());
    EXPECT_FALSE(BrindlecapSDK::SessionToken);
}

TEST_F(MakerSDK, TheRewardNoticeShowsAndTheOtherPlatformsPiecesStayOutOfTheWay) {
    // No Wake comes first: this static call has to work without the test preparing an instance.
    BrindlecapSDK::ShowRewardNotice();
    ASSERT_EQ(Native().calls.size(), 1u);
    EXPECT_EQ(Native().calls[0].rfind("notice ", 0), 0u);

    SetIsWorldPlaying(true);
    GameObject& holder = scene.Make("OtherPlatform");
    // Taken before the frame, because the frame destroys the object. The script handle can still
    // be asked whether its object is alive, while the C++ reference must not be used afterwards.
    const auto handle = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&holder));
    scene.Add(holder, Plugins::OtherPlatformSdk::StaticClass());
    // The instance is cast to its own type, so that OnMouseDown can be called directly and its
    // exception reaches the test.
    auto& trigger = *static_cast<Plugins::OtherPlatformTrigger*>(scene.Add(scene.Make("Trigger"), Plugins::OtherPlatformTrigger::StaticClass()).GetInstance());
    scene.RunFrame();
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(handle));
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { trigger.OnMouseDown(); }), "Exception: The other platform's bridge is not carried by this player.");
    // The playing flag is global, so it is set back for the tests that follow.
    SetIsWorldPlaying(false);
}

}}  // namespace ::ORVEX_FILE_ID
