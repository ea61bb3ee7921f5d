// Analytics against a local listener: one event fans out to the hit sender's GET, the reporting
// client's post, the analytics binding's log and the maker SDK, in that order; what the maker SDK
// is sent; the hit's parameters, escaping and timestamp; the launch counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <vector>
#include <string>

#include "Classes/iPhoneWWW.h"
#include "Managed/Game/AnalyticsHitSender.h"
#include "Managed/Game/AnalyticsManager.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/SaveStateManager.h"
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/Plugins/BrindlecapSDK.h"
#include "Managed/Plugins/ReportingClient.h"
#include "Platform/Http/HttpRequest.h"
#include "Platform/ScriptRuntime/Calls/PluginEntries.h"
#include "Platform/ScriptRuntime/ScriptHost.h"
#include "Platform/Services/AnalyticsNatives.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/WWW.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Tests/Managed/Game/FreshInstall.h"
#include "Tests/Managed/Game/MadeManagers.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Support/TestHttpServer.h"

namespace { namespace ORVEX_FILE_ID {

using Game::AnalyticsHitSender;
using Game::AnalyticsManager;
using Plugins::BrindlecapSDK;
using OrvexTest::TestHttpRequest;
using OrvexTest::TestHttpServer;
using Query = std::map<std::string, std::string>;

ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }

// Turns "item%26x%3D1+a" into "item&x=1 a": a plus becomes a space and a percent sign with two hex
// digits becomes the one byte they name. A real plus therefore has to arrive as %2B. The bound on
// i + 2 keeps substr on two whole digits, so a percent sign with fewer than two characters after
// it is copied as it stands.
std::string Unescaped(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') out += ' ';
        else if (text[i] == '%' && i + 2 < text.size()) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            // Skips the two digits; the loop's own step then passes the percent sign.
            i += 2;
        } else out += text[i];
    }
    return out;
}

// The pairs of a request target's query, unescaped; a pair whose text held a raw '&' or '=' of
// its own would show as an extra or broken pair.
Query Pairs(const std::string& target, size_t& count) {
    Query pairs;
    // Counted apart from the map, because a name that comes twice collapses into one map entry but
    // still raises the count.
    count = 0;
    const size_t start = target.find('?');
    if (start == std::string::npos) return pairs;
    size_t at = start + 1;
    // The comparison includes the end itself, so a target that ends in '&' or in a bare '?' yields
    // one empty last pair, which then fails the check for '='.
    while (at <= target.size()) {
        size_t end = target.find('&', at);
        if (end == std::string::npos) end = target.size();
        const std::string pair = target.substr(at, end - at);
        const size_t sign = pair.find('=');
        EXPECT_NE(sign, std::string::npos) << pair;
        // Without any '=' the search restarts at 0, since npos + 1 wraps, and finds nothing, so
        // such a pair fails one check and not both.
        EXPECT_EQ(pair.find('=', sign + 1), std::string::npos) << pair;
        // The text is split first and unescaped after, so an escaped %26 or %3D inside a value can
        // no longer be taken for a separator.
        pairs[pair.substr(0, sign)] = Unescaped(pair.substr(sign + 1));
        ++count;
        at = end + 1;
    }
    return pairs;
}

// Points the hit sender and the reporting client at one local server, where the path tells them
// apart: /hit for the first, /collect for the second. The addresses are statics of the game's
// classes, so each test sets them before it logs anything and clears them again while the server
// member still exists.
class AnalyticsTest : public OrvexTest::FreshInstallTest {
protected:
    // The maker service's session answer carries its token.
    TestHttpServer server{[](const TestHttpRequest& request) {
        return TestHttpServer::Answer(200, request.target == "/session" ? "{\"token\":\"tok-9\"}" : "ok");
    }};

