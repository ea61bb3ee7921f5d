// The reporting client against a local listener: one form post per hit with the identity prefix,
// the writers' omission rules, opt-out and the missing address posting nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Managed/Plugins/ReportingClient.h"
#include "Platform/Device/DeviceReachability.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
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

// The default tag is escaped once, when the client starts: a view hit by hand and a sent view
// carry the same tag text.
TEST_F(ReportingClientTest, EveryViewCarriesTheDefaultTagEscapedOnce) {
    client->Init(Text("acct 1"), Text("id/7"), Text("Game"), Text("main menu"), true);
    const std::string head = "ver=1&acct=acct+1&inst=id%2f7&app=Game&kind=view&tag=main+menu&view=";
    EXPECT_EQ(PostedBody([&] {
                  client->BeginHit(1);
                  client->WriteViewTag(nullptr);
                  client->WriteViewName(Text("Start"));
                  return client->Send();
              }),
              head + "Start");
    EXPECT_EQ(PostedBody([&] { return client->ReportView(Text("Map")); }), head + "Map");
}

TEST_F(ReportingClientTest, EachSenderWritesItsKindsParametersAndLeavesOutEmptyOnes) {
    const std::string prefix = "ver=1&acct=acct+1&inst=id%2f7&app=Game&kind=";
    struct Case {
        std::function<bool()> send;
        std::string tail;
    };
    const Case cases[] = {
        {[&] { return client->ReportTextHit(Text("a b"), Text("c/d"), Text("e")); }, "text&xa=a+b&xb=c%2fd&xc=e"},
        {[&] { return client->ReportAmountHit(Text("sku"), Text(""), 1.5, 0, 2, Text("EUR")); }, "amount&id=sku&a1=1.50&a3=2.00&code=EUR"},
        {[&] { return client->ReportAmountHit(Text("sku"), Text("gift"), 0, 0, 0, nullptr); }, "amount&id=sku&at=gift"},
        {[&] { return client->ReportLineHit(Text("sku"), Text("Gem"), 0, 3, Text("x"), Text(""), Text("")); }, "line&id=sku&ln=Gem&lc=3&l1=x"},
        {[&] { return client->ReportLineHit(Text("sku"), Text("Gem"), 0.25, 0, nullptr, Text("y"), Text("c")); }, "line&id=sku&ln=Gem&la=0.25&l2=y&code=c"},
        {[&] { return client->ReportFlagHit(Text(""), true); }, "flag&ff=yes"},
        {[&] { return client->ReportFlagHit(Text("t"), false); }, "flag&ft=t&ff=no"},
        {[&] { return client->ReportMeasureHit(Text("load"), Text(""), 0, Text("ms")); }, "measure&m1=load&mc=0&m3=ms"},
        {[&] { return client->ReportMeasureHit(nullptr, Text("b"), -1, nullptr); }, "measure&m2=b"},
        {[&] { return client->ReportMeasureDetailHit(1, -1, 0, -5, 9); }, "measure&d1=1&d3=0&d5=9"},
        // The kind-guarded writers act only on their kind; the unguarded ones always, counts only from 0.
        {[&] {
             client->BeginHit(6);
             client->WriteCode(Text("c"));
             client->WriteItemId(Text("i"));
             client->WriteAmount(1, 5);
             client->WriteMeasureDetail(1, 1);
             client->WriteFlagHitFlag(true);
             client->WriteCountA(-1);
             client->WriteCountA(0);
             client->WriteTriple(-1, 0, 1);
             client->WriteFlagB(false);
             client->WriteFixedFlagA();
             return client->Send();
         },
         "flag&ff=yes&ca=0&t1=-1&t2=0&t3=1&fb=0&fa=1"},
    };
    for (const Case& c : cases) EXPECT_EQ(PostedBody(c.send), prefix + c.tail) << c.tail;

    // The choice-escaped texts take the URL escape when told to, whatever the escaper.
    client->SetEscaper(false);
    EXPECT_EQ(PostedBody([&] { return client->ReportTextHit(Text("a b"), Text("c/d"), Text("e f")); }), prefix + "text&xa=a b&xb=c%2fd&xc=e f");
    EXPECT_EQ(PostedBody([&] {
                  client->BeginHit(0);
                  client->WriteTextA(Text("x y"), true);
                  client->WriteTextE(Text("x y"), false);
                  client->WriteTextM(Text("x y"));
                  return client->Send();
              }),
              prefix + "text&ta=x y&te=x+y&tm=x y");
    client->SetEscaper(true);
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

// A hit that outgrows the 8,192-character builder is dropped with a warning, from the senders and
// from the writer protocol alike, and leaves the client ready for the next hit.
TEST_F(ReportingClientTest, AHitPastTheBuilderMaximumIsDroppedWithAWarningAndTheNextHitIsWhole) {
    OrvexTest::LogCapture log;
    const auto longLabel = Text(std::string(9000, 'x'));
    std::string raised = OrvexTest::RaisedMessage([&] { EXPECT_FALSE(client->ReportEvent(Text("c"), Text("a"), longLabel, 1)); });
    EXPECT_EQ(raised, "");
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("dropped"), std::string::npos);

    // Right at the edge: the cache number is what pushes this one over.
    const std::string head = "ver=1&acct=acct+1&inst=id%2f7&app=Game&kind=action&a=";
    EXPECT_TRUE(client->BeginHit(5));
    client->WriteActionTexts(Text(std::string(8192 - head.size() - 3, 'y')), Text(""));
    EXPECT_FALSE(client->Send());
    EXPECT_EQ(log.Get().size(), 2u);
    EXPECT_FALSE(client->Send());  // the dropped hit ended

    EXPECT_EQ(PostedBody([&] { return client->ReportEvent(Text("c"), Text("a"), Text("l"), 2); }),
              "ver=1&acct=acct+1&inst=id%2f7&app=Game&kind=event&cat=c&act=a&lbl=l&val=2");
    EXPECT_EQ(server.Requests().size(), 1u);
}

}}  // namespace ::ORVEX_FILE_ID
