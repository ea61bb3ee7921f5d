#include "Runtime/Network/MasterServerInterface.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/MessageIds.h"
#include "Runtime/Core/Objects/CallbackNesting.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Network/NetworkLog.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkSettings.h"

namespace { namespace ORVEX_FILE_ID {

enum MasterMessage : uint8_t { kMessageIdentifier = 200, kMessageRedirect = 201, kMessageText = 202 };
enum HostColumn { kColumnNat = 4, kColumnName, kColumnPlayers, kColumnLimit, kColumnPassword, kColumnAddresses, kColumnPort,
                  kColumnComment, kColumnGuid, kHostColumnCount };

// How deep registrations and host-list queries nest through the failures they tell of as they are
// made (a script asking again from every failure it hears of).
int s_RequestNesting = 0;

// An error, logged at every debug level.
bool RefuseRequestTooDeep(const char* request) {
    if (!CallbackNesting::TooDeep(s_RequestNesting)) return false;
    NetworkLogLine(0, 0, kLogModeError,
                   FormatString("Can't %s because master-server requests are being made from their own master-server events "
                                "%d levels deep.",
                                request, CallbackNesting::kMaxDepth));
    return true;
}

void SendEvent(MessageIdentifier& message, int value) {
    MessageData data = MessageData::Int(value);
    SendMessageToEveryone(message, data);
}

double WallClockSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A number cell as an integer; a value no integer holds (a peer's NaN or 1e300) counts as 0.
int AsInt(const NetKit::CellValue& cell) {
    const double value = cell.number;
    return std::isfinite(value) && value > -2147483649.0 && value < 2147483648.0 ? int(value) : 0;
}

// A host's port other than 0 that a connect could reach; a larger number is no port of it.
bool IsPort(int value) { return value > 0 && value <= 65535; }

bool HasText(const NetKit::Table& table, const NetKit::TableRow& row, int column) {
    return table.columns[column].type != NetKit::CellType::kNumber && row.cells[column].present;
}

NetKit::NamedCell NumberCell(const char* name, int value) {
    return {name, NetKit::CellType::kNumber, {true, double(value), {}}};
}

NetKit::NamedCell BytesCell(const char* name, NetKit::CellType type, std::string bytes) {
    return {name, type, {true, 0.0, std::move(bytes)}};
}

bool SameCells(const std::vector<NetKit::NamedCell>& a, const std::vector<NetKit::NamedCell>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const bool number = a[i].type == NetKit::CellType::kNumber;
        if (a[i].type != b[i].type || (number ? AsInt(a[i].value) != AsInt(b[i].value) : a[i].value.bytes != b[i].value.bytes)) return false;
    }
    return true;
}

constexpr NetKit::Priority kLow = NetKit::Priority::kLow;

MasterServerInterface* g_OwnInterface = nullptr;

bool EndsConnectAttempt(uint8_t number) {
    return number == NetKit::kMessageConnectionAttemptFailed || number == NetKit::kMessageNoFreeIncomingConnections ||
           number == NetKit::kMessageBanned;
}

}}  // namespace ::ORVEX_FILE_ID

MasterServerInterface::MasterServerInterface(MemoryLabel label, NetKit::PeerSettings querySettings)
    : GlobalGameManager(label),
      m_QueryPeer(std::make_unique<NetKit::Peer>(std::move(querySettings))),
      m_QueryClient(kVersionBytes),
      m_RegistrationClient(kVersionBytes) {
    m_MasterAddress.port = kDefaultMasterServerPort;
    SetClock({});
    SetLocalAddressSource({});
    m_LastQueryTime = Now();
}

MasterServerInterface::~MasterServerInterface() {
    DetachRegistrationClient();
    m_QueryPeer->DetachPlugin(&m_QueryClient);
    if (ORVEX_FILE_ID::g_OwnInterface == this) ORVEX_FILE_ID::g_OwnInterface = nullptr;
}

void MasterServerInterface::SetClock(std::function<double()> clock) {
    m_Clock = clock ? std::move(clock) : std::function<double()>(&ORVEX_FILE_ID::WallClockSeconds);
}