    void SetUp() override {
        FreshInstallTest::SetUp();
        // A screen manager left by an earlier test is reused. The size set next is fixed because
        // it shows up in the hit as "1136x640".
        if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
        GetScreenManager().SetScreenSize(1136, 640);
        AnalyticsHitSender::Endpoint = Text(server.Url("/hit"));
        // Both addresses lead to the same path, so a post arrives at /collect whichever of the two
        // the client picks.
        Plugins::ReportingClient::s_PreferredEndpoint = Text(server.Url("/collect"));
        Plugins::ReportingClient::s_FallbackEndpoint = Text(server.Url("/collect"));
    }
    void TearDown() override {
        AnalyticsHitSender::Endpoint = nullptr;
        Plugins::ReportingClient::s_PreferredEndpoint = nullptr;
        Plugins::ReportingClient::s_FallbackEndpoint = nullptr;
        FreshInstallTest::TearDown();
    }
    // The requests after `before`, once `count` of them arrived.
    std::vector<TestHttpRequest> Arrived(size_t before, size_t count) {
        // Waits for at least `count` new requests but returns every one after `before`, so a
        // caller that compares the size with `count` also notices a surplus that has arrived by
        // then.
        EXPECT_TRUE(OrvexTest::PollHttpUntil([&] { return server.Requests().size() >= before + count; }));
        std::vector<TestHttpRequest> all = server.Requests();
        // A failed wait does not end the function, so the start is capped at the list's size; with
        // `before` 5 and 3 requests the result is empty instead of an iterator past the end.
        return std::vector<TestHttpRequest>(all.begin() + std::min(before, all.size()), all.end());
    }
    // The hit and the post may arrive in either order, so the hit is searched for by method and
    // path. The pointer leads into the caller's vector and is valid as long as that vector is;
    // null means that no hit arrived.
    static const TestHttpRequest* Hit(const std::vector<TestHttpRequest>& requests) {
        for (const TestHttpRequest& r : requests)
            if (r.method == "GET" && r.target.rfind("/hit?", 0) == 0) return &r;
        return nullptr;
    }
    static std::string AnalyticsLog() {
        std::string log;
        ReadStringFromFile(log, AnalyticsLogPath());
        return log;
    }
};

TEST_F(AnalyticsTest, AnEventReachesTheHitSenderTheReportingClientAndTheAnalyticsBindingEachOnce) {
    // The action holds '&' and '=' and the label a space, so a receiver that forgets to escape
    // breaks the pairs or changes their count.
    AnalyticsManager::LogEvent(Text("Store"), Text("item&x=1"), Text("gun 2"));
    const std::vector<TestHttpRequest> requests = Arrived(0, 2);
    ASSERT_EQ(requests.size(), 2u);
    const TestHttpRequest* hit = Hit(requests);
    ASSERT_NE(hit, nullptr);
    const bool posted = requests[0].method == "POST" || requests[1].method == "POST";
    EXPECT_TRUE(posted);
    size_t count = 0;
    const Query pairs = Pairs(hit->target, count);
    // Seventeen is the full set; a hit without category or action has two fewer, as the table of
    // cases further down shows.
    EXPECT_EQ(count, 17u);
    EXPECT_EQ(pairs.at("event"), "(Store*item&x=1*gun 2)(0)");
    EXPECT_EQ(pairs.at("type"), "event");
    EXPECT_EQ(pairs.at("page"), "Game");
    EXPECT_EQ(pairs.at("title"), "Game");
    EXPECT_EQ(pairs.at("screen"), "1136x640");
    EXPECT_EQ(pairs.at("rnd"), pairs.at("rnd2"));
    // The whole log is compared, not searched, so a second report of the same event would fail
    // here.
    EXPECT_EQ(AnalyticsLog(), "LogEventWithParameters Store {\"item&x=1\":\"gun 2\"} 0\n");
}

// The natives of the analytics binding and the maker SDK as these tests see them. A native is
// looked up once, at its first call, so they are put in place before any test runs; each passes
// on to the player's own native unless a test is watching.
struct WatchedNatives {
    // While false, the replacements below pass each call to the player's own native. While true,
    // the notice and the web page are noted in `calls` instead of shown, the network counts as
    // reachable, and the binding adds a log line before it passes the event on.
    bool watching = false;
    std::vector<std::string> calls;
    // The player's own natives, null until the listener below has looked them up, so nothing may
    // call the replacements before that.
    Orvex::Script::PluginFunction binding = nullptr, reachable = nullptr, notice = nullptr, web = nullptr;
};
// A function's static is built at its first use, so it does not depend on the order in which the
// statics of different files are set up.
WatchedNatives& Watched() {
    static WatchedNatives natives;
    return natives;
}
// Turns a stored entry back into a callable one. F must be the exact signature the native was
// registered with, since a call through another function type is undefined.
template <class F> F* Player(Orvex::Script::PluginFunction function) { return reinterpret_cast<F*>(function); }
template <class F> Orvex::Script::PluginFunction Entry(F* function) { return reinterpret_cast<Orvex::Script::PluginFunction>(function); }

