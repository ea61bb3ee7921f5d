// Whole-player runs: the player binary as its own process on a data folder, and what its console
// shows.
#pragma once
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

namespace OrvexTest {

class TemporaryFolder;

// The OpenGL ES level of the test's registration (ORVEX_GLES, "2" or else 3).
inline int GLESLevelOfTheRun() {
    const char* setting = std::getenv("ORVEX_GLES");
    return setting != nullptr && std::string(setting) == "2" ? 2 : 3;
}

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

// A run kept for the tests of other processes: `folder`'s files, the log and the exit status go to
// the folder `kept`, replacing whatever an earlier run left there.
void KeepRun(const TemporaryFolder& folder, const PlayerRun& run, const std::string& kept);

// Copies a kept run's files into `folder` and reads its log and status; false when none is kept.
bool RestoreRun(const std::string& kept, const TemporaryFolder& folder, PlayerRun& run);

// Each line is found after the one before it.
void ExpectInOrder(const std::string& log, const std::vector<std::string>& lines);

size_t CountOf(const std::string& log, const std::string& text);

// The saved state, in "Home" of `folder`, of a player who has won the first planet, which unlocked
// the second.
void WriteFirstPlanetWonHome(const TemporaryFolder& folder);

}  // namespace OrvexTest
