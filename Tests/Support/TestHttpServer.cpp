#include "Tests/Support/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "Platform/Http/HttpRequest.h"

namespace OrvexTest {

TestHttpServer::TestHttpServer(Handler handler) : m_Handler(std::move(handler)) {
    m_Listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    bind(m_Listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    listen(m_Listener, 16);
    socklen_t length = sizeof(address);
    getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_Port = ntohs(address.sin_port);
    m_Thread = std::thread([this] { Run(); });
}

TestHttpServer::~TestHttpServer() {
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Stop = true;
    }
    m_Released.notify_all();
    m_Thread.join();
    close(m_Listener);
}

std::string TestHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_Port) + path;
}

std::vector<TestHttpRequest> TestHttpServer::Requests() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Requests;
}

void TestHttpServer::ReleasePiece() {
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        ++m_ReleasedPieces;
    }
    m_Released.notify_all();
}

bool TestHttpServer::WaitForRelease() {
    std::unique_lock<std::mutex> lock(m_Mutex);
    m_Released.wait(lock, [this] { return m_Stop || m_ReleasedPieces > 0; });
    if (m_Stop) return false;
    --m_ReleasedPieces;
    return true;
}

TestHttpAnswer TestHttpServer::Answer(int status, const std::string& body, const std::string& headers) {
    return TestHttpAnswer{{"HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Length: " +
                           std::to_string(body.size()) + "\r\n" + headers + "Connection: close\r\n\r\n" + body},
                          0};
}

void TestHttpServer::Run() {
    while (!m_Stop) {
        pollfd waiting{m_Listener, POLLIN, 0};
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int connection = accept(m_Listener, nullptr, nullptr);
        if (connection < 0) continue;
        if (Serve(connection)) ServeKeptOpen(connection);
        close(connection);
    }
}

void TestHttpServer::ServeKeptOpen(int connection) {
    while (!m_Stop) {
        pollfd waiting[2] = {{connection, POLLIN, 0}, {m_Listener, POLLIN, 0}};
        if (poll(waiting, 2, 20) <= 0) continue;
        if (waiting[1].revents != 0) return;
        if (!Serve(connection)) return;
    }
}

bool TestHttpServer::Serve(int connection) {
    std::string received;
    size_t headerEnd = std::string::npos;
    TestHttpRequest request;
    size_t bodyLength = 0;
    char buffer[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline && !m_Stop) {
        pollfd waiting{connection, POLLIN, 0};
        if (poll(&waiting, 1, 20) <= 0) continue;
        const ssize_t got = recv(connection, buffer, sizeof(buffer), 0);
        if (got <= 0) return false;
        received.append(buffer, static_cast<size_t>(got));
        if (headerEnd == std::string::npos && (headerEnd = received.find("\r\n\r\n")) != std::string::npos) {
            size_t line = received.find("\r\n");
            const std::string first = received.substr(0, line);
            request.method = first.substr(0, first.find(' '));
            request.target = first.substr(first.find(' ') + 1, first.rfind(' ') - first.find(' ') - 1);
            while (line < headerEnd) {
                const size_t next = received.find("\r\n", line + 2);
                const std::string header = received.substr(line + 2, next - line - 2);
                const size_t colon = header.find(':');
                if (colon != std::string::npos) {
                    std::string name = header.substr(0, colon);
                    std::transform(name.begin(), name.end(), name.begin(), ::tolower);
                    request.headers[name] = header.substr(header.find_first_not_of(' ', colon + 1));
                }
                line = next;
            }
            if (auto length = request.headers.find("content-length"); length != request.headers.end())
                bodyLength = std::stoul(length->second);
        }
        if (headerEnd != std::string::npos && received.size() >= headerEnd + 4 + bodyLength) break;
    }
    if (headerEnd == std::string::npos) return false;
    request.body = received.substr(headerEnd + 4, bodyLength);
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Requests.push_back(request);
    }
    const TestHttpAnswer answer = m_Handler(request);
    for (size_t i = 0; i < answer.pieces.size() && !m_Stop; ++i) {
        if (i > 0 && answer.held && !WaitForRelease()) return false;
        if (i > 0 && answer.pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(answer.pauseMs));
        if (send(connection, answer.pieces[i].data(), answer.pieces[i].size(), MSG_NOSIGNAL) < 0) return false;
    }
    return answer.keepOpen;
}

bool PollHttpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        PollHttpRequests();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace OrvexTest