void MasterServerInterface::SetLocalAddressSource(std::function<std::vector<std::string>()> source) {
    m_LocalAddresses = source ? std::move(source) : std::function<std::vector<std::string>()>(&GetLocalAddresses);
}

bool MasterServerInterface::SetMasterAddress(const std::string& host, uint16_t port) {
    NetKit::Address address;
    if (!NetKit::ResolveHostName(host.c_str(), port, address)) return false;
    PointAt(address);
    return true;
}

void MasterServerInterface::SetMasterPort(uint16_t port) {
    NetKit::Address address = m_MasterAddress;
    address.port = port;
    PointAt(address);
}

// A master a script names while the host registers, or is listed, takes the host as one the
// master redirects to does: the wait for the old master's connection would never end (its answer
// is no longer the master's), and the host would stay listed there.
void MasterServerInterface::PointAt(const NetKit::Address& master) {
    if (master == m_MasterAddress) return;
    const bool host = HasHostToMove();
    // Its row is the old master's: a row of that number at another master is another host's.
    if (host) RemoveRow();
    MoveTo(master);
    if (host) MoveHost();
}

void MasterServerInterface::MoveTo(const NetKit::Address& master) {
    m_OldMasterAddress = m_MasterAddress;
    m_MasterAddress = master;
    m_RegistrationPending = false;
    m_Registered = false;
}

// Only a server that registered has host information to move.
bool MasterServerInterface::HasHostToMove() const { return GetNetworkManager().IsServer() && !m_GameType.empty(); }

void MasterServerInterface::MoveHost() {
    // The old master's connection closes, and the rows it still owes an identifier for go with it;
    // left open, it still answers for the rows sent to it.
    GetNetworkManager().GetPeer().CloseConnection(m_OldMasterAddress, true, 0, ORVEX_FILE_ID::kLow);
    ForgetRowsOf(m_OldMasterAddress);
    SendHostUpdate();
}

void MasterServerInterface::SyncDebugLevel() { m_DebugLevel = GetNetworkManager().GetDebugLevel(); }

void MasterServerInterface::RegisterHost(const std::string& gameType, const std::string& gameName, const std::string& comment) {
    SyncDebugLevel();
    if (ORVEX_FILE_ID::RefuseRequestTooDeep("register the host with the master server")) return;
    const CallbackNesting nesting(ORVEX_FILE_ID::s_RequestNesting);
    if (m_RegistrationPending || Now() - m_LastUpdateTime < kRegistrationHoldSeconds) return;
    NetworkManager& manager = GetNetworkManager();
    if (gameType.empty()) {
        NET_ERROR("Empty game type given during host registration, aborting");
        return ORVEX_FILE_ID::SendEvent(kMsgOnMasterServerEvent, 0);
    }
    if (gameName.empty()) {
        NET_ERROR("Empty game name given during host registration, aborting");
        return ORVEX_FILE_ID::SendEvent(kMsgOnMasterServerEvent, 1);
    }
    if (!manager.GetPeer().IsActive() || manager.GetPort() == 0) {
        NET_ERROR("It's not possible to register a host until it is running.");
        return ORVEX_FILE_ID::SendEvent(kMsgOnMasterServerEvent, 2);
    }
    // The row's identifier holds only in its own table: the master server refuses it in another,
    // and the host stayed listed under its old game type.
    if (m_Identifier != -1 && gameType != m_GameType) RemoveRow();
    m_GameType = gameType;
    m_GameName = gameName;
    m_Comment = comment;
    SendRegistration();
}