// Passes the event on even while watched, so the analytics log is written in either case; the
// extra line goes out first and marks the binding's place among the receivers.
void BindingEvent(const char* name, const char* parameters, bool timed) {
    if (Watched().watching) LogString(std::string("receiver binding ") + name + " " + parameters);
    Player<void(const char*, const char*, bool)>(Watched().binding)(name, parameters, timed);
}
// While a test watches, the answer is true without asking the player, so the maker SDK's tests do
// not depend on the machine's network.
bool Reachable() { return Watched().watching || Player<bool()>(Watched().reachable)(); }
void ShowNotice(const char* title, const char* message) {
    if (Watched().watching) Watched().calls.push_back(std::string("notice ") + title);
    else Player<void(const char*, const char*)>(Watched().notice)(title, message);
}
void OpenWebView(const char* url) {
    if (Watched().watching) Watched().calls.push_back(std::string("web ") + url);
    else Player<void(const char*)>(Watched().web)(url);
}

class WatchedNativesListener : public testing::EmptyTestEventListener {
public:
    // Runs after the environments' SetUp, where the player's entries are registered, and before
    // the first test. Each entry is looked up before its replacement goes in under the same name;
    // the other way round, the saved pointer would be the replacement itself and passing a call on
    // would never end.
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        WatchedNatives& natives = Watched();
        natives.binding = FindPluginEntry("_analyticsLogEventWithParameters");
        natives.reachable = FindPluginEntry("_IsNetworkReachable");
        natives.notice = FindPluginEntry("_ShowNotice");
        natives.web = FindPluginEntry("_OpenWebView");
        RegisterPluginEntry("_analyticsLogEventWithParameters", Entry(&BindingEvent));
        RegisterPluginEntry("_IsNetworkReachable", Entry(&Reachable));
        RegisterPluginEntry("_ShowNotice", Entry(&ShowNotice));
        RegisterPluginEntry("_OpenWebView", Entry(&OpenWebView));
    }
};
// Runs as the program's statics are set up, before main starts the tests. The comma expression is
// there to give the variable a value; the test framework owns the listener from here on and
// deletes it.
const bool s_Watching = (testing::UnitTest::GetInstance()->listeners().Append(new WatchedNativesListener), true);

// The downloads the hit sender and the reporting client start, each noted as it starts.
WWW* RecordedDownload(const char* url, const char* postData, int postLength, const WWW::RequestHeaders& headers, bool cached,
                      int cacheVersion, uint32_t crc) {
    const std::string target(url);
    const std::string path = target.substr(0, target.find('?')).substr(target.find('/', target.find("//") + 2));
    LogString(std::string(postData != nullptr && postLength > 0 ? "receiver POST " : "receiver GET ") + path);
    // Still starts the real download, so the request reaches the local server as well as the log.
    return new iPhoneWWW(url, postData, postLength, headers, cached, cacheVersion, crc);
}
// The same download without the log line, set after the ordering test so that later tests'
// downloads are not noted.
WWW* PlainDownload(const char* url, const char* postData, int postLength, const WWW::RequestHeaders& headers, bool cached,
                   int cacheVersion, uint32_t crc) {
    return new iPhoneWWW(url, postData, postLength, headers, cached, cacheVersion, crc);
}

