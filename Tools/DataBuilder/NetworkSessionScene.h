// A one-level data folder for two players on one machine, one the server and one its client: the
// network session's script (its role and port from the preferences) with a view for its calls, a
// crate whose transform is synchronised reliably with deltas, a ball whose body is synchronised
// unreliably, and a network prefab (its transform observed) the client spawns, moves and destroys.
#pragma once
#include <string>

inline constexpr const char* kNetworkSessionScene = "NetworkSession";
// The network prefab's asset GUID in the network manager's table.
inline constexpr unsigned kNetworkSpawnGUID[4] = {0x4e657401u, 0x53706177u, 0x6e000000u, 1u};

// Writes the folder; false, logged, when it cannot be built.
bool RunNetworkSessionDataFolderBuild(const std::string& folder);
