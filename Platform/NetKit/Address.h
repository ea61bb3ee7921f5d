// A peer's address as the kit passes it around: IPv4 in network order, the port, and the slot of
// the connection it belongs to (which plays no part in comparing two addresses).
#pragma once
#include <cstdint>
#include <string>

namespace NetKit {

struct Address {
    uint32_t ip = 0xFFFFFFFFu;  // network byte order: the first byte in memory is the first dotted number
    uint16_t port = 0xFFFF;
    uint16_t systemIndex = 0xFFFF;

    static Address Unassigned() { return Address(); }
    static Address FromOctets(uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint16_t port);

    bool IsAssigned() const { return !(ip == 0xFFFFFFFFu && port == 0xFFFF); }
    uint8_t Octet(int i) const { return reinterpret_cast<const uint8_t*>(&ip)[i]; }
    // Dotted text, with ":port" when asked.
    std::string ToString(bool withPort = true) const;
    // Dotted numbers only; false leaves the address as it was.
    bool SetDotted(const char* text, uint16_t newPort);

    bool operator==(const Address& other) const { return ip == other.ip && port == other.port; }
    bool operator!=(const Address& other) const { return !(*this == other); }
};

// Dotted text or a host name, looked up through the system's resolver (IPv4 only).
bool ResolveHostName(const char* host, uint16_t port, Address& result);

}  // namespace NetKit