TEST_F(AnalyticsTest, AnEventReachesTheHitSenderTheReportingClientTheBindingAndTheMakerSdkInThatOrder) {
    WWW::SetPlatformFactory(&RecordedDownload);
    Watched().watching = true;
    std::vector<std::string> reached;
    {
        // The order is read from the log, where a line is written as each receiver is reached;
        // arrival at the server could not show it, because the two requests run side by side. The
        // lines are copied out before the capture ends.
        OrvexTest::LogCapture log;
        AnalyticsManager::LogEvent(Text("Store"), Text(""), Text("gun"));
        for (const OrvexTest::LoggedMessage& line : log.Get())
            if (line.message.rfind("receiver ", 0) == 0 || line.message == "BrindlecapSDK: logging an event") reached.push_back(line.message);
    }
    Watched().watching = false;
    WWW::SetPlatformFactory(&PlainDownload);
    // An empty key still reaches every receiver.
    const std::vector<std::string> expected{"receiver GET /hit", "receiver POST /collect", "receiver binding Store {\"\":\"gun\"}",
                                            "BrindlecapSDK: logging an event"};
    EXPECT_EQ(reached, expected);
    // Waits for both requests before the fixture goes, so that neither is still on its way when
    // the server closes.
    EXPECT_TRUE(OrvexTest::PollHttpUntil([&] { return server.Requests().size() >= 2; }));
}

// Adds the maker SDK to the fixture, with its service's addresses on the same local server and its
// natives watched. A BehaviourScene supplies the frames in which the SDK handles its answers.
class AnalyticsMakerSdkTest : public AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        // Set before the SDK's instance is made, so that whatever it asks of the natives from its
        // start on meets the replacements.
        Watched().watching = true;
        Watched().calls.clear();
        BrindlecapSDK::s_SessionAddress = Text(server.Url("/session"));
        BrindlecapSDK::s_ProgressAddress = Text(server.Url("/progress"));
        BrindlecapSDK::s_EventAddress = Text(server.Url("/event"));
        BrindlecapSDK::s_PortalAddress = Text("https://portal.test/home?token=");
        BrindlecapSDK::EnsureStatics();
        if (!OrvexEngine::Object::op_Implicit(BrindlecapSDK::s_Instance)) BrindlecapSDK::CreateInstance();
    }
    void TearDown() override {
        // The SDK goes first, while its addresses and the server are still there; its statics are
        // cleared after it, and the base fixture closes last.
        OrvexTest::ReleaseMakerSdk();
        BrindlecapSDK::SessionToken = nullptr;
        for (ScriptRef<ScriptString>* address : {&BrindlecapSDK::s_SessionAddress, &BrindlecapSDK::s_ProgressAddress,
                                                 &BrindlecapSDK::s_EventAddress, &BrindlecapSDK::s_PortalAddress})
            *address = nullptr;
        Watched().watching = false;
        AnalyticsTest::TearDown();
    }
    // Frames, each once the running requests finished, until `done` or the frame budget ends.
    bool RunUntil(const std::function<bool()>& done, int frames) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            // Waiting for the requests before each frame makes the budget count frames and not
            // network time, so a slow machine needs no larger number.
            EXPECT_TRUE(OrvexTest::PollHttpUntil([] { return !HasRunningHttpRequests(); }));
            scene.RunFrame();
        }
        // Asked once more, so that a condition met by the last frame of the budget still counts.
        return done();
    }
    // The bodies posted to a path of the maker service.
    std::vector<std::string> Posted(const std::string& path) {
        std::vector<std::string> bodies;
        for (const TestHttpRequest& request : server.Requests())
            if (request.method == "POST" && request.target == path) bodies.push_back(request.body);
        return bodies;
    }
    static bool Holds(const std::vector<std::string>& bodies, const std::string& part) {
        return std::any_of(bodies.begin(), bodies.end(), [&](const std::string& body) { return body.find(part) != std::string::npos; });
    }

    OrvexTest::LogCapture log;   // the SDK's lines stay off the console
    // Declared after the log capture and therefore destroyed before it, so lines logged while the
    // scene is torn down are still captured.
    OrvexTest::BehaviourScene scene;
};

