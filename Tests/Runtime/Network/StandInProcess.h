// A stand-in of the outside network services (orvex-net-service) as a process of its own on
// 127.0.0.1, its port read from the line it prints once it listens; stopped when it goes.
#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace NetworkTest {

class StandInProcess {
public:
    // `tool` is the orvex-net-service executable.
    bool Start(const char* tool, const char* service) {
        int out[2];
        if (pipe(out) != 0) return false;
        m_Pid = fork();
        if (m_Pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execl(tool, tool, "--service", service, "--port", "0", "--bind", "127.0.0.1",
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

}  // namespace NetworkTest
