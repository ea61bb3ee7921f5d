#include "Runtime/Network/PingTime.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "Platform/NetKit/NetClock.h"
#include "Runtime/Core/Platform/DebugLog.h"

namespace { namespace ORVEX_FILE_ID {

constexpr size_t kEchoBytes = 64;

// The Internet checksum: the ones' complement of the ones'-complement sum of 16-bit words.
uint16_t InternetChecksum(const uint8_t* data, size_t length) {
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < length; i += 2) sum += uint32_t(data[i]) << 8 | data[i + 1];
    if (length % 2 != 0) sum += uint32_t(data[length - 1]) << 8;
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    return uint16_t(~sum);
}

void PrintError(const char* what) { PrintConsole("%s: %s\n", what, std::strerror(errno)); }

}}  // namespace ::ORVEX_FILE_ID

int PingTime::GetTime() const {
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Time;
}

bool PingTime::IsDone() const {
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Done;
}

std::string PingTime::GetAddress() const {
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Address;
}

void PingTime::Finish(int time) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Time = time;
    m_Done = true;
}

void PingTime::Run() {
    std::string address;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Time = -1;
        m_Done = false;
        address = m_Address;
    }
    // Every way out finishes the measurement, so a reader never waits for ever.
    if (address.empty()) {
        ErrorString("No IP present in PingTime structure.");
        Finish(-1);
        return;
    }
    const int socketFd = socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
    if (socketFd < 0) {
        ORVEX_FILE_ID::PrintError("Ping: Error creating socket");
        Finish(-1);
        return;
    }
    timeval timeout{1, 0};
    sockaddr_in target{};
    target.sin_family = AF_INET;
    if (setsockopt(socketFd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout)) != 0) {
        ORVEX_FILE_ID::PrintError("Ping: Error setting socket options");
        close(socketFd);
        Finish(-1);
        return;
    }
    if (inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1 ||
        connect(socketFd, reinterpret_cast<const sockaddr*>(&target), sizeof(target)) != 0) {
        ORVEX_FILE_ID::PrintError("Ping: Error during connect");
        close(socketFd);
        Finish(-1);
        return;
    }
    uint8_t request[ORVEX_FILE_ID::kEchoBytes] = {8, 0};
    std::memset(request + 8, 'X', 55);
    const uint16_t checksum = ORVEX_FILE_ID::InternetChecksum(request, sizeof(request));
    request[2] = uint8_t(checksum >> 8);
    request[3] = uint8_t(checksum);
    const uint64_t start = NetKit::GetTimeMs();
    if (send(socketFd, request, sizeof(request), 0) < ssize_t(sizeof(request))) {
        ORVEX_FILE_ID::PrintError("Ping: Error sending ICMP packet");
        close(socketFd);
        Finish(-1);
        return;
    }
    uint8_t reply[ORVEX_FILE_ID::kEchoBytes];
    const ssize_t received = recv(socketFd, reply, sizeof(reply), 0);
    int time = -1;
    if (received < 0) ORVEX_FILE_ID::PrintError("Ping: Error receiving ICMP packet response. Possibly a timeout.");
    else if (received == 0) PrintConsole("Ping: Nothing to receive\n");
    else time = int(NetKit::GetTimeMs() - start);
    if (close(socketFd) != 0) ORVEX_FILE_ID::PrintError("Ping: Error closing socket");
    Finish(time);
}
