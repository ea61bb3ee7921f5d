/*
 * Answers each request by its method first and its path second, with fixed JSON except for session
 * starts, whose text is put together from the public switches. Posts later picks one path's
 * requests out of what the server recorded.
 */
#include "Tests/Managed/Plugins/MakerServiceStandIn.h"

namespace OrvexTest {

// The server calls back into this object, so it is declared last: the members Answer uses exist
// before it starts and outlive it.
MakerServiceStandIn::MakerServiceStandIn() : m_Server([this](const TestHttpRequest& request) { return Answer(request); }) {}

std::vector<TestHttpRequest> MakerServiceStandIn::Posts(const std::string& path) {
    std::vector<TestHttpRequest> posts;
    for (TestHttpRequest& request : m_Server.Requests())
        if (request.method == "POST" && request.target == path) posts.push_back(std::move(request));
    return posts;
}

// The portal text is set between requests, while the server thread is idle.
TestHttpAnswer MakerServiceStandIn::Answer(const TestHttpRequest& request) {
    if (request.method != "POST") return TestHttpServer::Answer(405, "{}");
    if (request.target == "/session") {
        const std::string token = "token-" + std::to_string(++m_Sessions);
        // The object is left open here so that each optional entry can add itself with a leading
        // comma; the last return closes it.
        std::string body = giveToken ? "{\"token\":\"" + token + "\"" : "{\"status\":\"busy\"";
        if (!portal.empty()) body += ",\"portal\":\"" + portal + "\"";
        if (notice) body += ",\"notice\":\"news\"";
        return TestHttpServer::Answer(200, body + "}");
    }
    if (request.target == "/launch") return TestHttpServer::Answer(200, "{\"granted\":\"true\"}");
    if (request.target == "/progress" || request.target == "/event") return TestHttpServer::Answer(200, "{\"ok\":true}");
    return TestHttpServer::Answer(404, "{}");
}

}  // namespace OrvexTest
