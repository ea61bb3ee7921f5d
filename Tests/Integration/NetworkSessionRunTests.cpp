// Two players on one machine, each a process of its own on the network session's data folder:
// one the server, one its client on 127.0.0.1, their roles and the port in their preferences.
// Each run is bounded by its ticks and by a time limit.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include "Tests/Integration/PlayerRun.h"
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

void WriteRole(const OrvexTest::TemporaryFolder& folder, const char* role, int port) {
    const std::string preferences = folder.Join("Home/Library/Preferences");
    std::filesystem::create_directories(preferences);
    std::ofstream file(preferences + "/UserDefaults");
    file << "orvex-user-defaults 1\ns network.role " << role << "\ni network.port " << port << "\n";
}

class NetworkSessionRun : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Server = new OrvexTest::TemporaryFolder;
        s_Client = new OrvexTest::TemporaryFolder;
        const std::string data = s_Server->Join("Data");
        s_Built = RunNetworkSessionDataFolderBuild(data);
        const int port = FreePort();
        if (!s_Built || port == 0) return;
        WriteRole(*s_Server, "server", port);
        WriteRole(*s_Client, "client", port);
        // The ticks run far faster than the network: the scripts quit once their session is over.
        const std::string ticks = "--ticks 200000";
        auto server = std::async(std::launch::async, [&] { return OrvexTest::RunPlayer(*s_Server, ticks, data, "timeout 120 "); });
        auto client = std::async(std::launch::async, [&] { return OrvexTest::RunPlayer(*s_Client, ticks, data, "timeout 120 "); });
        s_ServerRun = server.get();
        s_ClientRun = client.get();
    }
    static void TearDownTestSuite() {
        delete s_Server;
        delete s_Client;
        s_Server = s_Client = nullptr;
    }

    static inline OrvexTest::TemporaryFolder* s_Server = nullptr;
    static inline OrvexTest::TemporaryFolder* s_Client = nullptr;
    static inline bool s_Built = false;
    static inline OrvexTest::PlayerRun s_ServerRun;
    static inline OrvexTest::PlayerRun s_ClientRun;
};

TEST_F(NetworkSessionRun, TheClientJoinsTakesTheBufferedCallTheStateAndMoreViewIDs) {
    ASSERT_TRUE(s_Built);
    EXPECT_EQ(s_ClientRun.status, 0) << s_ClientRun.log;
    ExpectInOrder(s_ClientRun.log, {"SampleNetworkSession: connecting, 0", "SampleNetworkSession: connected to the server",
                                    "SampleNetworkSession: greeted: hello from the buffer"});
    for (const char* step : {"SampleNetworkSession: the crate moved", "SampleNetworkSession: the ball rolls",
                             "SampleNetworkSession: took 150 view IDs"})
        EXPECT_NE(s_ClientRun.log.find(step), std::string::npos) << step << " missing in:\n" << s_ClientRun.log;
    ExpectInOrder(s_ClientRun.log, {"SampleNetworkSession: spawned the prefab", "SampleNetworkSession: destroyed the spawn",
                                    "SampleNetworkSession: leaving"});
}

TEST_F(NetworkSessionRun, TheServerSeesThePlayerItsSpawnAndItsLeaving) {
    ASSERT_TRUE(s_Built);
    EXPECT_EQ(s_ServerRun.status, 0) << s_ServerRun.log;
    ExpectInOrder(s_ServerRun.log, {"SampleNetworkSession: server started, 0", "SampleNetworkSession: player 1 connected",
                                    "SampleNetworkSession: the client's spawn arrived", "SampleNetworkSession: the client's spawn was destroyed",
                                    "SampleNetworkSession: player 1 left"});
}

}}  // namespace ::ORVEX_FILE_ID
