#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "Classes/OrvexWWWClassRegistry.h"
#include "Classes/OrvexWWWConnectionDelegate.h"
#include "Platform/Http/HttpRequest.h"
#include "Platform/Http/HttpSettings.h"
#include "Runtime/Core/Platform/WWW.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/TestHttpServer.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::PollHttpUntil;
using OrvexTest::TestHttpAnswer;
using OrvexTest::TestHttpRequest;
using OrvexTest::TestHttpServer;

struct DownloadDeleter {
    void operator()(WWW* download) const { download->Release(); }
};
using Download = std::unique_ptr<WWW, DownloadDeleter>;

Download Start(const std::string& url, const std::string& body = {}, const WWW::RequestHeaders& headers = {}) {
    return Download(WWW::Create(url.c_str(), body.empty() ? nullptr : body.data(), static_cast<int>(body.size()),
                                headers, false, 0, 0));
}

bool WaitDone(const Download& download) { return PollHttpUntil([&] { return download->IsDone(); }); }

std::string Bytes(const Download& download) {
    return download->GetData() != nullptr
               ? std::string(reinterpret_cast<const char*>(download->GetData()), download->GetSize())
               : std::string();
}

class DownloadTest : public testing::Test {
protected:
    void TearDown() override {
        SetHttpSettings(HttpSettings{});
        SetOrvexWWWClassSettings(OrvexWWWClassSettings{});
    }
};

// Adds one header to what the default provider makes.
class HeaderAddingProvider final : public OrvexWWWRequestProvider {
public:
    HttpRequestDesc AllocRequestForHTTPMethod(const char* method, const std::string& url,
                                              const WWW::RequestHeaders& headers) const override {
        HttpRequestDesc desc = OrvexWWWRequestDefaultProvider().AllocRequestForHTTPMethod(method, url, headers);
        desc.headers.emplace_back("X-Provided", "yes");
        return desc;
    }
};

TEST_F(DownloadTest, TheEngineVersionHeaderGoesOnWebUrlsReplacingTheCallers) {
    TestHttpServer server([](const TestHttpRequest&) { return TestHttpServer::Answer(200, "ok"); });
    Download download = Start(server.Url("/v"), {}, {{"X-Orvex-Version", "mine"}, {"A", "1"}});
    ASSERT_TRUE(WaitDone(download));
    EXPECT_EQ(Bytes(download), "ok");
    EXPECT_EQ(download->GetError(), nullptr);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].headers.at("x-orvex-version"), "4.5.5p3");
    EXPECT_EQ(requests[0].headers.at("a"), "1");

    for (const char* url : {"https://example.invalid/x", "http://example.invalid/x"}) {
        WWW::RequestHeaders headers{{"X-Orvex-Version", "mine"}};
        WWW::AddEngineHeaders(url, headers);
        EXPECT_EQ(headers.at("X-Orvex-Version"), "4.5.5p3") << url;
    }
    for (const char* url : {"file:///x", "htt", "ftp://x"}) {
        WWW::RequestHeaders headers;
        WWW::AddEngineHeaders(url, headers);
        EXPECT_TRUE(headers.empty()) << url;
    }
}

// Field names carry no letter case: a name given twice in two cases is one field of the request,
// and the engine's version is never replaced by a caller's under another case.
TEST_F(DownloadTest, AHeaderNamedTwiceInTwoCasesGoesOutOnce) {
    const WWW::RequestHeaders given{{"Content-Type", "text/plain"}, {"CONTENT-TYPE", "text/csv"}, {"content-type", "a/b"},
                                    {"X-Empty", ""}, {"x-empty", "filled"}, {"B", "2"}};
    const HttpRequestDesc desc = OrvexWWWRequestDefaultProvider().AllocRequestForHTTPMethod("GET", "http://x/", given);
    const HttpHeaders expected{{"B", "2"}, {"CONTENT-TYPE", "a/b"}, {"X-Empty", "filled"}};
    EXPECT_EQ(desc.headers, expected);

    TestHttpServer server([](const TestHttpRequest&) { return TestHttpServer::Answer(200, "ok"); });
    Download download = Start(server.Url("/v"), {}, {{"x-orvex-version", "mine"}, {"X-ORVEX-VERSION", "also"}});
    ASSERT_TRUE(WaitDone(download));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].headers.at("x-orvex-version"), "4.5.5p3");
}

