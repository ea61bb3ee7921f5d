// The sample battle played in this process as the player runs it, headless on the virtual clock
// from the built battle-first data folder: the battle's plain spawners are raised so that 30 or more
// enemies are live, the vehicle drives round under them and a finger taps the fire area, so the
// blaster's shots are in flight and kills drop coins. The battle frame benchmark measures its frames;
// a test plays a few of them, so that the benchmark keeps in step with the data.
#pragma once
#include <string>

#include "Classes/OrvexAppController.h"

namespace OrvexTest {

struct BattleCounts {
    int enemies = 0, shots = 0, coins = 0;
};

// The enemies, the blaster's shots in flight and the coins of the live scene.
BattleCounts CountBattle();
// The walkers that stay live at mid-wave.
constexpr int kBattleLiveEnemies = 30;

// Starts the player on `dataFolder` (with the device's system fonts in `fontsFolder`), the device
// it reports ES 2.0 or ES 3.0 as `gles` says, and plays until the wave is in full swing: true then,
// false when the battle did not get there within its tick limit. Once per process.
bool StartBattleFrames(OrvexAppController& controller, const std::string& dataFolder, const std::string& fontsFolder, int gles);
// One player frame, as the player's main loop runs it.
void PlayBattleFrame();
// Every script behaviour stopped, with its invokes and coroutines: the frames after it are the
// engine's own work on the same objects.
void StopBattleScripts();

}  // namespace OrvexTest