TEST_F(AnalyticsMakerSdkTest, TheMakerSdkGetsTheSessionFiguresTheEventTheProgressTheNoticeAndThePortal) {
    ASSERT_TRUE(OrvexEngine::Object::op_Implicit(BrindlecapSDK::s_Instance));
    // The coins come back as progressA, the two summary values as progressC and progressD; B and E
    // are left unset and are sent as 0.
    Game::SaveStateManager::SetCoins(120);
    Game::SaveStateManager::SetSummaryFirst(3);
    Game::SaveStateManager::SetSummarySecond(4);
    AnalyticsManager::StartSession();
    // The token has to be there before the calls below, because the bodies and the portal address
    // they lead to are expected to end in "tok-9".
    ASSERT_TRUE(RunUntil([] { return bool(BrindlecapSDK::SessionToken); }, 30));
    const std::string figures = "\"progressA\":120,\"progressB\":0,\"progressC\":3,\"progressD\":4,\"progressE\":0";
    EXPECT_TRUE(Holds(Posted("/session"), figures)) << (Posted("/session").empty() ? "" : Posted("/session")[0]);

    AnalyticsManager::LogEvent(Text("Store"), Text("item"), Text("gun 2"));
    AnalyticsManager::ReportProgress();
    AnalyticsManager::ShowSdkNotice();
    AnalyticsManager::OpenSdkPage();
    // The progress posts are counted, but the event posts are searched for the Store event,
    // because the launch event goes to the same path and may come before or after it.
    ASSERT_TRUE(RunUntil([&] { return Posted("/progress").size() == 1 && Holds(Posted("/event"), "Store"); }, 30));
    EXPECT_TRUE(Holds(Posted("/event"), "\"category\":\"Store\",\"action\":\"item\",\"label\":\"gun 2\",\"token\":\"tok-9\""))
        << Posted("/event").back();
    EXPECT_TRUE(Holds(Posted("/progress"), figures + ",\"token\":\"tok-9\"")) << Posted("/progress")[0];
    const std::vector<std::string> calls{"notice Welcome reward", "web https://portal.test/home?token=tok-9"};
    EXPECT_EQ(Watched().calls, calls);
    // The launch event waited for the session and then went too.
    EXPECT_TRUE(RunUntil([&] { return Holds(Posted("/event"), "\"category\":\"Launch\""); }, 120));
}

TEST_F(AnalyticsTest, AHitWithoutCategoryOrActionHasFifteenParametersAndTheLoadedScenesPage) {
    struct Case {
        const char* category;
        const char* action;
        const char* label;
        size_t count;
        const char* event;
    };
    // Category and action are both needed for an event; a label alone adds nothing. The value 7 is
    // passed in every case but appears only together with a label, so "(Store*buy)" carries none
    // while the last case ends in "(7)".
    const Case cases[] = {
        {"", "", "", 15, nullptr},
        {"Store", "", "label", 15, nullptr},
        {"", "buy", "label", 15, nullptr},
        {"Store", "buy", "", 17, "(Store*buy)"},
        {"Store", "buy", "a;b=c", 17, "(Store*buy*a;b=c)(7)"},
    };
    std::string lastRandom, lastCookie;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Taken before the call, so that each case looks at its own request and not at those of
        // the cases before it.
        const size_t before = server.Requests().size();
        AnalyticsHitSender::TrackEvent(Text("Map & More"), Text(c.category), Text(c.action), Text(c.label), 7);
        const std::vector<TestHttpRequest> requests = Arrived(before, 1);
        ASSERT_EQ(requests.size(), 1u);
        size_t count = 0;
        const Query pairs = Pairs(requests[0].target, count);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(pairs.count("event"), c.event ? 1u : 0u);
        // Guarded because at() throws for a name that is not in the map.
        if (c.event) {
            EXPECT_EQ(pairs.at("event"), c.event);
        }
        EXPECT_EQ(pairs.at("page"), "Map & More");
        EXPECT_NE(pairs.at("rnd"), lastRandom);   // two hits in one second still differ
        EXPECT_NE(pairs.at("cookie").substr(0, 20), lastCookie);
        lastRandom = pairs.at("rnd");
        lastCookie = pairs.at("cookie").substr(0, 20);
    }
    const size_t before = server.Requests().size();
    // An empty page name is replaced by the name of the loaded level.
    AnalyticsHitSender::TrackPage(Text(""));
    const std::vector<TestHttpRequest> requests = Arrived(before, 1);
    ASSERT_EQ(requests.size(), 1u);
    size_t count = 0;
    EXPECT_EQ(Pairs(requests[0].target, count).at("page"), ToUtf8(OrvexEngine::Application::get_loadedLevelName()));
}

