// The lightweight database's decoders over any bytes: a table, a row update, a removal and a
// query, each refused cleanly or read within what arrived.
#include <cstdlib>

#include "Platform/NetKit/BitStream.h"
#include "Platform/NetKit/LightweightDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace NetKit;
    if (size == 0) return 0;
    BitStream stream(data + 1, size - 1);
    switch (data[0] % 4) {
        case 0: {
            Table table;
            if (ReadTable(stream, table)) {
                for (const TableRow& row : table.rows)
                    if (row.cells.size() != table.columns.size()) std::abort();
            } else if (!table.columns.empty() || !table.rows.empty()) {
                std::abort();
            }
            break;
        }
        case 1: {
            RowUpdate update;
            ReadRowUpdate(stream, update);
            break;
        }
        case 2: {
            RowRemoval removal;
            ReadRowRemoval(stream, removal);
            break;
        }
        default: {
            TableQuery query;
            ReadTableQuery(stream, query);
            break;
        }
    }
    if (stream.GetReadOffset() > stream.GetNumberOfBitsUsed()) std::abort();
    return 0;
}
