// A local stand-in of the maker's web service, answering as the service does: a session start
// gets a fresh token (and the portal entry when one is set), a launch record the granted flag,
// progress and event records a plain acknowledgement. Nothing leaves the machine.
#pragma once
#include <atomic>
#include <string>
#include <vector>

#include "Tests/Support/TestHttpServer.h"

namespace OrvexTest {

class MakerServiceStandIn {
public:
    MakerServiceStandIn();

    std::string Url(const std::string& path) const { return m_Server.Url(path); }
    // The posts that reached one address, in order.
    std::vector<TestHttpRequest> Posts(const std::string& path);

    // A session answer without its token when false.
    std::atomic<bool> giveToken{true};
    // A session answer with the notice entry when true.
    std::atomic<bool> notice{false};
    // The portal entry of the session answers; none when empty.
    std::string portal;

private:
    TestHttpAnswer Answer(const TestHttpRequest& request);

    std::atomic<int> m_Sessions{0};
    TestHttpServer m_Server;
};

}  // namespace OrvexTest
