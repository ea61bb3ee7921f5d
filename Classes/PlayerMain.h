// The player's program entry: reads the command line, sets the simulated device up and runs
// the application as the device would. Returns the process status.
#pragma once

// `sampleDataFolder` is used when the command line gives no data folder (the build makes it).
int OrvexPlayerMain(int argc, const char* const* argv, const char* sampleDataFolder);
