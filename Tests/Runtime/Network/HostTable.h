// A master server's host-list table as its query reply carries it: its own four columns, the
// eight cells of each host and the owner's identifier text.
#pragma once
#include <string>
#include <vector>

#include "Platform/NetKit/LightweightDatabase.h"

namespace NetworkTest {

inline NetKit::Table HostTable() {
    NetKit::Table table;
    using NetKit::CellType;
    table.columns = {{"Row ID", CellType::kNumber},      {"Owner address", CellType::kText},   {"Owner port", CellType::kNumber},
                     {"Updated", CellType::kNumber},     {"NAT", CellType::kNumber},           {"Game name", CellType::kText},
                     {"Connected players", CellType::kNumber}, {"Player limit", CellType::kNumber}, {"Password protected", CellType::kNumber},
                     {"IP address", CellType::kBinary},  {"Port", CellType::kNumber},          {"Comment", CellType::kText},
                     {"Owner ID", CellType::kText}};
    return table;
}

inline void AddRow(NetKit::Table& table, const std::string& name, double port, const std::string& addresses, double players = 2) {
    std::vector<NetKit::CellValue> cells(table.columns.size());
    cells[4] = {true, 1, {}};
    cells[5] = {true, 0, name};
    cells[6] = {true, players, {}};
    cells[7] = {true, 8, {}};
    cells[8] = {true, 0, {}};
    cells[9] = {true, 0, addresses};
    cells[10] = {true, port, {}};
    cells[12] = {true, 0, "42"};
    table.rows.push_back({uint32_t(table.rows.size() + 1), std::move(cells)});
}

// One 16-byte address slot of the "IP address" cell.
inline std::string Slot(const std::string& address) {
    std::string slot = address;
    slot.resize(16, '\0');
    return slot;
}

}  // namespace NetworkTest