void MasterServerInterface::SendRegistration() {
    NetworkManager& manager = GetNetworkManager();
    if (!m_RegistrationClient.IsAttached() || m_RegistrationPeer != &manager.GetPeer()) {
        DetachRegistrationClient();
        manager.GetPeer().AttachPlugin(&m_RegistrationClient);
        m_RegistrationPeer = &manager.GetPeer();
    }
    if (!EnsureRegistrationConnection()) return;
    RebuildCells();
    m_LastUpdateTime = Now();
    SendRowUpdate();
    m_Registered = true;
    NET_TRACE("Sent host registration to master server, registering a %sNAT assisted game as\n \"%s\", %d, %d, %s, \"%s\"",
              manager.GetUseNat() ? "" : "non-", m_GameName.c_str(), ORVEX_FILE_ID::AsInt(m_Cells[2].value),
              ORVEX_FILE_ID::AsInt(m_Cells[3].value), ORVEX_FILE_ID::AsInt(m_Cells[4].value) ? "password protected" : "not password protected",
              m_Comment.c_str());
}

void MasterServerInterface::SendRowUpdate() {
    NetKit::RowUpdate update;
    update.table = m_GameType;
    update.updateMode = 1;
    update.hasRowId = m_Identifier != -1;
    update.rowId = uint32_t(m_Identifier);
    update.cells = m_Cells;
    if (!update.hasRowId) {
        for (UnansweredRow& row : m_UnansweredRows) row.wanted = false;
        m_UnansweredRows.push_back({m_GameType, m_MasterAddress});
    } else {
        m_IdentifiedTable = m_GameType;
    }
    m_RegistrationClient.UpdateRow(m_MasterAddress, update);
}

void MasterServerInterface::SendHostUpdate() {
    SyncDebugLevel();
    // Unregistered, the host has no game type: the master takes no row without one, and the
    // identifier the next registration asks for would be paired with this update.
    if (m_GameType.empty()) return;
    if (!EnsureRegistrationConnection() || !RebuildCells()) return;
    m_LastUpdateTime = Now();
    SendRowUpdate();
    if (m_Identifier == -1) NET_LOG("Sent new host update to master server");
    else NET_LOG("Sent host update to master server with identifier %d", m_Identifier);
    m_Registered = true;
}

bool MasterServerInterface::RebuildCells() {
    NetworkManager& manager = GetNetworkManager();
    const std::vector<std::string> addresses = m_LocalAddresses();
    if (addresses.empty()) NET_ERROR("Could not retrieve internal IP address. Host registration failed.");
    std::string block;
    for (const std::string& address : addresses) {
        std::string slot = address.substr(0, kAddressSlotBytes - 1);
        slot.resize(kAddressSlotBytes, '\0');
        block += slot;
    }
    const int self = m_DedicatedServer ? 0 : 1;
    // A count at the top of the range stays there: wrapped, a server of the largest limit was listed with a negative one.
    const auto withSelf = [self](int count) { return int(std::min<int64_t>(int64_t(count) + self, INT32_MAX)); };
    using NetKit::CellType;
    Cells cells{
        ORVEX_FILE_ID::NumberCell("NAT", manager.GetUseNat() ? 1 : 0),
        ORVEX_FILE_ID::BytesCell("Game name", CellType::kText, m_GameName),
        ORVEX_FILE_ID::NumberCell("Connected players", withSelf(manager.GetPlayerCount())),
        ORVEX_FILE_ID::NumberCell("Player limit", withSelf(manager.GetMaxConnections())),
        ORVEX_FILE_ID::NumberCell("Password protected", manager.GetPeer().GetIncomingPassword().empty() ? 0 : 1),
        ORVEX_FILE_ID::BytesCell("IP address", CellType::kBinary, std::move(block)),
        ORVEX_FILE_ID::NumberCell("Port", manager.GetPort()),
        ORVEX_FILE_ID::BytesCell("Comment", CellType::kText, m_Comment),
    };
    if (ORVEX_FILE_ID::SameCells(cells, m_Cells)) return false;
    m_Cells = std::move(cells);
    return true;
}

void MasterServerInterface::UnregisterHost() {
    SyncDebugLevel();
    if (RemoveRow() && GetNetworkManager().IsServer()) DetachRegistrationClient();
    m_GameType.clear();
    m_GameName.clear();
    m_Comment.clear();
    m_Registered = false;
}

