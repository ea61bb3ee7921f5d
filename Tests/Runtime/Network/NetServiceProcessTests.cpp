// The services' stand-ins as processes of their own on 127.0.0.1: this process registers a server
// with the master server and lists the hosts back through the interface's own query peer, and
// runs connection tests against the tester; every peer on its own thread and the wall clock,
// every wait bounded.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Runtime/Network/ConnectionTester.h"
#include "Runtime/Network/MasterServerInterface.h"
#include "Runtime/Network/NetworkManager.h"
#include "Tests/Runtime/Network/NetworkTestLog.h"

namespace {

// A stand-in's process, its port read from the line it prints once it listens.
class StandInProcess {
public:
    bool Start(const char* service) {
        int out[2];
        if (pipe(out) != 0) return false;
        m_Pid = fork();
        if (m_Pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execl(ORVEX_NET_SERVICE_TOOL, ORVEX_NET_SERVICE_TOOL, "--service", service, "--port", "0", "--bind", "127.0.0.1",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        if (m_Pid < 0) return false;
        FILE* lines = fdopen(out[0], "r");
        char line[128] = {};
        unsigned port = 0;
        const char* at = nullptr;
        const bool read = lines != nullptr && std::fgets(line, sizeof(line), lines) != nullptr &&
                          (at = std::strstr(line, " on 127.0.0.1:")) != nullptr && std::sscanf(at, " on 127.0.0.1:%u", &port) == 1;
        if (lines != nullptr) std::fclose(lines);
        m_Port = uint16_t(port);
        return read && port != 0;
    }
    ~StandInProcess() {
        if (m_Pid <= 0) return;
        kill(m_Pid, SIGTERM);
        int status = 0;
        waitpid(m_Pid, &status, 0);
    }
    uint16_t Port() const { return m_Port; }

private:
    pid_t m_Pid = -1;
    uint16_t m_Port = 0;
};

bool WaitFor(const std::function<void()>& frame, const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
        frame();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST(NetServiceProcess, AHostRegisteredWithTheMasterServerIsListedBack) {
    StandInProcess standIn;
    ASSERT_TRUE(standIn.Start("master"));
    NetworkTest::Log() = std::make_unique<OrvexTest::LogCapture>();
    NetworkManager& manager = GetNetworkManager();
    manager.Disconnect(0);
    manager.SetDebugLevel(1);
    ASSERT_EQ(manager.InitializeServer(8, 0, "127.0.0.1"), 0);
    MasterServerInterface master(kMemNetwork);
    master.SetLocalAddressSource([] { return std::vector<std::string>{"127.0.0.1"}; });
    SetManagerPtrInContext(kMasterServerInterfaceIndex, &master);
    ASSERT_TRUE(master.SetMasterAddress("127.0.0.1", standIn.Port()));
    const auto frame = [&] {
        manager.NetworkUpdate();
        master.Update();
    };

    master.RegisterHost("OrvexProcessRun", "Two processes", "over loopback");
    EXPECT_TRUE(WaitFor(frame, [&] { return master.GetIdentifier() != -1; }));
    master.QueryHostList("OrvexProcessRun");
    EXPECT_TRUE(WaitFor(frame, [&] { return master.GetHostList().size() == 1; }));
    if (master.GetHostList().size() == 1) {
        const MasterServerInterface::HostData& host = master.GetHostList()[0];
        EXPECT_EQ(host.gameName, "Two processes");
        EXPECT_EQ(host.comment, "over loopback");
        EXPECT_EQ(host.port, int(manager.GetPort()));
        EXPECT_EQ(host.ip, std::vector<std::string>{"127.0.0.1"});
    }

    // The removal and the next queries travel over two connections: ask until a reply lists none.
    master.UnregisterHost();
    int frames = 0;
    const auto frameAndAsk = [&] {
        if (frames++ % 20 == 0) {
            NetworkTest::Log()->Clear();
            master.QueryHostList("OrvexProcessRun");
        }
        frame();
    };
    EXPECT_TRUE(WaitFor(frameAndAsk, [&] { return NetworkTest::Logged("Incoming host list query response") && master.GetHostList().empty(); }));

    SetManagerPtrInContext(kMasterServerInterfaceIndex, nullptr);
    master.ApplicationQuit();
    manager.Disconnect(0);
    manager.SetDebugLevel(0);
    NetworkTest::Log().reset();
}

TEST(NetServiceProcess, TheTesterFindsNoNatAndReachesOrMissesTheServer) {
    StandInProcess standIn;
    ASSERT_TRUE(standIn.Start("tester"));
    NetworkManager& manager = GetNetworkManager();
    manager.Disconnect(0);
    ASSERT_EQ(manager.InitializeServer(8, 0, "127.0.0.1"), 0);
    const NetKit::Address tester = NetKit::Address::FromOctets(127, 0, 0, 1, standIn.Port());
    const auto start = std::chrono::steady_clock::now();
    const auto frame = [&] { manager.NetworkUpdate(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()); };
    const auto result = [&](int kind) {
        if (!manager.StartConnectionTest(tester, kind, 0.0)) return -100;
        WaitFor(frame, [&] { return manager.GetConnectionTesterStatus() != ConnectionTester::kUndetermined; });
        return manager.GetConnectionTesterStatus();
    };

    EXPECT_EQ(result(ConnectionTester::kNatTypeTest), ConnectionTester::kPublicIPIsConnectable);
    EXPECT_EQ(result(ConnectionTester::kPublicAddressTest), ConnectionTester::kPublicIPIsConnectable);
    manager.GetPeer().SetMaximumIncomingConnections(0);
    EXPECT_EQ(result(ConnectionTester::kPublicAddressTest), ConnectionTester::kPublicIPPortBlocked);
    manager.Disconnect(0);
}

}  // namespace