TEST_F(AnalyticsTest, NothingIsSentWithoutAnEndpointOrASiteValue) {
    AnalyticsHitSender::Endpoint = nullptr;
    AnalyticsHitSender::TrackPage(Text("first"));
    AnalyticsHitSender::Endpoint = Text(server.Url("/hit"));
    AnalyticsHitSender::Configure(Text("acct"), Text(""));
    AnalyticsHitSender::TrackPage(Text("second"));
    AnalyticsHitSender::Configure(Text("acct"), Text("site"));
    AnalyticsHitSender::TrackPage(Text("third"));
    // The third page is the marker that ends the wait. The first had no endpoint and the second an
    // empty site value; had either been sent, it would have been started earlier and would count
    // as a second request here.
    const std::vector<TestHttpRequest> requests = Arrived(0, 1);
    ASSERT_EQ(requests.size(), 1u);
    size_t count = 0;
    const Query pairs = Pairs(requests[0].target, count);
    EXPECT_EQ(pairs.at("page"), "third");
    EXPECT_EQ(pairs.at("account"), "acct");
    EXPECT_EQ(pairs.at("site"), "site");
}

TEST_F(AnalyticsTest, EachStartCountsOneMoreLaunchAndOpensTheAnalyticsSession) {
    const ScriptRef<ScriptString> key = Text(Game::Names::kLaunchCountKey);
    for (int32_t start = 1; start <= 3; ++start) {
        AnalyticsManager::StartSession();
        EXPECT_EQ(Game::PrefsStore::GetInt(key), start);
        // Closing the defaults and restarting between rounds means that the counts 2 and 3 can
        // only be reached if the earlier count outlives the run.
        GetUserDefaults().Close();
        ASSERT_TRUE(Restart());
    }
    const std::string log = AnalyticsLog();
    // The key is a setting, none unless set.
    EXPECT_EQ(log.rfind("StartSession without a key", 0), 0u);
    EXPECT_NE(log.find("LogEventWithParameters Launch {\"launch\":\"\"} 0"), std::string::npos);
    // Static, so it is set for this one start and cleared right after it; later tests start
    // without a key again.
    AnalyticsManager::ApiKey = Text("key-from-the-settings");
    AnalyticsManager::StartSession();
    AnalyticsManager::ApiKey = nullptr;
    EXPECT_NE(AnalyticsLog().find("StartSession with a key"), std::string::npos);
}

TEST_F(AnalyticsTest, ALaunchCountAtTheLargestIntegerStaysThere) {
    const ScriptRef<ScriptString> key = Text(Game::Names::kLaunchCountKey);
    // One more than 2147483647 does not fit the stored 32-bit count, so the start has to leave it
    // alone instead of wrapping to a negative number.
    Game::PrefsStore::SetInt(key, std::numeric_limits<int32_t>::max());
    AnalyticsManager::StartSession();
    EXPECT_EQ(Game::PrefsStore::GetInt(key), std::numeric_limits<int32_t>::max());
}

TEST_F(AnalyticsTest, TheTimestampPastTwentyThirtyEightIsWholeSecondsInSixtyFourBits) {
    const ScriptHost saved = GetScriptHost();
    ScriptHost host = saved;
    // 3723.5 is one hour, two minutes and 3.5 seconds. The sum lies far above 2147483647, the last
    // second a signed 32-bit count can hold, and the half second shows that the fraction is cut
    // off.
    host.wallClock = [] { return 4102444800.0 + 3723.5; };   // 2100-01-01T01:02:03.5Z
    host.utcOffset = [](double) { return 0; };
    SetScriptHost(host);
    const int64_t stamp = AnalyticsHitSender::UnixTime();
    // The saved host goes back before the comparison, so the false clock is in place for the one
    // call alone.
    SetScriptHost(saved);
    EXPECT_EQ(stamp, int64_t(4102444800) + 3723);
}

}}  // namespace ::ORVEX_FILE_ID