void MasterServerInterface::EndSession() {
    UnregisterHost();
    StopQuery();
    // The connect a registration waits for ends with the session's peer and has no outcome to end
    // the wait: pending, it would drop every registration of the sessions after it.
    m_RegistrationPending = false;
    m_UnansweredRows.clear();
}

bool MasterServerInterface::RemoveRow() {
    NetworkManager& manager = GetNetworkManager();
    const bool connected = manager.GetPeer().IsActive() && manager.GetPeer().IsConnected(m_MasterAddress);
    if (connected) m_RegistrationClient.RemoveRow(m_MasterAddress, {m_GameType, {}, uint32_t(m_Identifier)});
    m_Identifier = -1;
    // Rows whose identifier is still to come are let go too; without the connection no answer comes.
    for (UnansweredRow& row : m_UnansweredRows) row.wanted = false;
    if (!connected) ForgetRowsOf(m_MasterAddress);
    return connected;
}

void MasterServerInterface::ForgetRowsOf(const NetKit::Address& master) {
    std::erase_if(m_UnansweredRows, [&master](const UnansweredRow& row) { return row.master == master; });
}

bool MasterServerInterface::KeepIdentifiedRow(uint32_t identifier, const NetKit::Address& master) {
    std::string table;
    // Each master answers only the rows sent to it: one left behind by a redirect may still owe some.
    const auto asked = std::find_if(m_UnansweredRows.begin(), m_UnansweredRows.end(),
                                    [&master](const UnansweredRow& row) { return row.master == master; });
    if (asked == m_UnansweredRows.end()) {
        // No new row was asked for: the master made one for an update naming a row it had let go
        // (with a lost connection). It is the host's while registered; unregistered since, it is let go.
        // A registration sent before that answer came took it, and this one is the registration's:
        // the row held goes, or the host stays listed twice. It was made in the updated row's table,
        // which a registration under another game type left.
        if (!m_GameType.empty()) {
            if (m_Identifier != -1 && uint32_t(m_Identifier) != identifier && m_IdentifierMaster == master) {
                SendRowRemoval(m_GameType, uint32_t(m_Identifier), master);
                if (!m_IdentifiedTable.empty() && m_IdentifiedTable != m_GameType)
                    SendRowRemoval(m_IdentifiedTable, uint32_t(m_Identifier), master);
            }
            return true;
        }
        table = m_IdentifiedTable;
    } else {
        UnansweredRow row = std::move(*asked);
        m_UnansweredRows.erase(asked);
        if (row.wanted) return true;
        table = std::move(row.table);
    }
    NET_LOG("Removing row %u from master server, let go before its identifier came", identifier);
    SendRowRemoval(table, identifier, master);
    return false;
}

void MasterServerInterface::SendRowRemoval(const std::string& table, uint32_t identifier, const NetKit::Address& master) {
    NetKit::BitStream removal;
    NetKit::WriteRowRemoval(removal, {table, {}, identifier});
    GetNetworkManager().GetPeer().Send(removal, NetKit::Priority::kHigh, NetKit::Reliability::kReliableOrdered, 0, master, false);
}

void MasterServerInterface::DetachRegistrationClient() {
    // A peer that went away has detached the client itself.
    if (m_RegistrationClient.IsAttached()) m_RegistrationPeer->DetachPlugin(&m_RegistrationClient);
    m_RegistrationPeer = nullptr;
}

void MasterServerInterface::QueryHostList(const std::string& gameType) {
    SyncDebugLevel();
    if (ORVEX_FILE_ID::RefuseRequestTooDeep("ask the master server for the host list")) return;
    const CallbackNesting nesting(ORVEX_FILE_ID::s_RequestNesting);
    m_LastQueryTime = Now();
    if (m_QueryPending) return;
    if (gameType.empty()) {
        NET_ERROR("Empty game type given in QueryHostList(), aborting query.");
        return;
    }
    m_QueryGameType = gameType;
    ResolveMasterAddress();
    if (m_QueryPeer->IsActive() && m_QueryPeer->IsConnected(m_MasterAddress)) {
        m_QueryClient.QueryTable(m_MasterAddress, {m_QueryGameType, {}});
        return;
    }
    // A connect that never began has no outcome to end the wait: pending, it would drop every later query.
    m_QueryPending = ConnectQueryPeer();
}

