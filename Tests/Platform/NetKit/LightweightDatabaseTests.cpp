// The lightweight database's encodings: tables and requests round-trip, and every decoder refuses
// what did not arrive whole, leaving its result empty.
#include <gtest/gtest.h>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/LightweightDatabase.h"

namespace {

using namespace NetKit;

// A cell is its presence, its number and its bytes, and the column's type decides which of the two
// values counts. The second row has an absent cell and one that is present but empty, which the
// encoding must keep apart.
Table HostTable() {
    Table table;
    table.columns = {{"Row ID", CellType::kNumber}, {"Game name", CellType::kText}, {"IP address", CellType::kBinary}};
    // The length of 16 is given by hand: eight characters and eight zero bytes, which a plain C
    // string would lose.
    table.rows.push_back({7, {{true, 7.0, {}}, {true, 0.0, "Arena"}, {true, 0.0, std::string("10.0.0.1\0\0\0\0\0\0\0\0", 16)}}});
    table.rows.push_back({9, {{true, -2.5, {}}, {}, {true, 0.0, {}}}});
    return table;
}

TEST(LightweightDatabase, TableRoundTripsWithAbsentAndEmptyCells) {
    BitStream stream;
    WriteTable(stream, HostTable());
    Table read;
    ASSERT_TRUE(ReadTable(stream, read));
    ASSERT_EQ(read.columns.size(), 3u);
    EXPECT_EQ(read.columns[2].name, "IP address");
    EXPECT_EQ(read.columns[2].type, CellType::kBinary);
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[0].rowId, 7u);
    EXPECT_EQ(read.rows[0].cells[1].bytes, "Arena");
    EXPECT_EQ(read.rows[0].cells[2].bytes.size(), 16u);
    EXPECT_DOUBLE_EQ(read.rows[1].cells[0].number, -2.5);
    EXPECT_FALSE(read.rows[1].cells[1].present);
    EXPECT_TRUE(read.rows[1].cells[2].present);
    EXPECT_TRUE(read.rows[1].cells[2].bytes.empty());
}

TEST(LightweightDatabase, EveryCutShortTableIsRefusedAndLeftEmpty) {
    BitStream whole;
    WriteTable(whole, HostTable());
    // Tries each length from nothing up to one byte short of the whole table.
    for (uint32_t length = 0; length < whole.GetNumberOfBytesUsed(); ++length) {
        BitStream cut(whole.GetData(), length);
        // Starts out filled, so a refusal that left old or half-read contents behind would show.
        Table read = HostTable();
        EXPECT_FALSE(ReadTable(cut, read)) << length;
        EXPECT_TRUE(read.columns.empty() && read.rows.empty()) << length;
    }
}

TEST(LightweightDatabase, ClaimsBeyondWhatArrivedAreRefused) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // Counts and lengths are four bytes, highest first. {0, 0, 1, 1} asks for 257 columns, and the
    // name claims 2147483647 bytes where one follows. The last case is well formed up to its final
    // byte: one column "a", one row with id 1, then a presence of 2.
    const Case cases[] = {
        {"too many columns", {0, 0, 1, 1}},
        {"a name longer than the packet", {0, 0, 0, 1, 0x7F, 0xFF, 0xFF, 0xFF, 'a'}},
        {"an unknown column type", {0, 0, 0, 1, 0, 0, 0, 1, 'a', 3, 0, 0, 0, 0}},
        {"more rows than bytes", {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"a presence byte other than 0 or 1", {0, 0, 0, 1, 0, 0, 0, 1, 'a', 0, 0, 0, 0, 1, 0, 0, 0, 1, 2}},
    };
    for (const Case& each : cases) {
        BitStream stream(each.bytes.data(), each.bytes.size());
        Table read;
        EXPECT_FALSE(ReadTable(stream, read)) << each.what;
    }
}

TEST(LightweightDatabase, RequestsCarryTheirVersionAndRoundTrip) {
    const DatabaseVersion version{2, 0, 0};
    RowUpdate update;
    update.table = "Orvex";
    update.hasRowId = true;
    update.rowId = 12;
    // Each cell brings its own column name and type, since an update has no column list as a table
    // does.
    update.cells = {{"Port", CellType::kNumber, {true, 25000.0, {}}}, {"Comment", CellType::kText, {true, 0.0, "hi"}}};
    BitStream stream;
    WriteRowUpdate(stream, version, update);
    EXPECT_EQ(stream.GetData()[0], kMessageDatabaseUpdateRow);
    EXPECT_EQ(stream.GetData()[1], 2);
    EXPECT_EQ(stream.GetData()[2], 0);
    EXPECT_EQ(stream.GetData()[3], 0);
    // Steps over the message id, which the readers do not take themselves. The version comes next
    // and has to be read before the update.
    stream.SkipBits(8);
    DatabaseVersion readVersion{};
    RowUpdate read;
    ASSERT_TRUE(ReadDatabaseVersion(stream, readVersion));
    EXPECT_EQ(readVersion, version);
    ASSERT_TRUE(ReadRowUpdate(stream, read));
    EXPECT_EQ(read.table, "Orvex");
    EXPECT_TRUE(read.hasRowId);
    EXPECT_EQ(read.rowId, 12u);
    ASSERT_EQ(read.cells.size(), 2u);
    EXPECT_EQ(read.cells[1].value.bytes, "hi");

    BitStream query;
    WriteTableQuery(query, version, {"Orvex", {}});
    EXPECT_EQ(query.GetData()[0], kMessageDatabaseQueryTable);
    EXPECT_EQ(query.GetData()[1], 2);
    // Passes the id and the three version bytes in one go, 8 + 24 bits, to reach the query itself.
    query.SkipBits(32);
    TableQuery readQuery;
    ASSERT_TRUE(ReadTableQuery(query, readQuery));
    EXPECT_EQ(readQuery.table, "Orvex");

    BitStream removal;
    WriteRowRemoval(removal, {"Orvex", {}, 12});
    EXPECT_EQ(removal.GetData()[0], kMessageDatabaseRemoveRow);
    // A removal is written without a version, so only the id is skipped here.
    removal.SkipBits(8);
    RowRemoval readRemoval;
    ASSERT_TRUE(ReadRowRemoval(removal, readRemoval));
    EXPECT_EQ(readRemoval.rowId, 12u);
}

}  // namespace