TEST_F(DownloadTest, APostOfNoBytesIsAGetAndABodyIsPosted) {
    TestHttpServer server([](const TestHttpRequest& request) { return TestHttpServer::Answer(200, request.body); });
    Download get = Start(server.Url("/empty"), "");
    ASSERT_TRUE(WaitDone(get));
    Download post = Start(server.Url("/body"), "a=1");
    ASSERT_TRUE(WaitDone(post));
    EXPECT_EQ(Bytes(post), "a=1");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].headers.at("content-length"), "3");
}

TEST_F(DownloadTest, AnErrorStatusIsDoneWithTheStatusAndItsText) {
    TestHttpServer server([](const TestHttpRequest&) { return TestHttpServer::Answer(404, "missing", "X-Why: gone\r\n"); });
    Download download = Start(server.Url("/missing"));
    ASSERT_TRUE(WaitDone(download));
    ASSERT_NE(download->GetError(), nullptr);
    EXPECT_EQ(std::string(download->GetError()), "404: not found");
    EXPECT_NE(download->GetResponseHeaders().find("X-Why: gone"), std::string::npos);
    EXPECT_EQ(download->GetProgress(), 1.0f);
    EXPECT_EQ(download->GetETA(), 0.0);
}

TEST_F(DownloadTest, ARefusedConnectionAndAnotherSchemeFail) {
    int port = 0;
    {
        TestHttpServer gone([](const TestHttpRequest&) { return TestHttpAnswer{}; });
        port = gone.Port();
    }
    for (const std::string& url : {"http://127.0.0.1:" + std::to_string(port) + "/", std::string("file:///etc/hostname")}) {
        Download download = Start(url);
        ASSERT_TRUE(WaitDone(download)) << url;
        EXPECT_NE(download->GetError(), nullptr) << url;
        EXPECT_EQ(download->GetSize(), 0u);
    }
}