void MasterServerInterface::StopQuery() {
    m_QueryPeer->Shutdown(200, 0, ORVEX_FILE_ID::kLow);
    m_QueryPeer->DetachPlugin(&m_QueryClient);
    // No connection is left to send a waiting query: pending, it would drop every later one.
    m_QueryPending = false;
}

bool MasterServerInterface::ResolveMasterAddress() {
    if (m_MasterAddress.ip != NetKit::Address().ip) return true;
    NetKit::Address resolved;
    const std::string& host = GetNetworkSettings().masterServerHost;
    if (host.empty() || !NetKit::ResolveHostName(host.c_str(), m_MasterAddress.port, resolved)) {
        NET_ERROR("Cannot resolve master server address, you must be connected to the internet before using it or set the address to "
                  "something accessible to you.");
        return false;
    }
    m_MasterAddress = resolved;
    return true;
}

bool MasterServerInterface::EnsureRegistrationConnection() {
    NetKit::Peer& peer = GetNetworkManager().GetPeer();
    const bool resolved = ResolveMasterAddress();
    if (resolved && peer.IsActive() && peer.IsConnected(m_MasterAddress)) return true;
    const std::string host = m_MasterAddress.ToString(false);
    const bool connecting = resolved && peer.Connect(host.c_str(), m_MasterAddress.port, nullptr, 0);
    if (!connecting) {
        NET_ERROR("Internal error while attempting to connect to master server\n");
        ORVEX_FILE_ID::SendEvent(kMsgOnFailedToConnectToMasterServer, -5);
    }
    NET_LOG("Attempting to connect to master server at %s:%d", host.c_str(), int(m_MasterAddress.port));
    // A refused connect has no outcome to end the wait: pending, it would drop every later registration.
    if (connecting) m_RegistrationPending = true;
    return false;
}

bool MasterServerInterface::ConnectQueryPeer() {
    if (!ResolveMasterAddress()) return false;
    // Still connected to a master left behind (a redirect, a new address): its one connection
    // would refuse the connect to the master in use, and every later host list with it.
    if (m_QueryPeer->IsActive() && m_QueryPeer->GetConnectionCount() > 0) StopQuery();
    if (!m_QueryPeer->IsActive() && !m_QueryPeer->Startup(1, 0, 30)) {
        ORVEX_FILE_ID::SendEvent(kMsgOnFailedToConnectToMasterServer, -2);
        return false;
    }
    m_QueryPeer->AttachPlugin(&m_QueryClient);
    const std::string host = m_MasterAddress.ToString(false);
    if (m_QueryPeer->Connect(host.c_str(), m_MasterAddress.port, nullptr, 0)) return true;
    if (m_QueryPeer->GetConnectionCount() >= m_QueryPeer->GetMaximumConnections()) {
        NET_ERROR("Internal error while connecting to master server. Too many connected peers.");
        return false;
    }
    NET_ERROR("Internal error while attempting to connect to master server.");
    ORVEX_FILE_ID::SendEvent(kMsgOnFailedToConnectToMasterServer, -3);
    return false;
}

