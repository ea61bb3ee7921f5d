// The lightweight database spoken with a table server: tables of typed columns whose rows are
// updated, removed and queried by name. Requests carry a three-byte version after their number
// (the removal excepted); replies carry a whole table. Every decoder is bounded by what arrived
// and fails cleanly, leaving its result empty.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/NetKit/Address.h"
#include "Platform/NetKit/PeerPlugin.h"

namespace NetKit {

class BitStream;

enum DatabaseMessage : uint8_t {
    kMessageDatabaseQueryTable = 75,
    kMessageDatabaseUpdateRow = 76,
    kMessageDatabaseRemoveRow = 77,
    kMessageDatabaseQueryReply = 78,
    kMessageDatabaseUnknownTable = 79,
    kMessageDatabaseIncorrectPassword = 80,
};

enum class CellType : uint8_t { kNumber = 0, kText = 1, kBinary = 2 };
constexpr uint8_t kCellTypeCount = 3;
// More columns than any table of ours has; a reply claiming more is refused.
constexpr uint32_t kMaxTableColumns = 256;

using DatabaseVersion = std::array<uint8_t, 3>;

struct CellValue {
    bool present = false;
    double number = 0.0;
    std::string bytes;  // text or binary
};

struct NamedCell {
    std::string name;
    CellType type = CellType::kNumber;
    CellValue value;
};

struct TableColumn {
    std::string name;
    CellType type = CellType::kNumber;
};

struct TableRow {
    uint32_t rowId = 0;
    std::vector<CellValue> cells;  // one per column
};

struct Table {
    std::vector<TableColumn> columns;
    std::vector<TableRow> rows;
};

struct RowUpdate {
    std::string table;
    std::string password;
    uint8_t updateMode = 1;
    bool hasRowId = false;
    uint32_t rowId = 0;
    std::vector<NamedCell> cells;
};

struct RowRemoval {
    std::string table;
    std::string password;
    uint32_t rowId = 0;
};

// All columns, no filters, all rows: the only query anyone sends.
struct TableQuery {
    std::string table;
    std::string password;
};

// The table encoding, in replies after the number.
void WriteTable(BitStream& stream, const Table& table);
bool ReadTable(BitStream& stream, Table& table);

// Requests, numbers included; the readers start after the number and the version.
void WriteRowUpdate(BitStream& stream, const DatabaseVersion& version, const RowUpdate& update);
void WriteRowRemoval(BitStream& stream, const RowRemoval& removal);
void WriteTableQuery(BitStream& stream, const DatabaseVersion& version, const TableQuery& query);
bool ReadRowUpdate(BitStream& stream, RowUpdate& update);
bool ReadRowRemoval(BitStream& stream, RowRemoval& removal);
bool ReadTableQuery(BitStream& stream, TableQuery& query);
bool ReadDatabaseVersion(BitStream& stream, DatabaseVersion& version);
// A reply's table name (79 and 80 carry only that).
void WriteDatabaseText(BitStream& stream, const std::string& text);
bool ReadDatabaseText(BitStream& stream, std::string& text);

// The sending side on a peer: each request goes to the table server with high priority, reliable
// ordered, channel 0. Replies reach the peer's caller as packets 78 to 80.
class DatabaseClient final : public PeerPlugin {
public:
    explicit DatabaseClient(DatabaseVersion version) : m_Version(version) {}
    void OnAttach(Peer& peer) override { m_Peer = &peer; }
    void OnDetach(Peer&) override { m_Peer = nullptr; }
    bool IsAttached() const { return m_Peer != nullptr; }

    bool UpdateRow(const Address& server, const RowUpdate& update);
    bool RemoveRow(const Address& server, const RowRemoval& removal);
    bool QueryTable(const Address& server, const TableQuery& query);

private:
    bool SendTo(const Address& server, const BitStream& stream);

    DatabaseVersion m_Version;
    Peer* m_Peer = nullptr;
};

}  // namespace NetKit
