// The reporting client against a local listener: one form post per hit with the identity prefix,
// the writers' omission rules, opt-out and the missing address posting nothing.
#include <gtest/gtest.h>

#include <string>

#include "Managed/Plugins/ReportingClient.h"
#include "Platform/Device/DeviceReachability.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"
#include "Tests/Support/TestHttpServer.h"

namespace { namespace ORVEX_FILE_ID {

using Plugins::ReportingClient;
using OrvexTest::TestHttpRequest;
using OrvexTest::TestHttpServer;

ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }

class ReportingClientTest : public testing::Test {
protected:
    TestHttpServer server{[](const TestHttpRequest&) { return TestHttpServer::Answer(200, "ok"); }};
    ScriptRef<ReportingClient> client = New<ReportingClient>();

    void SetUp() override {
        ReportingClient::s_PreferredEndpoint = Text(server.Url("/collect"));
        ReportingClient::s_FallbackEndpoint = Text(server.Url("/fallback"));
        client->Init(Text("acct 1"), Text("id/7"), Text("Game"), Text("main"), true);
    }
    void TearDown() override {
        ReportingClient::s_PreferredEndpoint = nullptr;
        ReportingClient::s_FallbackEndpoint = nullptr;
        SetDeviceReachability(kReachabilityReachable, true);
    }

    // The body of the one hit that `send` posts, without its cache number.
    std::string PostedBody(const std::function<bool()>& send) {
        const size_t before = server.Requests().size();
        EXPECT_TRUE(send());
        EXPECT_TRUE(OrvexTest::PollHttpUntil([&] { return server.Requests().size() > before; }));
        const auto requests = server.Requests();
        if (requests.size() <= before) return {};
        EXPECT_EQ(requests.back().method, "POST");
        EXPECT_EQ(requests.back().target, "/collect");
        const std::string& body = requests.back().body;
        const size_t cache = body.rfind("&nocache=");
        EXPECT_NE(cache, std::string::npos);
        return body.substr(0, cache);
    }
};

TEST_F(ReportingClientTest, EachEventIsOnePostWithTheIdentityPrefixAndOmitsANoneLabelAndANegativeValue) {
    const std::string prefix = "ver=1&acct=acct+1&inst=id%2f7&app=Game&kind=event&cat=c&act=a";
    struct Case {
        ScriptRef<ScriptString> label;
        int32_t value;
        std::string tail;
    };
    const Case cases[] = {
        {Text("l"), 0, "&lbl=l&val=0"}, {Text("l"), -1, "&lbl=l"}, {nullptr, 5, "&val=5"}, {Text(""), -1, "&lbl="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PostedBody([&] { return client->ReportEvent(Text("c"), Text("a"), c.label, c.value); }), prefix + c.tail)
            << c.tail;
    }
}

TEST_F(ReportingClientTest, ViewsCarryTheDefaultTagAndNumberedParametersOnlyIndexOneToTwoHundred) {
    EXPECT_EQ(PostedBody([&] { return client->ReportView(Text("Level 1")); }),
              "ver=1&acct=acct+1&inst=id%2f7&app=Game&kind=view&tag=main&view=Level+1");
    EXPECT_EQ(PostedBody([&] {
                  client->BeginHit(0);
                  client->WriteNumberedText(0, Text("zero"));
                  client->WriteNumberedText(1, Text("one"));
                  client->WriteNumberedNumber(200, -9000000000LL);
                  client->WriteNumberedNumber(201, 1);
                  client->WriteEventValue(3);  // guarded by the event kind
                  return client->Send();
              }),
              "ver=1&acct=acct+1&inst=id%2f7&app=Game&kind=text&n1=one&m200=-9000000000");
}

TEST_F(ReportingClientTest, OptOutOfflineAndAMissingAddressPostNothing) {
    client->OptOut = true;
    EXPECT_FALSE(client->ReportEvent(Text("c"), Text("a"), nullptr, -1));
    EXPECT_TRUE(client->BeginHit(1));
    EXPECT_FALSE(client->Send());
    client->OptOut = false;
    EXPECT_FALSE(client->Send());  // the opted-out send ended the hit

    SetDeviceReachability(0, true);
    EXPECT_FALSE(client->BeginHit(2));
    EXPECT_FALSE(client->ReportView(Text("v")));
    SetDeviceReachability(kReachabilityReachable, true);

    ReportingClient::s_PreferredEndpoint = nullptr;
    EXPECT_FALSE(client->ReportView(Text("v")));
    EXPECT_FALSE(OrvexTest::RaisedMessage([&] { client->BeginHit(9); }).empty());
    EXPECT_TRUE(server.Requests().empty());
}

}}  // namespace ::ORVEX_FILE_ID
