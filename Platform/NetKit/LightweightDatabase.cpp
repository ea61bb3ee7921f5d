/*
 * Turns database tables and requests into bit streams and back, and sends requests through an
 * attached peer. The writers put the message number first, and the version where there is one,
 * while the request readers expect both to be consumed already. Readers decode into a local result
 * and move it out only when everything was read, checking counts before they allocate for them.
 * DatabaseClient builds a fresh stream for each request and passes it to SendTo.
 */
#include "Platform/NetKit/LightweightDatabase.h"

#include <bit>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/Peer.h"

namespace NetKit {

namespace { namespace ORVEX_FILE_ID {

// Every text and block is a u32 byte count and the bytes; a count beyond what is left fails.
bool ReadBlock(BitStream& stream, std::string& text) {
    uint32_t length = 0;
    if (!stream.ReadU32(length)) return false;
    // Tested before the string is allocated, so a false count cannot demand a huge buffer. The
    // product is taken in 64 bits: in 32 bits a length of 0x20000000 times 8 would wrap to 0 and
    // pass.
    if (uint64_t(length) * 8 > stream.GetNumberOfUnreadBits()) return false;
    std::string bytes(length, '\0');
    if (length > 0 && !stream.ReadBytes(bytes.data(), length)) return false;
    text = std::move(bytes);
    return true;
}

bool ReadCellType(BitStream& stream, CellType& type) {
    uint8_t value = 0;
    // Only 0 to 2 are cell types; checking before the cast keeps other values out of the enum.
    if (!stream.ReadU8(value) || value >= kCellTypeCount) return false;
    type = CellType(value);
    return true;
}

// An absent value is a single zero byte. The type is not written here, so the reader must know it
// already, from the table's column or from the named cell.
void WriteValue(BitStream& stream, CellType type, const CellValue& value) {
    stream.WriteU8(value.present ? 1 : 0);
    if (!value.present) return;
    // Sends the double's exact bit pattern, so no precision is lost to formatting.
    if (type == CellType::kNumber) stream.WriteU64(std::bit_cast<uint64_t>(value.number));
    else WriteDatabaseText(stream, value.bytes);
}

bool ReadValue(BitStream& stream, CellType type, CellValue& value) {
    uint8_t present = 0;
    if (!stream.ReadU8(present) || present > 1) return false;
    // Resets the cell first, so an absent value keeps nothing of what was there before.
    value = CellValue{};
    if (present == 0) return true;
    value.present = true;
    if (type != CellType::kNumber) return ReadBlock(stream, value.bytes);
    uint64_t bits = 0;
    if (!stream.ReadU64(bits)) return false;
    value.number = std::bit_cast<double>(bits);
    return true;
}

void WriteHeader(BitStream& stream, uint8_t number, const DatabaseVersion* version, const std::string& table, const std::string& password) {
    stream.WriteU8(number);
    // Only the row removal passes null here, as it carries no version. Elsewhere the three bytes
    // sit between the number and the table name.
    if (version != nullptr) stream.WriteBytes(version->data(), version->size());
    WriteDatabaseText(stream, table);
    WriteDatabaseText(stream, password);
}

bool ReadNames(BitStream& stream, std::string& table, std::string& password) {
    return ReadBlock(stream, table) && ReadBlock(stream, password);
}

}}  // namespace ::ORVEX_FILE_ID

void WriteDatabaseText(BitStream& stream, const std::string& text) {
    stream.WriteU32(uint32_t(text.size()));
    stream.WriteBytes(text.data(), text.size());
}

bool ReadDatabaseText(BitStream& stream, std::string& text) { return ORVEX_FILE_ID::ReadBlock(stream, text); }

bool ReadDatabaseVersion(BitStream& stream, DatabaseVersion& version) { return stream.ReadBytes(version.data(), version.size()); }

void WriteTable(BitStream& stream, const Table& table) {
    stream.WriteU32(uint32_t(table.columns.size()));
    for (const TableColumn& column : table.columns) {
        WriteDatabaseText(stream, column.name);
        stream.WriteU8(uint8_t(column.type));
    }
    stream.WriteU32(uint32_t(table.rows.size()));
    for (const TableRow& row : table.rows) {
        stream.WriteU32(row.rowId);
        // Runs over the columns, not the row's cells, because the reader expects one value per
        // column. With three columns and two cells the third goes out as absent; cells beyond the
        // last column are not sent.
        for (size_t column = 0; column < table.columns.size(); ++column)
            ORVEX_FILE_ID::WriteValue(stream, table.columns[column].type, column < row.cells.size() ? row.cells[column] : CellValue{});
    }
}

bool ReadTable(BitStream& stream, Table& table) {
    // Clears the caller's table up front, so each failure below leaves it empty.
    table = Table{};
    Table result;
    uint32_t columnCount = 0;
    // The limit is checked before resize, which bounds the allocation.
    if (!stream.ReadU32(columnCount) || columnCount > kMaxTableColumns) return false;
    result.columns.resize(columnCount);
    for (TableColumn& column : result.columns)
        if (!ORVEX_FILE_ID::ReadBlock(stream, column.name) || !ORVEX_FILE_ID::ReadCellType(stream, column.type)) return false;
    uint32_t rowCount = 0;
    if (!stream.ReadU32(rowCount)) return false;
    // Each row costs its identifier and a presence byte per column: the count must fit what is left.
    const uint64_t rowBits = (4 + uint64_t(columnCount)) * 8;
    // With three columns a row takes at least (4 + 3) * 8 = 56 bits, so 70 unread bytes allow at
    // most 10 rows. At 256 columns the product still fits easily in 64 bits.
    if (uint64_t(rowCount) * rowBits > stream.GetNumberOfUnreadBits()) return false;
    result.rows.resize(rowCount);
    for (TableRow& row : result.rows) {
        if (!stream.ReadU32(row.rowId)) return false;
        row.cells.resize(columnCount);
        for (uint32_t column = 0; column < columnCount; ++column)
            if (!ORVEX_FILE_ID::ReadValue(stream, result.columns[column].type, row.cells[column])) return false;
    }
    table = std::move(result);
    return true;
}

void WriteRowUpdate(BitStream& stream, const DatabaseVersion& version, const RowUpdate& update) {
    ORVEX_FILE_ID::WriteHeader(stream, kMessageDatabaseUpdateRow, &version, update.table, update.password);
    stream.WriteU8(update.updateMode);
    stream.WriteU8(update.hasRowId ? 1 : 0);
    // Written even when hasRowId is false, so that the fields after it keep their place.
    stream.WriteU32(update.rowId);
    stream.WriteU32(uint32_t(update.cells.size()));
    for (const NamedCell& cell : update.cells) {
        WriteDatabaseText(stream, cell.name);
        // An update carries no column list, so each cell names its own type, ahead of the value
        // that needs it for decoding.
        stream.WriteU8(uint8_t(cell.type));
        ORVEX_FILE_ID::WriteValue(stream, cell.type, cell.value);
    }
}

// Unlike ReadTable this does not clear its target: on failure update keeps its former contents.
// The same holds for the removal and query readers.
bool ReadRowUpdate(BitStream& stream, RowUpdate& update) {
    RowUpdate result;
    uint8_t hasRowId = 0;
    uint32_t cellCount = 0;
    // The order of these tests is the order on the wire, and the cell count is limited before the
    // resize below.
    if (!ORVEX_FILE_ID::ReadNames(stream, result.table, result.password) || !stream.ReadU8(result.updateMode) || !stream.ReadU8(hasRowId) ||
        hasRowId > 1 || !stream.ReadU32(result.rowId) || !stream.ReadU32(cellCount) || cellCount > kMaxTableColumns)
        return false;
    result.hasRowId = hasRowId == 1;
    result.cells.resize(cellCount);
    for (NamedCell& cell : result.cells)
        if (!ORVEX_FILE_ID::ReadBlock(stream, cell.name) || !ORVEX_FILE_ID::ReadCellType(stream, cell.type) || !ORVEX_FILE_ID::ReadValue(stream, cell.type, cell.value)) return false;
    update = std::move(result);
    return true;
}

void WriteRowRemoval(BitStream& stream, const RowRemoval& removal) {
    ORVEX_FILE_ID::WriteHeader(stream, kMessageDatabaseRemoveRow, nullptr, removal.table, removal.password);
    stream.WriteU32(removal.rowId);
}

bool ReadRowRemoval(BitStream& stream, RowRemoval& removal) {
    RowRemoval result;
    if (!ORVEX_FILE_ID::ReadNames(stream, result.table, result.password) || !stream.ReadU32(result.rowId)) return false;
    removal = std::move(result);
    return true;
}

void WriteTableQuery(BitStream& stream, const DatabaseVersion& version, const TableQuery& query) {
    ORVEX_FILE_ID::WriteHeader(stream, kMessageDatabaseQueryTable, &version, query.table, query.password);
    // No column names (all columns), no filters, no row identifiers (all rows).
    stream.WriteU8(0);
    stream.WriteU8(0);
    stream.WriteU32(0);
}

bool ReadTableQuery(BitStream& stream, TableQuery& query) {
    TableQuery result;
    uint8_t columns = 0, filters = 0;
    uint32_t rows = 0;
    if (!ORVEX_FILE_ID::ReadNames(stream, result.table, result.password) || !stream.ReadU8(columns) || !stream.ReadU8(filters) || !stream.ReadU32(rows))
        return false;
    // A nonzero count would announce lists that this reader does not decode, so the whole query is
    // refused.
    if (columns != 0 || filters != 0 || rows != 0) return false;  // selections are not served
    query = std::move(result);
    return true;
}

bool DatabaseClient::SendTo(const Address& server, const BitStream& stream) {
    // Without an attached peer nothing is sent and the result is false. All requests share channel
    // 0 and ordered delivery, so a removal sent after an update to the same server is not
    // delivered ahead of it.
    return m_Peer != nullptr && m_Peer->Send(stream, Priority::kHigh, Reliability::kReliableOrdered, 0, server, false);
}

bool DatabaseClient::UpdateRow(const Address& server, const RowUpdate& update) {
    BitStream stream;
    WriteRowUpdate(stream, m_Version, update);
    return SendTo(server, stream);
}

bool DatabaseClient::RemoveRow(const Address& server, const RowRemoval& removal) {
    BitStream stream;
    WriteRowRemoval(stream, removal);
    return SendTo(server, stream);
}

bool DatabaseClient::QueryTable(const Address& server, const TableQuery& query) {
    BitStream stream;
    WriteTableQuery(stream, m_Version, query);
    return SendTo(server, stream);
}

}  // namespace NetKit
