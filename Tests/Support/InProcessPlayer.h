// The player started in the test's own process, as its start-up runs without a command line:
// headless on the virtual clock, no audio output, the device's home a folder of its own, scripted
// input from an event file's text. Its frames are then ticked one at a time.
#pragma once
#include <string>

class OrvexAppController;

namespace OrvexTest {

// Starts and launches the player on `dataFolder` (with the device's system fonts in `fontsFolder`),
// the device reporting ES 2.0 or ES 3.0 as `gles` says; false when a step fails. Once per process.
bool StartPlayerInProcess(OrvexAppController& controller, const std::string& dataFolder, const std::string& fontsFolder, int gles,
                          const std::string& events);
// One player frame, as the player's main loop runs it.
void PlayPlayerFrame();

}  // namespace OrvexTest