void MasterServerInterface::HandlePacket(const NetKit::Packet& packet, bool fromQueryPeer) {
    SyncDebugLevel();
    if (packet.data.empty()) return;
    const std::string sender = packet.sender.ToString();
    const uint8_t number = packet.data[0];
    using namespace NetKit;
    const bool ending = number == kMessageDisconnection || number == kMessageConnectionLost;
    // The registration's connection ended (not the query's): the rows it owed an identifier for went
    // with it, a master's left behind too.
    if (ending && !fromQueryPeer) ForgetRowsOf(packet.sender);
    if (ending && m_OldMasterAddress.IsAssigned() && packet.sender == m_OldMasterAddress && packet.sender != m_MasterAddress) return;
    // A connect begun before a redirect may end after it: only the master in use has the registration.
    const bool leftBehind = !fromQueryPeer && packet.sender != m_MasterAddress;
    const bool registration = !fromQueryPeer && !leftBehind;
    // Each outcome is taken before the scripts hear of it: a script that registers or asks for the
    // host list again from there starts a wait of its own, which clearing it after would drop.
    switch (number) {
        case kMessageConnectionAccepted:
            NET_LOG("Connected to master server at %s", sender.c_str());
            // The connection a registration waited for: it goes out now, whenever the last one
            // did, or a host moved by a redirect or a lost connection would drop off the list.
            // Each peer's connection sends only what waited for it: the other is still under way,
            // and asked for again it would be refused and lost.
            if (m_RegistrationPending && registration) {
                m_RegistrationPending = false;
                if (!m_GameType.empty() && !m_GameName.empty()) SendRegistration();
            }
            if (m_QueryPending && fromQueryPeer) {
                m_QueryPending = false;
                QueryAgain();
            }
            break;
        case kMessageConnectionAttemptFailed:
            NET_ERROR("Failed to connect to master server at %s", sender.c_str());
            // A query that could not connect leaves the registration, which has a connection of its own.
            if (registration) {
                m_RegistrationPending = false;
                m_Registered = false;
            }
            ORVEX_FILE_ID::SendEvent(kMsgOnFailedToConnectToMasterServer, number);
            break;
        case kMessageAlreadyConnected:
            NET_ERROR("Already connected to the master server, the server probably hasn't cleaned up because of an abrupt disconnection.");
            m_QueryPending = false;
            // The refused connect sends no waiting registration; the next one, once the master server
            // has let the old connection go, must go out.
            if (registration) m_RegistrationPending = false;
            ORVEX_FILE_ID::SendEvent(kMsgOnFailedToConnectToMasterServer, number);
            break;
        case kMessageDisconnection:
            NET_LOG("Disconnected from master server");
            m_QueryPending = false;
            ORVEX_FILE_ID::SendEvent(kMsgOnDisconnectedFromMasterServer, number);
            break;
        case kMessageConnectionLost:
            // Only a host that registered has host information to resend; a lost query connection
            // on a server that never registered would otherwise register a nameless host. The
            // registration has a connection of its own: the query's loss leaves it registered (or
            // its listing would never be updated again) and leaves its reconnect waiting.
            if (GetNetworkManager().IsServer() && !m_GameType.empty() && !fromQueryPeer) {
                NET_LOG("Lost connection to master server, reconnecting and resending host info");
                m_RegistrationPending = false;
                m_Registered = false;
                SendHostUpdate();
            } else {
                NET_ERROR("Connection with master server lost");
                m_QueryPending = false;
                ORVEX_FILE_ID::SendEvent(kMsgOnDisconnectedFromMasterServer, number);
            }
            break;
        case kMessageBanned:
            NET_ERROR("Temporarily banned from the master server");
            // The refused connection sends no waiting registration; the next one, once the ban ends, must go out.
            if (!leftBehind) m_RegistrationPending = false;
            ORVEX_FILE_ID::SendEvent(kMsgOnFailedToConnectToMasterServer, number);
            break;
        case kMessageNoFreeIncomingConnections:
            NET_ERROR("The master server at %s has no free incoming connections", sender.c_str());
            // As for a ban: the next registration, once there is room, must go out.
            if (!leftBehind) m_RegistrationPending = false;
            ORVEX_FILE_ID::SendEvent(kMsgOnFailedToConnectToMasterServer, number);
            break;
        case kMessageDatabaseQueryReply: ReceiveHostList(packet); break;
        case kMessageDatabaseUnknownTable: NET_ERROR("Unkown game type"); break;
        case kMessageDatabaseIncorrectPassword: NET_ERROR("Incorrect master server password"); break;
        case ORVEX_FILE_ID::kMessageIdentifier: {
            BitStream stream(packet.Data(), packet.Length());
            uint32_t identifier = 0;
            if (!stream.SkipBits(8) || !stream.ReadU32(identifier)) {
                NET_ERROR("Malformed identifier from master server (%s)", sender.c_str());
                break;
            }
            NET_LOG("Received identifier %u from master server", identifier);
            if (!KeepIdentifiedRow(identifier, packet.sender)) break;
            m_Identifier = int(identifier);
            m_IdentifierMaster = packet.sender;
            ORVEX_FILE_ID::SendEvent(kMsgOnMasterServerEvent, 3);
            break;
        }
        case ORVEX_FILE_ID::kMessageRedirect: ReceiveRedirect(packet); break;
        case ORVEX_FILE_ID::kMessageText: ReceiveText(packet); break;
        default: NET_ERROR("Unknown message from master server (%s) %d", sender.c_str(), int(number));
    }
}

