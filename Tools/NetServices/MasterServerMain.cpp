// orvex-master-server [--port N] [--bind HOST]: the master-server stand-in as a process of its
// own, on 127.0.0.1 unless told otherwise, until it is interrupted.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Platform/NetKit/NetClock.h"
#include "Tools/NetServices/MasterServerStandIn.h"

namespace { namespace ORVEX_FILE_ID {

volatile std::sig_atomic_t g_Stop = 0;
void Stop(int) { g_Stop = 1; }

}}  // namespace ::ORVEX_FILE_ID

int main(int argc, char** argv) {
    int port = NetServices::MasterServerStandIn::kDefaultPort;
    const char* bind = "127.0.0.1";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--port") == 0) port = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--bind") == 0) bind = argv[i + 1];
    }
    if (port < 0 || port > 65535) {
        std::fprintf(stderr, "orvex-master-server: port %d is out of range\n", port);
        return 2;
    }
    NetServices::MasterServerStandIn server;
    if (!server.Start(uint16_t(port), bind)) {
        std::fprintf(stderr, "orvex-master-server: cannot listen on %s:%d\n", bind, port);
        return 1;
    }
    std::signal(SIGINT, &ORVEX_FILE_ID::Stop);
    std::signal(SIGTERM, &ORVEX_FILE_ID::Stop);
    std::printf("master server on %s:%u\n", bind, unsigned(server.GetPeer().GetMyBoundAddress().port));
    std::fflush(stdout);
    while (!ORVEX_FILE_ID::g_Stop) {
        server.Serve();
        NetKit::SleepMs(10);
    }
    server.GetPeer().Shutdown(100);
    return 0;
}
