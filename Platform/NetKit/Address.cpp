/*
 * Converts IPv4 addresses between octets, dotted text and the stored network-order integer, and
 * looks up host names. ResolveHostName tries SetDotted first and asks the system's resolver only
 * when the text is not dotted numbers.
 */
#include "Platform/NetKit/Address.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cstdio>
#include <cstring>

namespace NetKit {

Address Address::FromOctets(uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint16_t port) {
    Address address;
    const uint8_t bytes[4] = {a, b, c, d};
    // Copying bytes rather than shifting keeps the first octet first in memory on any host, so no
    // swap is needed.
    std::memcpy(&address.ip, bytes, 4);
    address.port = port;
    return address;
}

std::string Address::ToString(bool withPort) const {
    char text[32];
    if (withPort)
        std::snprintf(text, sizeof text, "%u.%u.%u.%u:%u", Octet(0), Octet(1), Octet(2), Octet(3), unsigned(port));
    else
        std::snprintf(text, sizeof text, "%u.%u.%u.%u", Octet(0), Octet(1), Octet(2), Octet(3));
    return text;
}

bool Address::SetDotted(const char* text, uint16_t newPort) {
    in_addr parsed;
    if (!text || inet_pton(AF_INET, text, &parsed) != 1) return false;
    ip = parsed.s_addr;
    port = newPort;
    return true;
}

bool ResolveHostName(const char* host, uint16_t port, Address& result) {
    if (!host || !*host) return false;
    if (result.SetDotted(host, port)) return true;
    addrinfo hints{};
    // Restricting the lookup to IPv4 is what makes the sockaddr_in cast below valid.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0 || !found) return false;
    // Takes the first answer, and copies it before the list is freed.
    result.ip = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    result.port = port;
    freeaddrinfo(found);
    return true;
}

}  // namespace NetKit
