// An HTTP/1.1 server on 127.0.0.1 and a free port, answering on its own thread with a handler
// the test gives. A connection is closed after its answer unless the answer keeps it open.
#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace OrvexTest {

struct TestHttpRequest {
    std::string method;
    std::string target;
    // Names in lower case; a repeated name keeps the last value.
    std::map<std::string, std::string> headers;
    std::string body;
};

// What the server writes back: the raw bytes (status line, headers, body) in pieces, with a pause
// of `pauseMs` before each piece after the first. A `held` answer sends each piece after the first
// only once the test has called ReleasePiece: a test that must see the first piece alone sees it
// however late its thread polls. No pieces close the connection without a reply. A `keepOpen`
// answer leaves the connection open for the client's next request, until another connection
// comes: then the server closes it, as a server closes an idle connection.
struct TestHttpAnswer {
    std::vector<std::string> pieces;
    int pauseMs = 0;
    bool held = false;
    bool keepOpen = false;
};

class TestHttpServer {
public:
    using Handler = std::function<TestHttpAnswer(const TestHttpRequest&)>;

    explicit TestHttpServer(Handler handler);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int Port() const { return m_Port; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(const std::string& path) const;
    std::vector<TestHttpRequest> Requests();
    // Lets a held answer send its next piece.
    void ReleasePiece();

    // A whole answer with a status, extra header lines ("Name: value\r\n" each) and a body with
    // its Content-Length.
    static TestHttpAnswer Answer(int status, const std::string& body, const std::string& headers = {});

private:
    void Run();
    // Reads one request and answers it; true when the connection stays open.
    bool Serve(int connection);
    // Serves further requests on a connection kept open until the client closes it or another
    // connection waits.
    void ServeKeptOpen(int connection);
    // False when the server stops first.
    bool WaitForRelease();

    Handler m_Handler;
    int m_Listener = -1;
    int m_Port = 0;
    std::atomic<bool> m_Stop{false};
    std::mutex m_Mutex;
    std::condition_variable m_Released;
    int m_ReleasedPieces = 0;
    std::vector<TestHttpRequest> m_Requests;
    std::thread m_Thread;
};

// Polls the HTTP requests until `done` answers true or 10 seconds passed; false on the time-out.
bool PollHttpUntil(const std::function<bool()>& done);

}  // namespace OrvexTest
