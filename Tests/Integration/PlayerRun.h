// Whole-player runs: the player binary as its own process on a data folder, and what its console
// shows.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace OrvexTest {

class TemporaryFolder;

struct PlayerRun {
    int status = -1;
    std::string log;
};

// The player's console (standard output and error together) and its exit status, run for 600
// ticks on `dataFolder` with "Home" of `folder` as its home and `extra` options; `launcher` runs
// the player (for example with address-space randomisation off).
PlayerRun RunPlayer(const TemporaryFolder& folder, const std::string& extra, const std::string& dataFolder,
                    const std::string& launcher = "");

// The same for the player run from `workingFolder` with `arguments` alone.
PlayerRun RunPlayerFrom(const std::string& workingFolder, const std::string& arguments);

// Each line is found after the one before it.
void ExpectInOrder(const std::string& log, const std::vector<std::string>& lines);

size_t CountOf(const std::string& log, const std::string& text);

// The saved state, in "Home" of `folder`, of a player who has won the first planet, which unlocked
// the second.
void WriteFirstPlanetWonHome(const TemporaryFolder& folder);

}  // namespace OrvexTest