TEST_F(DownloadTest, WithoutALengthProgressIsZeroUntilDoneAndUploadProgressIsWholeOnceAnswered) {
    TestHttpServer server([](const TestHttpRequest&) {
        return TestHttpAnswer{{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nab", "cd"}, 0, true};
    });
    Download download = Start(server.Url("/stream"));
    EXPECT_EQ(download->GetUploadProgress(), 0.0f);
    ASSERT_TRUE(PollHttpUntil([&] { return download->GetSize() > 0; }));
    EXPECT_FALSE(download->IsDone());
    EXPECT_EQ(download->GetProgress(), 0.0f);
    EXPECT_EQ(download->GetUploadProgress(), 1.0f);
    server.ReleasePiece();
    ASSERT_TRUE(WaitDone(download));
    EXPECT_EQ(download->GetProgress(), 1.0f);
    EXPECT_EQ(Bytes(download), "abcd");
}

// The audio kit reads a download it plays while loading on its own threads, under the download's
// partial-data lock, while the bytes arrive on the main thread. The lock held nothing back: an
// arrival grew the buffer under the reader, which went on reading the memory it had left.
TEST_F(DownloadTest, TheBytesHoldStillWhileAnotherThreadHoldsThePartialDataLock) {
    TestHttpServer server([](const TestHttpRequest&) {
        return TestHttpAnswer{{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nab", std::string(1 << 16, 'c')}, 0, true};
    });
    Download download = Start(server.Url("/stream"));
    ASSERT_TRUE(PollHttpUntil([&] { return download->GetSize() > 0; }));
    std::atomic<bool> locked{false}, grew{false};
    const uint8_t* heldData = nullptr;
    size_t heldSize = 0;
    const uint8_t* dataAtRelease = nullptr;
    size_t sizeAtRelease = 0;
    std::thread reader([&] {
        download->LockPartialData();
        heldData = download->GetPartialData();
        heldSize = download->GetPartialSize();
        locked = true;
        // Long enough for the rest to arrive, unless the lock holds it back.
        for (int i = 0; i < 100 && !grew; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        dataAtRelease = download->GetPartialData();
        sizeAtRelease = download->GetPartialSize();
        download->UnlockPartialData();
    });
    while (!locked) std::this_thread::yield();
    server.ReleasePiece();
    const bool done = PollHttpUntil([&] {
        if (download->GetSize() > heldSize) grew = true;
        return download->IsDone();
    });
    reader.join();
    ASSERT_TRUE(done);
    EXPECT_EQ(heldSize, 2u);
    EXPECT_EQ(sizeAtRelease, heldSize);
    EXPECT_EQ(dataAtRelease, heldData);
    EXPECT_EQ(download->GetSize(), 2u + (1u << 16));
}

TEST_F(DownloadTest, CancelStopsTheDownloadAtOnceWithoutFinishingIt) {
    TestHttpServer server([](const TestHttpRequest&) {
        return TestHttpAnswer{{"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nab", "cd"}, 0, true};
    });
    Download download = Start(server.Url("/slow"));
    ASSERT_TRUE(PollHttpUntil([&] { return download->GetSize() > 0; }));
    EXPECT_EQ(download->GetProgress(), 0.5f);
    download->Cancel();
    server.ReleasePiece();  // the rest comes after the cancel
    for (int i = 0; i < 50; ++i) {
        PollHttpRequests();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(download->IsDone());
    EXPECT_EQ(download->GetSize(), 2u);
}

TEST_F(DownloadTest, UrlCredentialsAnswerTheFirstChallengeOnlyAndOnlyWhereAllowed) {
    TestHttpServer server([](const TestHttpRequest& request) {
        if (request.headers.count("authorization") && request.headers.at("authorization") == "Basic bWU6c2VjcmV0")
            return TestHttpServer::Answer(200, "in");
        return TestHttpServer::Answer(401, "", "WWW-Authenticate: Basic realm=\"r\"\r\n");
    });
    const std::string withCredentials =
        "http://me:secret@127.0.0.1:" + std::to_string(server.Port()) + "/private/file?x=1";
    // Plain http keeps the password at home unless the settings allow it.
    Download refused = Start(withCredentials);
    ASSERT_TRUE(WaitDone(refused));
    EXPECT_NE(refused->GetError(), nullptr);
    EXPECT_EQ(std::string(refused->GetUrl()), server.Url("/private/file?x=1"));

    HttpSettings settings;
    settings.allowCredentialsOverHttp = true;
    SetHttpSettings(settings);
    Download allowed = Start(withCredentials);
    ASSERT_TRUE(WaitDone(allowed));
    EXPECT_EQ(allowed->GetError(), nullptr);
    EXPECT_EQ(Bytes(allowed), "in");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].headers.count("authorization"), 0u);
    EXPECT_EQ(requests[1].target, "/private/file?x=1");

    // A second challenge is not answered.
    Download wrong = Start("http://me:wrong@127.0.0.1:" + std::to_string(server.Port()) + "/private");
    ASSERT_TRUE(WaitDone(wrong));
    EXPECT_NE(wrong->GetError(), nullptr);
    EXPECT_EQ(server.Requests().size(), 5u);
}

TEST_F(DownloadTest, UrlCredentialsAnswerADigestChallengeOnce) {
    TestHttpServer server([](const TestHttpRequest& request) {
        const auto found = request.headers.find("authorization");
        if (found != request.headers.end() && found->second.rfind("Digest username=\"me\"", 0) == 0)
            return TestHttpServer::Answer(200, "in");
        return TestHttpServer::Answer(401, "", "WWW-Authenticate: Digest realm=\"r\", nonce=\"abc\"\r\n");
    });
    HttpSettings settings;
    settings.allowCredentialsOverHttp = true;
    SetHttpSettings(settings);
    Download download = Start("http://me:secret@127.0.0.1:" + std::to_string(server.Port()) + "/private");
    ASSERT_TRUE(WaitDone(download));
    EXPECT_EQ(download->GetError(), nullptr);
    EXPECT_EQ(Bytes(download), "in");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].headers.count("authorization"), 0u);
}

TEST_F(DownloadTest, TheDefaultClassesAreTheBaseDelegateAndTheDefaultProvider) {
    const OrvexWWWClassSettings defaults;
    EXPECT_EQ(defaults.connectionDelegateClassName, "OrvexWWWConnectionDelegate");
    EXPECT_EQ(defaults.requestProviderClassName, "OrvexWWWRequestDefaultProvider");
    std::unique_ptr<OrvexWWWConnectionDelegate> delegate = NewOrvexWWWConnectionDelegate("http://127.0.0.1/", nullptr);
    ASSERT_NE(delegate, nullptr);
    EXPECT_EQ(dynamic_cast<OrvexWWWConnectionSelfSignedCertDelegate*>(delegate.get()), nullptr);
    EXPECT_NE(dynamic_cast<const OrvexWWWRequestDefaultProvider*>(GetOrvexWWWRequestProvider()), nullptr);
}

TEST_F(DownloadTest, TheSelfSignedCertDelegateIsPickedByNameAndTrustsWhatTheStandardValidationTrusts) {
    OrvexWWWClassSettings settings;
    settings.connectionDelegateClassName = "OrvexWWWConnectionSelfSignedCertDelegate";
    SetOrvexWWWClassSettings(settings);
    std::unique_ptr<OrvexWWWConnectionDelegate> delegate = NewOrvexWWWConnectionDelegate("https://127.0.0.1/", nullptr);
    ASSERT_NE(dynamic_cast<OrvexWWWConnectionSelfSignedCertDelegate*>(delegate.get()), nullptr);
    HttpRequestListener& listener = *delegate;
    EXPECT_TRUE(listener.OnHttpServerTrust(true));
    EXPECT_FALSE(listener.OnHttpServerTrust(false));
}

TEST_F(DownloadTest, AnUnknownClassFailsTheAssertionAndStartsNothing) {
    TestHttpServer server([](const TestHttpRequest&) { return TestHttpServer::Answer(200, "ok"); });
    struct Case {
        const char* delegate;
        const char* provider;
        const char* assertion;
    };
    const Case cases[] = {
        {"NoSuchDelegate", "OrvexWWWRequestDefaultProvider", "You MUST subclass OrvexWWWConnectionDelegate"},
        // A known class of the other kind is no delegate.
        {"OrvexWWWRequestDefaultProvider", "OrvexWWWRequestDefaultProvider", "You MUST subclass OrvexWWWConnectionDelegate"},
        {"OrvexWWWConnectionDelegate", "OrvexWWWConnectionDelegate", "You MUST implement OrvexWWWRequestProvider protocol"},
    };
    for (const Case& c : cases) {
        SetOrvexWWWClassSettings(OrvexWWWClassSettings{c.delegate, c.provider});
        OrvexTest::LogCapture log;
        Download get = Start(server.Url("/get"));
        Download post = Start(server.Url("/post"), "body");
        for (const Download* download : {&get, &post}) {
            EXPECT_TRUE((*download)->IsDone()) << c.delegate;
            ASSERT_NE((*download)->GetError(), nullptr) << c.delegate;
            EXPECT_STREQ((*download)->GetError(), c.assertion);
            EXPECT_EQ((*download)->GetData(), nullptr);
            (*download)->Cancel();
        }
        ASSERT_EQ(log.Get().size(), 2u) << c.delegate;
        EXPECT_EQ(log.Get()[0].message, c.assertion);
        EXPECT_EQ(log.Get()[0].mode, kLogModeAssert);
    }
    for (int i = 0; i < 5; ++i) {
        PollHttpRequests();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(DownloadTest, TheConfiguredRequestProviderMakesTheRequest) {
    static const HeaderAddingProvider s_Provider;
    RegisterOrvexWWWRequestProviderClass("HeaderAddingProvider", s_Provider);
    SetOrvexWWWClassSettings(OrvexWWWClassSettings{"OrvexWWWConnectionDelegate", "HeaderAddingProvider"});
    TestHttpServer server([](const TestHttpRequest&) { return TestHttpServer::Answer(200, "ok"); });
    Download get = Start(server.Url("/get"), {}, {{"A", "1"}});
    Download post = Start(server.Url("/post"), "body");
    ASSERT_TRUE(WaitDone(get));
    ASSERT_TRUE(WaitDone(post));
    EXPECT_EQ(get->GetError(), nullptr);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const TestHttpRequest& request : requests) {
        EXPECT_EQ(request.headers.count("x-provided") ? request.headers.at("x-provided") : "", "yes") << request.target;
        EXPECT_EQ(request.headers.count("x-orvex-version") ? request.headers.at("x-orvex-version") : "", "4.5.5p3");
        if (request.method == "POST") EXPECT_EQ(request.body, "body");
        else EXPECT_EQ(request.headers.count("a") ? request.headers.at("a") : "", "1");
    }
}

}}  // namespace ::ORVEX_FILE_ID