void MasterServerInterface::ReceiveHostList(const NetKit::Packet& packet) {
    NET_LOG("Incoming host list query response from master server.");
    NetKit::BitStream stream(packet.Data(), packet.Length());
    NetKit::Table table;
    m_HostList.clear();
    const bool decoded = stream.SkipBits(8) && NetKit::ReadTable(stream, table);
    if (!decoded) NET_ERROR("Malformed host list from master server (%s)", packet.sender.ToString().c_str());
    const bool shaped = decoded && table.columns.size() >= ORVEX_FILE_ID::kHostColumnCount;
    for (const NetKit::TableRow& row : table.rows) {
        using namespace ORVEX_FILE_ID;
        const bool valid = shaped && HasText(table, row, kColumnName) && table.columns[kColumnAddresses].type == NetKit::CellType::kBinary &&
                           row.cells[kColumnAddresses].present && !row.cells[kColumnAddresses].bytes.empty() && table.columns[kColumnPort].type == NetKit::CellType::kNumber &&
                           IsPort(AsInt(row.cells[kColumnPort])) && HasText(table, row, kColumnGuid);
        if (!valid) {
            NET_ERROR("Received malformed data in the host list from the master server\n");
            continue;
        }
        HostData host;
        host.useNat = AsInt(row.cells[kColumnNat]);
        host.gameType = m_QueryGameType;
        host.gameName = row.cells[kColumnName].bytes;
        host.connectedPlayers = AsInt(row.cells[kColumnPlayers]);
        host.playerLimit = AsInt(row.cells[kColumnLimit]);
        host.passwordProtected = AsInt(row.cells[kColumnPassword]) != 0;
        host.port = AsInt(row.cells[kColumnPort]);
        if (HasText(table, row, kColumnComment)) host.comment = row.cells[kColumnComment].bytes;
        host.guid = row.cells[kColumnGuid].bytes;
        const std::string& block = row.cells[kColumnAddresses].bytes;
        if (block.size() % kAddressSlotBytes != 0) {
            NET_ERROR("Malformed data inside IP information packet. Size was %f", double(block.size()));
        } else {
            // Each slot is read within its own 16 bytes, whether or not a zero byte ends it.
            for (size_t slot = 0; slot < block.size() && block[slot] != '\0'; slot += kAddressSlotBytes)
                host.ip.emplace_back(block.data() + slot, strnlen(block.data() + slot, kAddressSlotBytes));
        }
        m_HostList.push_back(std::move(host));
    }
    ORVEX_FILE_ID::SendEvent(kMsgOnMasterServerEvent, 4);
}

void MasterServerInterface::ReceiveRedirect(const NetKit::Packet& packet) {
    NetKit::BitStream stream(packet.Data(), packet.Length());
    NetKit::Address hostUpdates, facilitator;
    if (!stream.SkipBits(8) || !stream.ReadAddress(hostUpdates) || !stream.ReadAddress(facilitator)) {
        NET_ERROR("Malformed redirect from master server (%s)", packet.sender.ToString().c_str());
        return;
    }
    GetNetworkManager().PointFacilitatorAt(facilitator);
    // A server that only asked for host lists has its queries moved, as a client has, or they would
    // stay with the old master.
    const bool host = HasHostToMove();
    MoveTo(hostUpdates);
    if (host) {
        NET_LOG("Redirecting master server host updates to %s", m_MasterAddress.ToString().c_str());
        NET_LOG("Changing facilitator location to %s", facilitator.ToString().c_str());
        MoveHost();
    } else {
        NET_LOG("Redirecting master server host list queries to %s", m_MasterAddress.ToString().c_str());
        NET_LOG("Changing facilitator location to %s", facilitator.ToString().c_str());
        StopQuery();
        QueryAgain();
    }
}

