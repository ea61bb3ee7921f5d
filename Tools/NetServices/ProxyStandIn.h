// A proxy server for this machine. A game server connects and asks for a relay (136), and is
// granted a relay port of its own; a client connects and names the server it wants (132), after
// which each of its messages reaches that server wrapped with the client's address (135), its
// join request as a relayed 131 with the password it gave, and its leaving as a relayed 19. A
// client that names a server not here yet waits for it a while. What the server wraps for one of
// its clients (134) is unwrapped and passed on; when a server leaves, its clients are let go.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/NetKit/Peer.h"

namespace NetServices {

class ProxyStandIn {
public:
    static constexpr uint16_t kDefaultPort = 10746;
    static constexpr uint32_t kVersion = 1;
    static constexpr uint16_t kFirstRelayPort = 20000;
    static constexpr uint64_t kJoinWaitMs = 10000;

    explicit ProxyStandIn(NetKit::PeerSettings settings = {});
    bool Start(uint16_t port, const char* bindHost, int maxConnections = 64);
    // Passes on every waiting message.
    void Serve();
    NetKit::Peer& GetPeer() { return m_Peer; }

private:
    struct Server {
        NetKit::Address address;
        uint16_t relayPort = 0;
    };
    struct Client {
        NetKit::Address address;
        NetKit::Address server;
        std::string password;      // passed on with its join, for the server to check
        uint64_t waitUntilMs = 0;  // while its server is not here yet
    };
    void Handle(const NetKit::Packet& packet);
    void GrantRelay(const NetKit::Address& server);
    void Join(const NetKit::Packet& packet);
    void Unwrap(const NetKit::Packet& packet);
    void Relay(const Client& client, const uint8_t* message, size_t length);
    void RelayJoin(const Client& client);
    void ExpireWaitingJoins();
    void Left(const NetKit::Address& address);
    // Closes the connection of `address` and forgets it.
    void LetGo(const NetKit::Address& address);
    const Client* FindClient(const NetKit::Address& address) const;
    // Joined, or waiting for its server.
    bool IsClient(const NetKit::Address& address) const;
    bool IsServer(const NetKit::Address& address) const;
    void Send(const NetKit::BitStream& stream, const NetKit::Address& to);

    NetKit::Peer m_Peer;
    std::vector<Server> m_Servers;
    std::vector<Client> m_Clients;
    std::vector<Client> m_WaitingJoins;
    uint16_t m_NextRelayPort = kFirstRelayPort;
};

}  // namespace NetServices
