// One non-blocking IPv4 datagram socket, with the fault shim on its sending side.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Platform/NetKit/Address.h"
#include "Platform/NetKit/FaultyLink.h"

namespace NetKit {

class UdpSocket {
public:
    UdpSocket() = default;
    ~UdpSocket() { Close(); }
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // A null or empty host binds every local address; port 0 takes any free one.
    bool Open(const char* bindHost, uint16_t port);
    void Close();
    bool IsOpen() const { return m_Descriptor >= 0; }
    Address GetBoundAddress() const { return m_Bound; }

    void SetFaults(const LinkFaults& faults) { m_Link.Configure(faults); }
    bool SendTo(const uint8_t* data, size_t length, const Address& to);
    // The datagram's length, or -1 when none is waiting.
    int ReceiveFrom(uint8_t* buffer, size_t capacity, Address& from);
    // Waits up to `milliseconds` for a datagram to arrive.
    void WaitReadable(int milliseconds);
    // Releases datagrams the fault shim held back long enough.
    void AgeHeld();

private:
    void Put(const uint8_t* data, size_t length, uint32_t ip, uint16_t port);

    int m_Descriptor = -1;
    Address m_Bound;
    FaultyLink m_Link;
};

}  // namespace NetKit
