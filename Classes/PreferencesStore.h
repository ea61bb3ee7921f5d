// The preferences store: integers, floats and strings in the device's user defaults (the
// application's own domain). Values reach the defaults' memory at once and the disk at
// `PrefsSave`. Main thread only. Every "@" in a key is stored as "_".
#pragma once
#include <string>

bool PrefsSetInt(const std::string& key, int value);
bool PrefsSetFloat(const std::string& key, float value);
bool PrefsSetString(const std::string& key, const std::string& value);

// The stored value of that kind, else `defaultValue` (a missing key or another kind).
int PrefsGetInt(const std::string& key, int defaultValue = 0);
float PrefsGetFloat(const std::string& key, float defaultValue = 0.0f);
std::string PrefsGetString(const std::string& key, const std::string& defaultValue = std::string());

bool PrefsHasKey(const std::string& key);
void PrefsDeleteKey(const std::string& key);
void PrefsDeleteAll();
// Writes the user defaults to their file; failures are reported through the log.
void PrefsSave();
