// The two-way table of key codes and key names used by axes and controller reports.
#pragma once
#include <string>

constexpr int kKeyCodeCount = 570;  // valid codes run from 1 to 569

// The name, or "" when the code has none (names are compared exactly, case matters).
const std::string& KeyToString(int code);
// The code, or 0 when the name is unknown.
int StringToKey(const std::string& name);
