#include "Tools/NetServices/MasterServerStandIn.h"

#include <algorithm>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/MessageIds.h"
#include "Runtime/Core/Platform/DebugLog.h"

namespace NetServices {

namespace { namespace ORVEX_FILE_ID {

constexpr NetKit::DatabaseVersion kVersion{2, 0, 0};

NetKit::CellValue Number(double value) { return {true, value, {}}; }
NetKit::CellValue Text(std::string text) { return {true, 0.0, std::move(text)}; }

}}  // namespace ::ORVEX_FILE_ID

MasterServerStandIn::MasterServerStandIn(NetKit::PeerSettings settings) : m_Peer(std::move(settings)) {}

bool MasterServerStandIn::Start(uint16_t port, const char* bindHost, int maxConnections) {
    if (!m_Peer.Startup(maxConnections, port, 10, bindHost)) return false;
    m_Peer.SetMaximumIncomingConnections(maxConnections);
    return true;
}

const NetKit::Table* MasterServerStandIn::FindTable(const std::string& name) const {
    auto found = m_Tables.find(name);
    return found == m_Tables.end() ? nullptr : &found->second;
}

void MasterServerStandIn::Serve() {
    while (NetKit::PacketPtr packet = m_Peer.Receive()) {
        if (packet->data.empty()) continue;
        NetKit::BitStream stream(packet->Data(), packet->Length());
        stream.SkipBits(8);
        switch (packet->data[0]) {
            case NetKit::kMessageDatabaseUpdateRow: Update(*packet, stream); break;
            case NetKit::kMessageDatabaseRemoveRow: Remove(*packet, stream); break;
            case NetKit::kMessageDatabaseQueryTable: Query(*packet, stream); break;
            case NetKit::kMessageDisconnection:
            case NetKit::kMessageConnectionLost: DropRowsOf(packet->sender); break;
            default: break;
        }
    }
}

void MasterServerStandIn::Reply(const NetKit::BitStream& stream, const NetKit::Address& to) {
    m_Peer.Send(stream, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, to, false);
}

NetKit::TableRow* MasterServerStandIn::FindOwnedRow(NetKit::Table& table, uint32_t rowId, const NetKit::Address& owner) {
    auto found = m_Owners.find(rowId);
    if (found == m_Owners.end() || found->second.address != owner) return nullptr;
    auto row = std::find_if(table.rows.begin(), table.rows.end(), [rowId](const NetKit::TableRow& each) { return each.rowId == rowId; });
    return row == table.rows.end() ? nullptr : &*row;
}

void MasterServerStandIn::Update(const NetKit::Packet& packet, NetKit::BitStream& stream) {
    NetKit::DatabaseVersion version{};
    NetKit::RowUpdate update;
    if (!NetKit::ReadDatabaseVersion(stream, version) || version != ORVEX_FILE_ID::kVersion || !NetKit::ReadRowUpdate(stream, update) ||
        update.table.empty()) {
        PrintConsole("Refused a malformed row update from %s\n", packet.sender.ToString().c_str());
        return;
    }
    NetKit::Table& table = m_Tables[update.table];
    if (table.columns.empty()) {
        table.columns = {{"Row ID", NetKit::CellType::kNumber},
                         {"Owner address", NetKit::CellType::kText},
                         {"Owner port", NetKit::CellType::kNumber},
                         {"Updated", NetKit::CellType::kNumber}};
        for (const NetKit::NamedCell& cell : update.cells) table.columns.push_back({cell.name, cell.type});
        table.columns.push_back({"Owner ID", NetKit::CellType::kText});
    }
    // An identifier this server never gave (a host redirected here) makes a new row; another
    // host's row is not touched.
    NetKit::TableRow* row = update.hasRowId ? FindOwnedRow(table, update.rowId, packet.sender) : nullptr;
    if (update.hasRowId && row == nullptr && m_Owners.count(update.rowId) != 0) {
        PrintConsole("Refused an update of row %u that %s does not own\n", update.rowId, packet.sender.ToString().c_str());
        return;
    }
    if (row == nullptr) {
        const uint32_t rowId = m_NextRowId++;
        m_Owners[rowId] = {packet.sender, packet.senderId};
        table.rows.push_back({rowId, std::vector<NetKit::CellValue>(table.columns.size())});
        row = &table.rows.back();
        row->cells[0] = ORVEX_FILE_ID::Number(rowId);
        row->cells[1] = ORVEX_FILE_ID::Text(packet.sender.ToString(false));
        row->cells[2] = ORVEX_FILE_ID::Number(packet.sender.port);
        row->cells.back() = ORVEX_FILE_ID::Text(std::to_string(packet.senderId));
        NetKit::BitStream identifier;
        identifier.WriteU8(kMessageIdentifier);
        identifier.WriteU32(rowId);
        Reply(identifier, packet.sender);
    }
    row->cells[3] = ORVEX_FILE_ID::Number(double(m_Peer.GetTime()));
    for (const NetKit::NamedCell& cell : update.cells) {
        auto column = std::find_if(table.columns.begin() + kOwnColumns, table.columns.end() - 1,
                                   [&cell](const NetKit::TableColumn& each) { return each.name == cell.name && each.type == cell.type; });
        if (column != table.columns.end() - 1) row->cells[size_t(column - table.columns.begin())] = cell.value;
    }
}

void MasterServerStandIn::Remove(const NetKit::Packet& packet, NetKit::BitStream& stream) {
    NetKit::RowRemoval removal;
    if (!NetKit::ReadRowRemoval(stream, removal)) {
        PrintConsole("Refused a malformed row removal from %s\n", packet.sender.ToString().c_str());
        return;
    }
    auto table = m_Tables.find(removal.table);
    if (table == m_Tables.end() || FindOwnedRow(table->second, removal.rowId, packet.sender) == nullptr) return;
    std::erase_if(table->second.rows, [&removal](const NetKit::TableRow& row) { return row.rowId == removal.rowId; });
    m_Owners.erase(removal.rowId);
}

void MasterServerStandIn::Query(const NetKit::Packet& packet, NetKit::BitStream& stream) {
    NetKit::DatabaseVersion version{};
    NetKit::TableQuery query;
    if (!NetKit::ReadDatabaseVersion(stream, version) || version != ORVEX_FILE_ID::kVersion || !NetKit::ReadTableQuery(stream, query)) {
        PrintConsole("Refused a malformed table query from %s\n", packet.sender.ToString().c_str());
        return;
    }
    NetKit::BitStream reply;
    const NetKit::Table* table = FindTable(query.table);
    if (table == nullptr) {
        reply.WriteU8(NetKit::kMessageDatabaseUnknownTable);
        NetKit::WriteDatabaseText(reply, query.table);
    } else {
        reply.WriteU8(NetKit::kMessageDatabaseQueryReply);
        NetKit::WriteTable(reply, *table);
    }
    Reply(reply, packet.sender);
}

void MasterServerStandIn::DropRowsOf(const NetKit::Address& address) {
    for (auto& [name, table] : m_Tables) {
        std::erase_if(table.rows, [&](const NetKit::TableRow& row) {
            auto owner = m_Owners.find(row.rowId);
            return owner != m_Owners.end() && owner->second.address == address;
        });
    }
    std::erase_if(m_Owners, [&address](const auto& entry) { return entry.second.address == address; });
}

}  // namespace NetServices
