// orvex-net-service --service master|facilitator|proxy|tester [--port N] [--bind HOST]: one of the outside
// services' stand-ins as a process of its own, on 127.0.0.1 unless told otherwise, until it is
// interrupted. Port 0 takes any; the port taken is printed once the service listens.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "Platform/NetKit/NetClock.h"
#include "Tools/NetServices/ConnectionTesterStandIn.h"
#include "Tools/NetServices/FacilitatorStandIn.h"
#include "Tools/NetServices/MasterServerStandIn.h"
#include "Tools/NetServices/ProxyStandIn.h"

namespace { namespace ORVEX_FILE_ID {

volatile std::sig_atomic_t g_Stop = 0;
void Stop(int) { g_Stop = 1; }

template <class Service>
int Run(const char* name, int port, const char* bind) {
    Service service;
    if (!service.Start(uint16_t(port), bind)) {
        std::fprintf(stderr, "orvex-net-service: cannot listen on %s:%d\n", bind, port);
        return 1;
    }
    std::signal(SIGINT, &Stop);
    std::signal(SIGTERM, &Stop);
    // Whoever started the service may stop reading its output once it knows the port: a log line
    // written after that must not end the service.
    std::signal(SIGPIPE, SIG_IGN);
    std::printf("%s on %s:%u\n", name, bind, unsigned(service.GetPeer().GetMyBoundAddress().port));
    std::fflush(stdout);
    while (!g_Stop) {
        service.Serve();
        NetKit::SleepMs(10);
    }
    service.GetPeer().Shutdown(100);
    return 0;
}

}}  // namespace ::ORVEX_FILE_ID

int main(int argc, char** argv) {
    std::string service = "master";
    int port = -1;
    const char* bind = "127.0.0.1";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--service") == 0) service = argv[i + 1];
        else if (std::strcmp(argv[i], "--port") == 0) port = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--bind") == 0) bind = argv[i + 1];
    }
    if (port > 65535) {
        std::fprintf(stderr, "orvex-net-service: port %d is out of range\n", port);
        return 2;
    }
    using namespace NetServices;
    if (service == "master")
        return ORVEX_FILE_ID::Run<MasterServerStandIn>("master server", port < 0 ? MasterServerStandIn::kDefaultPort : port, bind);
    if (service == "facilitator")
        return ORVEX_FILE_ID::Run<FacilitatorStandIn>("facilitator", port < 0 ? FacilitatorStandIn::kDefaultPort : port, bind);
    if (service == "proxy") return ORVEX_FILE_ID::Run<ProxyStandIn>("proxy server", port < 0 ? ProxyStandIn::kDefaultPort : port, bind);
    if (service == "tester")
        return ORVEX_FILE_ID::Run<ConnectionTesterStandIn>("connection tester", port < 0 ? ConnectionTesterStandIn::kDefaultPort : port, bind);
    std::fprintf(stderr, "orvex-net-service: unknown service %s (master, facilitator, proxy or tester)\n", service.c_str());
    return 2;
}
