// The saved state of a player who has won the first planet, which unlocked the second, for runs
// that go on to the second planet.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "Tests/Support/TemporaryFolder.h"

namespace OrvexTest {

inline void WriteFirstPlanetWonHome(const TemporaryFolder& folder) {
    const std::string preferences = folder.Join("Home/Library/Preferences");
    std::filesystem::create_directories(preferences);
    std::ofstream file(preferences + "/UserDefaults");
    file << "orvex-user-defaults 1\n"
         << "i progressCreated 1\ni lives 3\n"
         << "s levelScore.S_P01 1291,2\ni planet.S_P01.best 1291\ni planet.S_P01.stars 2\n"
         << "i planet.S_P01.unlocked 1\ni planet.S_P02.unlocked 1\n";
}

}  // namespace OrvexTest
