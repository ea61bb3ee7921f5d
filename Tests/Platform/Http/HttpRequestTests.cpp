#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "Platform/Http/HttpRequest.h"
#include "Platform/Http/HttpSettings.h"
#include "Tests/Support/TestHttpServer.h"

namespace {

using OrvexTest::PollHttpUntil;
using OrvexTest::TestHttpAnswer;
using OrvexTest::TestHttpRequest;
using OrvexTest::TestHttpServer;

// Writes every event as one letter: R response, D data, U upload progress, C challenge,
// F failure, E end.
class RecordingListener final : public HttpRequestListener {
public:
    void OnHttpResponse(const HttpResponse& response) override {
        events += 'R';
        this->response = response;
    }
    void OnHttpData(const uint8_t* bytes, size_t length) override {
        events += 'D';
        body.append(reinterpret_cast<const char*>(bytes), length);
    }
    void OnHttpUploadProgress(uint64_t sent, uint64_t total) override {
        events += 'U';
        uploaded = sent;
        uploadTotal = total;
    }
    bool OnHttpChallenge(int challenge, std::string& user, std::string& password) override {
        events += 'C';
        if (challenge > 0 || answerUser.empty()) return false;
        user = answerUser;
        password = answerPassword;
        return true;
    }
    void OnHttpFailure(const std::string& error) override {
        events += 'F';
        this->error = error;
    }
    void OnHttpFinished() override { events += 'E'; }

    bool Ended() const { return !events.empty() && (events.back() == 'F' || events.back() == 'E'); }

    std::string events;
    HttpResponse response;
    std::string body;
    std::string error;
    uint64_t uploaded = 0;
    uint64_t uploadTotal = 0;
    std::string answerUser;
    std::string answerPassword;
};

class HttpRequestTest : public ::testing::Test {
protected:
    void TearDown() override { SetHttpSettings(HttpSettings{}); }

    std::unique_ptr<HttpRequest> Get(const std::string& url, RecordingListener& listener, HttpHeaders headers = {}) {
        HttpRequestDesc desc;
        desc.url = url;
        desc.headers = std::move(headers);
        return HttpRequest::Start(desc, listener);
    }
};

TEST_F(HttpRequestTest, EventsComeInOrderAndOnlyFromThePoll) {
    TestHttpServer server([](const TestHttpRequest&) { return TestHttpServer::Answer(200, "hello", "X-Test: 1\r\n"); });
    RecordingListener listener;
    auto request = Get(server.Url("/file"), listener);
    EXPECT_EQ(listener.events, "");
    ASSERT_TRUE(PollHttpUntil([&] { return listener.Ended(); }));
    EXPECT_EQ(listener.events, "RDE");
    EXPECT_EQ(listener.body, "hello");
    EXPECT_EQ(listener.response.status, 200);
    EXPECT_EQ(listener.response.expectedLength, 5u);
    EXPECT_NE(listener.response.headerText.find("X-Test: 1\n"), std::string::npos);
    EXPECT_FALSE(request->IsRunning());
}

TEST_F(HttpRequestTest, PostSendsItsBodyAndReportsUploadProgressBeforeTheEnd) {
    TestHttpServer server([](const TestHttpRequest& request) { return TestHttpServer::Answer(200, request.body); });
    RecordingListener listener;
    HttpRequestDesc desc;
    desc.method = "POST";
    desc.url = server.Url("/post");
    desc.body = {'a', 'b', 'c'};
    auto request = HttpRequest::Start(desc, listener);
    ASSERT_TRUE(PollHttpUntil([&] { return listener.Ended(); }));
    EXPECT_EQ(listener.body, "abc");
    EXPECT_EQ(listener.events.back(), 'E');
    EXPECT_EQ(listener.uploaded, 3u);
    EXPECT_EQ(listener.uploadTotal, 3u);
    const auto received = server.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].headers.count("content-type"), 0u);
    EXPECT_EQ(received[0].headers.count("expect"), 0u);
}