void MasterServerInterface::ReceiveText(const NetKit::Packet& packet) {
    NetKit::BitStream stream(packet.Data(), packet.Length());
    uint32_t length = 0;
    if (!stream.SkipBits(8) || !stream.ReadU32(length) || length == 0) return;
    if (uint64_t(length) * 8 > stream.GetNumberOfUnreadBits()) {
        NET_ERROR("Malformed message from master server (%s)", packet.sender.ToString().c_str());
        return;
    }
    std::string text(length, '\0');
    stream.ReadBytes(text.data(), length);
    text.resize(strnlen(text.data(), length));
    NET_REPORT_LOG("Message from master server: %s", text.c_str());
}

void MasterServerInterface::Update() {
    SyncDebugLevel();
    const double now = Now();
    if (m_UpdateRate > 0 && m_Registered && now - m_LastUpdateTime > double(m_UpdateRate) && m_GameName.size() >= 2 && !m_RegistrationPending)
        SendHostUpdate();
    if (!m_QueryPeer->IsActive()) return;
    // Taken before an idle peer is shut down: a host list that came while the frames stood still
    // (the app away) would go with it.
    while (NetKit::PacketPtr packet = m_QueryPeer->Receive()) {
        // The query's own connection was refused or failed: nothing will send the waiting query, and the next must go out.
        if (!packet->data.empty() && ORVEX_FILE_ID::EndsConnectAttempt(packet->data[0])) m_QueryPending = false;
        HandlePacket(*packet, true);
    }
    if (m_QueryPeer->IsActive() && !m_Registered && !m_RegistrationPending && now - m_LastQueryTime > kQueryIdleSeconds) {
        m_QueryPeer->Shutdown(50, 0, ORVEX_FILE_ID::kLow);
        // A query still waiting (the frames stopped while the app was away) loses its connect with the
        // peer: pending, it would drop every later query.
        m_QueryPending = false;
    }
}

void MasterServerInterface::ApplicationQuit() {
    m_QueryPeer->Shutdown(100, 0, ORVEX_FILE_ID::kLow);
    m_HostList.clear();
    m_MasterAddress = NetKit::Address();
    m_MasterAddress.port = kDefaultMasterServerPort;
    m_RegistrationPending = m_QueryPending = m_Registered = m_DedicatedServer = false;
    m_GameType.clear();
    m_GameName.clear();
    m_Comment.clear();
    m_Identifier = -1;
    m_UnansweredRows.clear();
    m_UpdateRate = 10;
}

MasterServerInterface* GetMasterServerInterfacePtr() {
    if (Object* manager = GetManagerPtrFromContext(kMasterServerInterfaceIndex)) return static_cast<MasterServerInterface*>(manager);
    return ORVEX_FILE_ID::g_OwnInterface;
}

MasterServerInterface& GetMasterServerInterface() {
    if (MasterServerInterface* manager = GetMasterServerInterfacePtr()) return *manager;
    static MasterServerInterface standIn(kMemNetwork);
    ORVEX_FILE_ID::g_OwnInterface = &standIn;
    return standIn;
}

void MasterServerInterface::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassGlobalGameManager) == nullptr) GlobalGameManager::RegisterClass();
    Object::RegisterClass(kClassMasterServerInterface, kClassGlobalGameManager, "MasterServerInterface", sizeof(MasterServerInterface),
                          &ProduceObject<MasterServerInterface>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(MasterServerInterface, kClassMasterServerInterface, &MasterServerInterface::RegisterClass, nullptr, nullptr,
                               nullptr)
