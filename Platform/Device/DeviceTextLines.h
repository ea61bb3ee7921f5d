// Word splitting and strict number reading shared by the device and event files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One non-empty, non-comment line of a device-layer text file, split at blanks.
struct DeviceTextLine {
    int number;  // 1-based line number in the file
    std::vector<std::string> words;
};

// Splits text into lines of words; blank lines and lines starting with '#' are skipped.
// Returns false (with a logged error naming `fileKind`) on a NUL byte in the text, or on a kept
// line that is not UTF-8.
bool SplitDeviceTextLines(const std::string& text, const char* fileKind, std::vector<DeviceTextLine>& lines);

// Whole-word number readers: they fail on empty text, trailing characters, overflow and
// (for floats) values that are not finite.
bool ReadDeviceInt(const std::string& word, int64_t& value);
bool ReadDeviceFloat(const std::string& word, float& value);

// Logs "<fileKind> line <n>: <what>" as an error and returns false.
bool DeviceTextLineError(const char* fileKind, int line, const std::string& what);
