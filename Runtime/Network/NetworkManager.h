// The multiplayer manager as the scripting bridge reads it. No session is ever opened here, so it
// knows no connected player and keeps the unassigned player index.
#pragma once
#include <string>

class NetworkManager {
public:
    // Empty when no player of that index is connected.
    std::string GetIPAddress(int playerIndex) const;
    int GetPlayerIndex() const { return m_PlayerIndex; }

private:
    int m_PlayerIndex = -1;
};

NetworkManager& GetNetworkManager();
// The address of the machine's first running IPv4 interface that is not the loopback one;
// "127.0.0.1" when it has none.
std::string GetLocalIP();