TEST_F(HttpRequestTest, AnErrorStatusIsAResponseWithItsHeaders) {
    TestHttpServer server([](const TestHttpRequest&) { return TestHttpServer::Answer(404, "gone", "X-Why: none\r\n"); });
    RecordingListener listener;
    auto request = Get(server.Url("/missing"), listener);
    ASSERT_TRUE(PollHttpUntil([&] { return listener.Ended(); }));
    EXPECT_EQ(listener.events.substr(0, 1), "R");
    EXPECT_EQ(listener.response.status, 404);
    EXPECT_NE(listener.response.headerText.find("X-Why: none"), std::string::npos);
}

TEST_F(HttpRequestTest, RequestsThatCannotGoOutFail) {
    TestHttpServer server([](const TestHttpRequest&) { return TestHttpServer::Answer(200, ""); });
    struct Case {
        std::string url;
        HttpHeaders headers;
    };
    std::vector<Case> cases = {
        {"file:///etc/passwd", {}},
        {"ftp://127.0.0.1/x", {}},
        {"gopher://127.0.0.1/x", {}},
        {server.Url("/x"), {{"A", "1\r\nInjected: yes"}}},
        {server.Url("/x"), {{"Bad\nName", "1"}}},
        {server.Url("/x"), {{"A", std::string("1\0" "2", 3)}}},
    };
    for (const Case& c : cases) {
        RecordingListener listener;
        auto request = Get(c.url, listener, c.headers);
        ASSERT_TRUE(PollHttpUntil([&] { return listener.Ended(); })) << c.url;
        EXPECT_EQ(listener.events, "F") << c.url;
        EXPECT_FALSE(listener.error.empty());
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpRequestTest, AnUnreadableUrlIsNamedAndAnotherSchemeIsRefusedByName) {
    const struct { const char* url; const char* error; } cases[] = {
        {"http://127.0.0.1/a b", "The URL is malformed: http://127.0.0.1/a b"},
        {"no url at all", "The URL is malformed: no url at all"},
        {"http://user:secret@127.0.0.1/a b", "The URL is malformed: http://***@127.0.0.1/a b"},
        {"http://127.0.0.1/a b?to=a@b", "The URL is malformed: http://127.0.0.1/a b?to=a@b"},
        {"ftp://127.0.0.1/x", "Only http and https URLs can be requested: ftp"},
        {"file:///etc/passwd", "Only http and https URLs can be requested: file"},
    };
    for (const auto& c : cases) {
        RecordingListener listener;
        auto request = Get(c.url, listener);
        ASSERT_TRUE(PollHttpUntil([&] { return listener.Ended(); })) << c.url;
        EXPECT_EQ(listener.error, c.error);
    }
}

// A reply lost on a pooled connection makes curl send the request again on a new one. A POST
// (a purchase, a score) must reach the server at most once: it fails with the text of a lost
// connection instead, whether it went out alone, after a request whose connection stays open, or
// after one whose connection the server closed after answering.
TEST_F(HttpRequestTest, APostWhoseReplyIsLostReachesTheServerOnceAndFails) {
    const TestHttpAnswer keptOpen{{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"}, 0, false, true};
    const TestHttpAnswer closedAfter{{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"}, 0, false, false};
    const struct { const char* name; const TestHttpAnswer* earlier; } cases[] = {
        {"alone", nullptr}, {"after a kept connection", &keptOpen}, {"after a closed connection", &closedAfter}};
    std::string lostText;
    {
        // What a request sees when the server reads it and closes without a reply.
        TestHttpServer silent([](const TestHttpRequest&) { return TestHttpAnswer{}; });
        RecordingListener listener;
        auto request = Get(silent.Url("/lost"), listener);
        ASSERT_TRUE(PollHttpUntil([&] { return listener.Ended(); }));
        lostText = listener.error;
        ASSERT_FALSE(lostText.empty());
    }
    for (const auto& c : cases) {
        TestHttpServer server([&](const TestHttpRequest& request) {
            return request.method == "GET" ? *c.earlier : TestHttpAnswer{};
        });
        if (c.earlier != nullptr) {
            RecordingListener first;
            auto request = Get(server.Url("/first"), first);
            ASSERT_TRUE(PollHttpUntil([&] { return first.Ended(); })) << c.name;
            EXPECT_EQ(first.body, "ok") << c.name;
        }
        RecordingListener listener;
        HttpRequestDesc desc;
        desc.method = "POST";
        desc.url = server.Url("/purchase");
        desc.body = {'1'};
        auto request = HttpRequest::Start(desc, listener);
        ASSERT_TRUE(PollHttpUntil([&] { return listener.Ended(); })) << c.name;
        EXPECT_EQ(listener.events.find('R'), std::string::npos) << c.name;
        EXPECT_EQ(listener.events.back(), 'F') << c.name;
        EXPECT_EQ(listener.error, lostText) << c.name;
        size_t posts = 0;
        for (const TestHttpRequest& received : server.Requests()) posts += received.method == "POST";
        EXPECT_EQ(posts, 1u) << c.name;
    }
}

// A GET may go again: on a pooled connection whose reply is lost, it is answered on a new one.
TEST_F(HttpRequestTest, AGetWhoseReplyIsLostOnAPooledConnectionIsSentAgain) {
    int served = 0;
    TestHttpServer server([&](const TestHttpRequest&) {
        ++served;
        if (served == 2) return TestHttpAnswer{};
        return TestHttpAnswer{{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"}, 0, false, true};
    });
    for (int i = 0; i < 2; ++i) {
        RecordingListener listener;
        auto request = Get(server.Url("/again"), listener);
        ASSERT_TRUE(PollHttpUntil([&] { return listener.Ended(); }));
        EXPECT_EQ(listener.events, "RDE");
        EXPECT_EQ(listener.body, "ok");
    }
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(HttpRequestTest, ARefusedConnectionFails) {
    int port = 0;
    {
        TestHttpServer gone([](const TestHttpRequest&) { return TestHttpAnswer{}; });
        port = gone.Port();
    }
    RecordingListener listener;
    auto request = Get("http://127.0.0.1:" + std::to_string(port) + "/", listener);
    ASSERT_TRUE(PollHttpUntil([&] { return listener.Ended(); }));
    EXPECT_EQ(listener.events, "F");
}

// Redirects are followed to http pages only, and a redirect that never ends fails the request.
TEST_F(HttpRequestTest, RedirectsReachTheirPageButALoopOrAnotherSchemeFails) {
    int hops = 0;
    TestHttpServer server([&](const TestHttpRequest& request) {
        if (request.target == "/page") return TestHttpServer::Answer(200, "arrived");
        if (request.target == "/moved") return TestHttpServer::Answer(302, "", "Location: /page\r\n");
        if (request.target == "/file") return TestHttpServer::Answer(302, "", "Location: file:///etc/hostname\r\n");
        ++hops;
        return TestHttpServer::Answer(301, "", "Location: /loop\r\n");
    });
    RecordingListener moved;
    auto followed = Get(server.Url("/moved"), moved);
    ASSERT_TRUE(PollHttpUntil([&] { return moved.Ended(); }));
    EXPECT_EQ(moved.events, "RDE");
    EXPECT_EQ(moved.response.status, 200);
    EXPECT_EQ(moved.body, "arrived");
    for (const char* path : {"/loop", "/file"}) {
        RecordingListener listener;
        auto request = Get(server.Url(path), listener);
        ASSERT_TRUE(PollHttpUntil([&] { return listener.Ended(); })) << path;
        EXPECT_EQ(listener.events, "F") << path;
        EXPECT_TRUE(listener.body.empty()) << path;
    }
    EXPECT_LE(hops, 21);
}

// Only the redirect statuses are followed: another 3xx with a Location is the answer itself,
// and the page it names is never asked for.
TEST_F(HttpRequestTest, AnotherThreeHundredStatusWithALocationIsTheResponse) {
    int pageHits = 0;
    TestHttpServer server([&](const TestHttpRequest& request) {
        if (request.target == "/page") {
            ++pageHits;
            return TestHttpServer::Answer(200, "arrived");
        }
        return TestHttpServer::Answer(std::atoi(request.target.c_str() + 1), "", "Location: /page\r\n");
    });
    for (int status : {300, 304, 305, 306, 399}) {
        RecordingListener listener;
        auto request = Get(server.Url("/" + std::to_string(status)), listener);
        ASSERT_TRUE(PollHttpUntil([&] { return listener.Ended(); })) << status;
        EXPECT_EQ(listener.events, "RE") << status;
        EXPECT_EQ(listener.response.status, status);
        EXPECT_NE(listener.response.headerText.find("Location: /page\n"), std::string::npos) << status;
        EXPECT_TRUE(listener.body.empty()) << status;
    }
    EXPECT_EQ(pageHits, 0);
    // A followed redirect still ends at the page's own answer.
    RecordingListener followed;
    auto request = Get(server.Url("/307"), followed);
    ASSERT_TRUE(PollHttpUntil([&] { return followed.Ended(); }));
    EXPECT_EQ(followed.events, "RDE");
    EXPECT_EQ(followed.response.status, 200);
    EXPECT_EQ(pageHits, 1);
}

TEST_F(HttpRequestTest, ABodyAboveTheMaximumFails) {
    HttpSettings settings;
    settings.maximumBodyBytes = 4;
    SetHttpSettings(settings);
    // Announced too large, and too large without an announcement.
    TestHttpServer announced([](const TestHttpRequest&) { return TestHttpServer::Answer(200, "12345"); });
    TestHttpServer unannounced([](const TestHttpRequest&) {
        return TestHttpAnswer{{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n123", "45"}, 20};
    });
    for (TestHttpServer* server : {&announced, &unannounced}) {
        RecordingListener listener;
        auto request = Get(server->Url("/big"), listener);
        ASSERT_TRUE(PollHttpUntil([&] { return listener.Ended(); }));
        EXPECT_EQ(listener.events.back(), 'F');
        EXPECT_NE(listener.error.find("maximum of 4 bytes"), std::string::npos);
        EXPECT_LE(listener.body.size(), 4u);
    }
}

// A body the server ends before the length it announced, or a chunked body ended before its last
// chunk, is a failure, never a finished download.
TEST_F(HttpRequestTest, ABodyCutShortOfItsAnnouncementFails) {
    const char* answers[] = {
        "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nA\r\nhel",
    };
    for (const char* answer : answers) {
        TestHttpServer server([&](const TestHttpRequest&) { return TestHttpAnswer{{answer}}; });
        RecordingListener listener;
        auto request = Get(server.Url("/cut"), listener);
        ASSERT_TRUE(PollHttpUntil([&] { return listener.Ended(); })) << answer;
        EXPECT_EQ(listener.events.front(), 'R') << answer;
        EXPECT_EQ(listener.events.back(), 'F') << answer;
        EXPECT_FALSE(listener.error.empty()) << answer;
    }
}

// A chunked body is as long as its chunks: a Content-Length beside it, in either order, is no
// length to measure progress by (a hundred bytes against five read as twenty times done).
TEST_F(HttpRequestTest, AChunkedBodyHasNoKnownLengthEvenBesideAContentLength) {
    const std::string chunk(100, 'z');
    const char* headers[] = {
        "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n",
        "Transfer-Encoding: Chunked\r\nContent-Length: 5\r\n",
    };
    for (const char* header : headers) {
        const std::string answer = std::string("HTTP/1.1 200 OK\r\n") + header + "\r\n64\r\n" + chunk + "\r\n0\r\n\r\n";
        TestHttpServer server([&](const TestHttpRequest&) { return TestHttpAnswer{{answer}}; });
        RecordingListener listener;
        auto request = Get(server.Url("/chunked"), listener);
        ASSERT_TRUE(PollHttpUntil([&] { return listener.Ended(); })) << header;
        EXPECT_EQ(listener.events.back(), 'E') << header;
        EXPECT_EQ(listener.body, chunk) << header;
        EXPECT_EQ(listener.response.expectedLength, 0u) << header;
    }
}

TEST_F(HttpRequestTest, AStalledResponseTimesOut) {
    HttpSettings settings;
    settings.stallTimeoutSeconds = 1;
    SetHttpSettings(settings);
    TestHttpServer server([](const TestHttpRequest&) {
        return TestHttpAnswer{{"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n12", "3"}, 4000};
    });
    RecordingListener listener;
    auto request = Get(server.Url("/slow"), listener);
    ASSERT_TRUE(PollHttpUntil([&] { return listener.Ended(); }));
    EXPECT_EQ(listener.events, "RDF");
}

TEST_F(HttpRequestTest, CancelStopsAtOnce) {
    TestHttpServer server([](const TestHttpRequest&) {
        return TestHttpAnswer{{"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n12", "34"}, 0, true};
    });
    RecordingListener listener;
    auto request = Get(server.Url("/slow"), listener);
    ASSERT_TRUE(PollHttpUntil([&] { return listener.events.find('D') != std::string::npos; }));
    request->Cancel();
    server.ReleasePiece();  // the rest comes after the cancel
    EXPECT_FALSE(request->IsRunning());
    for (int i = 0; i < 60; ++i) {
        PollHttpRequests();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(listener.events, "RD");  // cancelled halfway through the body, and nothing after
}

// A listener that stops its request from inside an event, by cancelling it or letting it go:
// no event follows, and other requests run on.
TEST_F(HttpRequestTest, ARequestStoppedFromInsideItsOwnEventHearsNothingMore) {
    struct StoppingListener final : HttpRequestListener {
        void OnHttpResponse(const HttpResponse&) override { events += 'R'; }
        void OnHttpData(const uint8_t*, size_t) override { Stop('D'); }
        void OnHttpUploadProgress(uint64_t, uint64_t) override { Stop('U'); }
        bool OnHttpChallenge(int, std::string&, std::string&) override { return false; }
        void OnHttpFailure(const std::string&) override { events += 'F'; }
        void OnHttpFinished() override { events += 'E'; }
        void Stop(char event) {
            events += event;
            if (event != stopAt || !request) return;
            if (destroy) request.reset();
            else request->Cancel();
        }
        char stopAt = 'D';
        bool destroy = false;
        std::unique_ptr<HttpRequest> request;
        std::string events;
    };
    TestHttpServer server([](const TestHttpRequest&) { return TestHttpServer::Answer(200, "hello"); });
    for (const char stopAt : {'D', 'U'}) {
        for (const bool destroy : {false, true}) {
            StoppingListener stopping;
            stopping.stopAt = stopAt;
            stopping.destroy = destroy;
            HttpRequestDesc desc;
            desc.method = stopAt == 'U' ? "POST" : "GET";
            desc.url = server.Url("/stop");
            desc.body = {'a', 'b', 'c'};
            stopping.request = HttpRequest::Start(desc, stopping);
            RecordingListener other;
            auto otherRequest = Get(server.Url("/other"), other);
            ASSERT_TRUE(PollHttpUntil([&] { return other.Ended(); })) << stopAt << destroy;
            for (int i = 0; i < 20; ++i) PollHttpRequests();
            const std::string expected = stopAt == 'U' ? "U" : "RD";
            EXPECT_EQ(stopping.events, expected) << stopAt << destroy;
            EXPECT_EQ(other.events, "RDE") << stopAt << destroy;
            EXPECT_EQ(stopping.request == nullptr, destroy) << stopAt << destroy;
        }
    }
}

TEST_F(HttpRequestTest, AChallengeIsAnsweredOnceWithTheGivenCredentials) {
    TestHttpServer server([](const TestHttpRequest& request) {
        // "user:pass"
        if (request.headers.count("authorization") && request.headers.at("authorization") == "Basic dXNlcjpwYXNz")
            return TestHttpServer::Answer(200, "secret");
        return TestHttpServer::Answer(401, "", "WWW-Authenticate: Basic realm=\"test\"\r\n");
    });
    RecordingListener good;
    good.answerUser = "user";
    good.answerPassword = "pass";
    auto first = Get(server.Url("/private"), good);
    ASSERT_TRUE(PollHttpUntil([&] { return good.Ended(); }));
    EXPECT_EQ(good.events, "CRDE");
    EXPECT_EQ(good.body, "secret");

    RecordingListener wrong;
    wrong.answerUser = "user";
    wrong.answerPassword = "wrong";
    auto second = Get(server.Url("/private"), wrong);
    ASSERT_TRUE(PollHttpUntil([&] { return wrong.Ended(); }));
    EXPECT_EQ(wrong.events, "CCF");
    EXPECT_EQ(server.Requests().size(), 4u);
}

TEST_F(HttpRequestTest, ADigestChallengeIsAnsweredOnceWithDigest) {
    const auto authorizations = [](const std::vector<TestHttpRequest>& requests) {
        std::vector<std::string> found;
        for (const TestHttpRequest& request : requests)
            if (request.headers.count("authorization")) found.push_back(request.headers.at("authorization"));
        return found;
    };
    const auto challenge = [](const TestHttpRequest&) {
        return TestHttpServer::Answer(401, "", "WWW-Authenticate: Digest realm=\"test\", nonce=\"n0nce\", qop=\"auth\"\r\n");
    };
    TestHttpServer server([&](const TestHttpRequest& request) {
        const auto found = request.headers.find("authorization");
        if (found != request.headers.end() && found->second.find("username=\"user\"") != std::string::npos)
            return TestHttpServer::Answer(200, "secret");
        return challenge(request);
    });
    RecordingListener good;
    good.answerUser = "user";
    good.answerPassword = "pass";
    auto first = Get(server.Url("/private"), good);
    ASSERT_TRUE(PollHttpUntil([&] { return good.Ended(); }));
    EXPECT_EQ(good.events, "CRDE");
    EXPECT_EQ(good.body, "secret");
    const std::vector<std::string> answers = authorizations(server.Requests());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].compare(0, 7, "Digest "), 0) << answers[0];
    EXPECT_NE(answers[0].find("nonce=\"n0nce\""), std::string::npos) << answers[0];
    EXPECT_NE(answers[0].find("uri=\"/private\""), std::string::npos) << answers[0];
    EXPECT_EQ(answers[0].find("pass"), std::string::npos) << answers[0];

    // A server that refuses the answer gets no second one.
    TestHttpServer refusing(challenge);
    RecordingListener refused;
    refused.answerUser = "user";
    refused.answerPassword = "pass";
    auto second = Get(refusing.Url("/private"), refused);
    ASSERT_TRUE(PollHttpUntil([&] { return refused.Ended(); }));
    EXPECT_EQ(refused.events, "CCF");
    EXPECT_EQ(authorizations(refusing.Requests()).size(), 1u);
}

TEST_F(HttpRequestTest, CredentialsComeOutOfTheUrlThatKeepsItsOtherParts) {
    struct Case {
        const char* url;
        const char* expected;
        const char* user;
        const char* password;
    };
    const Case cases[] = {
        {"http://me:secret@example.com:8080/a/b%20c?q=1&r=%41#frag", "http://example.com:8080/a/b%20c?q=1&r=%41#frag",
         "me", "secret"},
        {"https://me%40home:p%3Ass@[::1]:443/x", "https://[::1]:443/x", "me@home", "p:ss"},
        {"HTTP://example.com/plain", "HTTP://example.com/plain", "", ""},
    };
    for (const Case& c : cases) {
        HttpRequest::UrlParts parts;
        ASSERT_TRUE(HttpRequest::SplitCredentials(c.url, parts)) << c.url;
        EXPECT_EQ(parts.url, c.expected);
        EXPECT_EQ(parts.user, c.user);
        EXPECT_EQ(parts.password, c.password);
    }
    HttpRequest::UrlParts parts;
    EXPECT_FALSE(HttpRequest::SplitCredentials("file:///etc/passwd", parts));
}

}  // namespace
