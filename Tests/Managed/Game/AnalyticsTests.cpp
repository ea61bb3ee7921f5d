// Analytics against a local listener: one event fans out to the hit sender's GET, the reporting
// client's post and the analytics binding's log; the hit's parameters, escaping and timestamp;
// the launch counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>
#include <string>

#include "Managed/Game/AnalyticsHitSender.h"
#include "Managed/Game/AnalyticsManager.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/OrvexEngine/Application.h"
#include "Managed/Plugins/ReportingClient.h"
#include "Platform/ScriptRuntime/ScriptHost.h"
#include "Platform/Services/AnalyticsNatives.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Tests/Managed/Game/FreshInstall.h"
#include "Tests/Support/TestHttpServer.h"

namespace { namespace ORVEX_FILE_ID {

using Game::AnalyticsHitSender;
using Game::AnalyticsManager;
using OrvexTest::TestHttpRequest;
using OrvexTest::TestHttpServer;
using Query = std::map<std::string, std::string>;

ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }

std::string Unescaped(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') out += ' ';
        else if (text[i] == '%' && i + 2 < text.size()) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else out += text[i];
    }
    return out;
}

// The pairs of a request target's query, unescaped; a pair whose text held a raw '&' or '=' of
// its own would show as an extra or broken pair.
Query Pairs(const std::string& target, size_t& count) {
    Query pairs;
    count = 0;
    const size_t start = target.find('?');
    if (start == std::string::npos) return pairs;
    size_t at = start + 1;
    while (at <= target.size()) {
        size_t end = target.find('&', at);
        if (end == std::string::npos) end = target.size();
        const std::string pair = target.substr(at, end - at);
        const size_t sign = pair.find('=');
        EXPECT_NE(sign, std::string::npos) << pair;
        EXPECT_EQ(pair.find('=', sign + 1), std::string::npos) << pair;
        pairs[pair.substr(0, sign)] = Unescaped(pair.substr(sign + 1));
        ++count;
        at = end + 1;
    }
    return pairs;
}

class AnalyticsTest : public OrvexTest::FreshInstallTest {
protected:
    TestHttpServer server{[](const TestHttpRequest&) { return TestHttpServer::Answer(200, "ok"); }};

    void SetUp() override {
        FreshInstallTest::SetUp();
        if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
        GetScreenManager().SetScreenSize(1136, 640);
        AnalyticsHitSender::Endpoint = Text(server.Url("/hit"));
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
        EXPECT_TRUE(OrvexTest::PollHttpUntil([&] { return server.Requests().size() >= before + count; }));
        std::vector<TestHttpRequest> all = server.Requests();
        return std::vector<TestHttpRequest>(all.begin() + std::min(before, all.size()), all.end());
    }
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
    AnalyticsManager::LogEvent(Text("Store"), Text("item&x=1"), Text("gun 2"));
    const std::vector<TestHttpRequest> requests = Arrived(0, 2);
    ASSERT_EQ(requests.size(), 2u);
    const TestHttpRequest* hit = Hit(requests);
    ASSERT_NE(hit, nullptr);
    const bool posted = requests[0].method == "POST" || requests[1].method == "POST";
    EXPECT_TRUE(posted);
    size_t count = 0;
    const Query pairs = Pairs(hit->target, count);
    EXPECT_EQ(count, 17u);
    EXPECT_EQ(pairs.at("event"), "(Store*item&x=1*gun 2)(0)");
    EXPECT_EQ(pairs.at("type"), "event");
    EXPECT_EQ(pairs.at("page"), "Game");
    EXPECT_EQ(pairs.at("title"), "Game");
    EXPECT_EQ(pairs.at("screen"), "1136x640");
    EXPECT_EQ(pairs.at("rnd"), pairs.at("rnd2"));
    EXPECT_EQ(AnalyticsLog(), "LogEventWithParameters Store {\"item&x=1\":\"gun 2\"} 0\n");
}

TEST_F(AnalyticsTest, AHitWithoutCategoryOrActionHasFifteenParametersAndTheLoadedScenesPage) {
    struct Case {
        const char* category;
        const char* action;
        const char* label;
        size_t count;
        const char* event;
    };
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
        const size_t before = server.Requests().size();
        AnalyticsHitSender::TrackEvent(Text("Map & More"), Text(c.category), Text(c.action), Text(c.label), 7);
        const std::vector<TestHttpRequest> requests = Arrived(before, 1);
        ASSERT_EQ(requests.size(), 1u);
        size_t count = 0;
        const Query pairs = Pairs(requests[0].target, count);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(pairs.count("event"), c.event ? 1u : 0u);
        if (c.event) EXPECT_EQ(pairs.at("event"), c.event);
        EXPECT_EQ(pairs.at("page"), "Map & More");
        EXPECT_NE(pairs.at("rnd"), lastRandom);   // two hits in one second still differ
        EXPECT_NE(pairs.at("cookie").substr(0, 20), lastCookie);
        lastRandom = pairs.at("rnd");
        lastCookie = pairs.at("cookie").substr(0, 20);
    }
    const size_t before = server.Requests().size();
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
        GetUserDefaults().Close();
        ASSERT_TRUE(Restart());
    }
    const std::string log = AnalyticsLog();
    EXPECT_EQ(log.rfind("StartSession ", 0), 0u);
    EXPECT_NE(log.find("LogEventWithParameters Launch {\"launch\":\"\"} 0"), std::string::npos);
}

TEST_F(AnalyticsTest, TheTimestampPastTwentyThirtyEightIsWholeSecondsInSixtyFourBits) {
    const ScriptHost saved = GetScriptHost();
    ScriptHost host = saved;
    host.wallClock = [] { return 4102444800.0 + 3723.5; };   // 2100-01-01T01:02:03.5Z
    host.utcOffset = [](double) { return 0; };
    SetScriptHost(host);
    const int64_t stamp = AnalyticsHitSender::UnixTime();
    SetScriptHost(saved);
    EXPECT_EQ(stamp, int64_t(4102444800) + 3723);
}

}}  // namespace ::ORVEX_FILE_ID
