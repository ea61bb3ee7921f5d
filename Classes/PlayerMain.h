// The player's program entry: reads the command line, sets the simulated device up and runs
// the application as the device would. Returns the process status.
#pragma once

// `sampleDataFolder` is used when the command line gives no data folder; `systemFontsFolder` is
// the device's font folder (the build makes both).
int OrvexPlayerMain(int argc, const char* const* argv, const char* sampleDataFolder, const char* systemFontsFolder);

// Names the device's system font folder; a missing folder is reported and leaves the device
// without fonts.
void SetPlayerSystemFontsFolder(const char* folder);
