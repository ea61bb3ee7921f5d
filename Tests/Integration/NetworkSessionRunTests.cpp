// Two players on one machine, each a process of its own on the network session's data folder:
// one the server, one its client on 127.0.0.1, their roles and the port in their preferences;
// once directly, once through the proxy's stand-in, a third process, and twice joining the host
// the client finds in the host list of the master server's stand-in, a third process: once listed
// directly and once as a NAT host with the facilitator's stand-in as a fourth process. Each run is
// bounded by a time limit.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <span>
#include <string>

#include "Tests/Integration/PlayerRun.h"
#include "Tests/Runtime/Network/StandInProcess.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/NetworkSessionScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::ExpectInOrder;

// A UDP port nobody holds at the moment of asking.
int FreePort() {
    const int socketFd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    int port = 0;
    if (socketFd >= 0 && bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    if (socketFd >= 0) close(socketFd);
    return port;
}

// The outside services a run goes through; 0 for none.
struct Services {
    int proxyPort = 0;
    int masterPort = 0;
    int facilitatorPort = 0;
};

void WriteRole(const OrvexTest::TemporaryFolder& folder, const char* role, int port, Services services) {
    const std::string preferences = folder.Join("Home/Library/Preferences");
    std::filesystem::create_directories(preferences);
    std::ofstream file(preferences + "/UserDefaults");
    file << "orvex-user-defaults 1\ns network.role " << role << "\ni network.port " << port << "\ni network.proxyPort " << services.proxyPort
         << "\ni network.masterPort " << services.masterPort << "\ni network.facilitatorPort " << services.facilitatorPort << "\n";
}

struct SessionRun {
    OrvexTest::PlayerRun server;
    OrvexTest::PlayerRun client;
};

// Server and client at once, each with a home of its own.
SessionRun RunSession(const std::string& data, Services services) {
    const OrvexTest::TemporaryFolder serverHome, clientHome;
    const int port = FreePort();
    WriteRole(serverHome, "server", port, services);
    WriteRole(clientHome, "client", port, services);
    // Ticks run far faster than the network: the scripts quit once their session is over, and
    // the time limit bounds a run that never gets there.
    const std::string ticks = "--ticks 100000000";
    auto server = std::async(std::launch::async, [&] { return OrvexTest::RunPlayer(serverHome, ticks, data, "timeout 120 "); });
    auto client = std::async(std::launch::async, [&] { return OrvexTest::RunPlayer(clientHome, ticks, data, "timeout 120 "); });
    return {server.get(), client.get()};
}

class NetworkSessionRun : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Folder = new OrvexTest::TemporaryFolder;
        const std::string data = s_Folder->Join("Data");
        s_Built = RunNetworkSessionDataFolderBuild(data);
        if (!s_Built) return;
        s_Runs[0] = RunSession(data, {});
        NetworkTest::StandInProcess proxy, master, facilitator;
        s_ProxyStarted = proxy.Start(ORVEX_NET_SERVICE_TOOL, "proxy");
        if (s_ProxyStarted) s_Runs[1] = RunSession(data, {.proxyPort = proxy.Port()});
        s_MasterStarted = master.Start(ORVEX_NET_SERVICE_TOOL, "master");
        s_FacilitatorStarted = facilitator.Start(ORVEX_NET_SERVICE_TOOL, "facilitator");
        if (!s_MasterStarted) return;
        s_Runs[2] = RunSession(data, {.masterPort = master.Port()});
        if (s_FacilitatorStarted) s_Runs[3] = RunSession(data, {.masterPort = master.Port(), .facilitatorPort = facilitator.Port()});
    }
    static void TearDownTestSuite() {
        delete s_Folder;
        s_Folder = nullptr;
    }

    static inline OrvexTest::TemporaryFolder* s_Folder = nullptr;
    static inline bool s_Built = false;
    static inline bool s_ProxyStarted = false;
    static inline bool s_MasterStarted = false;
    static inline bool s_FacilitatorStarted = false;
    // Direct, through the proxy, then to the listed host, directly and as a NAT host.
    static inline SessionRun s_Runs[4];
};

TEST_F(NetworkSessionRun, TheClientJoinsTakesTheBufferedCallTheStateAndMoreViewIDs) {
    ASSERT_TRUE(s_Built);
    ASSERT_TRUE(s_ProxyStarted);
    ASSERT_TRUE(s_MasterStarted);
    ASSERT_TRUE(s_FacilitatorStarted);
    for (const SessionRun& run : s_Runs) {
        const std::string& log = run.client.log;
        EXPECT_EQ(run.client.status, 0) << log;
        ExpectInOrder(log, {"SampleNetworkSession: connecting, 0", "SampleNetworkSession: connected to the server",
                            "SampleNetworkSession: greeted: hello from the buffer"});
        for (const char* step : {"SampleNetworkSession: the crate moved", "SampleNetworkSession: the ball rolls",
                                 "SampleNetworkSession: took 150 view IDs"})
            EXPECT_NE(log.find(step), std::string::npos) << step << " missing in:\n" << log;
        ExpectInOrder(log, {"SampleNetworkSession: spawned the prefab", "SampleNetworkSession: destroyed the spawn",
                            "SampleNetworkSession: leaving"});
    }
}

TEST_F(NetworkSessionRun, TheServerSeesThePlayerItsSpawnAndItsLeaving) {
    ASSERT_TRUE(s_Built);
    ASSERT_TRUE(s_ProxyStarted);
    ASSERT_TRUE(s_MasterStarted);
    ASSERT_TRUE(s_FacilitatorStarted);
    for (const SessionRun& run : s_Runs) {
        EXPECT_EQ(run.server.status, 0) << run.server.log;
        ExpectInOrder(run.server.log, {"SampleNetworkSession: server started, 0", "SampleNetworkSession: player 1 connected",
                                       "SampleNetworkSession: the client's spawn arrived", "SampleNetworkSession: the client's spawn moved",
                                       "SampleNetworkSession: the client's spawn was destroyed", "SampleNetworkSession: player 1 left"});
    }
    EXPECT_NE(s_Runs[1].server.log.find("SampleNetworkSession: server initialized, -2"), std::string::npos) << s_Runs[1].server.log;
}

TEST_F(NetworkSessionRun, TheServerRegistersAndTheClientJoinsItFromTheHostList) {
    ASSERT_TRUE(s_Built);
    ASSERT_TRUE(s_MasterStarted);
    ASSERT_TRUE(s_FacilitatorStarted);
    for (const SessionRun& listed : std::span(s_Runs).subspan(2)) {
        EXPECT_NE(listed.server.log.find("SampleNetworkSession: registered with the master server"), std::string::npos) << listed.server.log;
        ExpectInOrder(listed.client.log, {"SampleNetworkSession: asking for the host list", "SampleNetworkSession: found the host in the list on its port",
                                          "SampleNetworkSession: connecting, 0", "SampleNetworkSession: connected to the server"});
    }
    EXPECT_EQ(s_Runs[2].client.log.find("SampleNetworkSession: the listed host uses NAT"), std::string::npos) << s_Runs[2].client.log;
    EXPECT_NE(s_Runs[3].client.log.find("SampleNetworkSession: the listed host uses NAT, identifier "), std::string::npos) << s_Runs[3].client.log;
}

}}  // namespace ::ORVEX_FILE_ID
