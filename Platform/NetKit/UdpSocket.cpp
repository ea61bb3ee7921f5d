/*
 * Binds a non-blocking IPv4 datagram socket and moves datagrams through it, with sends detouring
 * through m_Link while that is active. Open must succeed first; until then sends and receives
 * report failure and waits return at once. SendTo and AgeHeld both let m_Link decide what leaves
 * now and pass each result to Put. Addresses carry the ip in network byte order and the port in
 * host order.
 */
#include "Platform/NetKit/UdpSocket.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace NetKit {

bool UdpSocket::Open(const char* bindHost, uint16_t port) {
    // Dropping the old socket first means a failed Open leaves the object closed, with m_Bound
    // reset.
    Close();
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    if (bindHost && *bindHost) {
        Address parsed;
        if (!parsed.SetDotted(bindHost, port)) return false;
        local.sin_addr.s_addr = parsed.ip;
    }
    const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) return false;
    const int size = 1 << 20;
    setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    setsockopt(descriptor, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
    socklen_t length = sizeof local;
    // getsockname overwrites local with what the kernel chose, so m_Bound holds a real port even
    // when 0 was asked for.
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        close(descriptor);
        return false;
    }
    m_Descriptor = descriptor;
    m_Bound.ip = local.sin_addr.s_addr;
    m_Bound.port = ntohs(local.sin_port);
    return true;
}

void UdpSocket::Close() {
    if (m_Descriptor >= 0) close(m_Descriptor);
    m_Descriptor = -1;
    m_Bound = Address();
}

void UdpSocket::Put(const uint8_t* data, size_t length, uint32_t ip, uint16_t port) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = ip;
    sendto(m_Descriptor, data, length, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

bool UdpSocket::SendTo(const uint8_t* data, size_t length, const Address& to) {
    if (m_Descriptor < 0) return false;
    if (!m_Link.Active()) {
        Put(data, length, to.ip, to.port);
        return true;
    }
    // The link fills this with what may go now, so true says only that the socket was open, not
    // that anything was sent.
    std::vector<FaultyLink::Datagram> out;
    m_Link.Pass(data, length, to.ip, to.port, out);
    for (const FaultyLink::Datagram& datagram : out) Put(datagram.bytes.data(), datagram.bytes.size(), datagram.ip, datagram.port);
    return true;
}

void UdpSocket::AgeHeld() {
    if (m_Descriptor < 0 || !m_Link.Active()) return;
    std::vector<FaultyLink::Datagram> out;
    m_Link.Age(out);
    for (const FaultyLink::Datagram& datagram : out) Put(datagram.bytes.data(), datagram.bytes.size(), datagram.ip, datagram.port);
}

int UdpSocket::ReceiveFrom(uint8_t* buffer, size_t capacity, Address& from) {
    if (m_Descriptor < 0) return -1;
    sockaddr_in source{};
    socklen_t length = sizeof source;
    // MSG_TRUNC returns the full length: 1500 bytes arriving for a 1200-byte buffer yield 1500,
    // with 1200 written. An empty datagram yields 0, distinct from -1.
    const ssize_t received = recvfrom(m_Descriptor, buffer, capacity, MSG_TRUNC, reinterpret_cast<sockaddr*>(&source), &length);
    if (received < 0) return -1;
    from.ip = source.sin_addr.s_addr;
    from.port = ntohs(source.sin_port);
    // A datagram longer than the buffer is cut; report it whole so the caller refuses it.
    return int(received);
}

void UdpSocket::WaitReadable(int milliseconds) {
    if (m_Descriptor < 0) return;
    pollfd entry{m_Descriptor, POLLIN, 0};
    // The outcome is dropped, so callers learn from ReceiveFrom whether something came. A negative
    // timeout waits without limit.
    poll(&entry, 1, milliseconds);
}

}  // namespace NetKit
