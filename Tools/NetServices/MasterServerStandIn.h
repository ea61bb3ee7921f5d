// A master server for this machine: a lightweight-database table per game type, each host a row
// its sender owns. Hosts add their row with an update without identifier and are told the row's
// identifier (200), as does an update naming an identifier never given; only the row's owner
// updates or removes it, and its rows go when it leaves.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "Platform/NetKit/LightweightDatabase.h"
#include "Platform/NetKit/Peer.h"

namespace NetServices {

class MasterServerStandIn {
public:
    static constexpr uint16_t kDefaultPort = 23466;
    static constexpr uint8_t kMessageIdentifier = 200;
    // The columns of ours before the hosts' cells; the owner's identifier text follows them.
    static constexpr int kOwnColumns = 4;

    explicit MasterServerStandIn(NetKit::PeerSettings settings = {});
    bool Start(uint16_t port, const char* bindHost, int maxConnections = 64);
    // Answers every waiting request.
    void Serve();
    NetKit::Peer& GetPeer() { return m_Peer; }
    const NetKit::Table* FindTable(const std::string& name) const;

private:
    struct Owner {
        NetKit::Address address;
        uint64_t id = 0;
    };
    void Update(const NetKit::Packet& packet, NetKit::BitStream& stream);
    void Remove(const NetKit::Packet& packet, NetKit::BitStream& stream);
    void Query(const NetKit::Packet& packet, NetKit::BitStream& stream);
    void DropRowsOf(const NetKit::Address& address);
    void Reply(const NetKit::BitStream& stream, const NetKit::Address& to);
    NetKit::TableRow* FindOwnedRow(NetKit::Table& table, uint32_t rowId, const NetKit::Address& owner);

    NetKit::Peer m_Peer;
    std::map<std::string, NetKit::Table> m_Tables;
    std::map<uint32_t, Owner> m_Owners;
    uint32_t m_NextRowId = 1;
};

}  // namespace NetServices
