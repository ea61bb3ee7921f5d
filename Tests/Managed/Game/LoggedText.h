// Whether a captured log line holds a given text, and how many do.
#pragma once
#include <string>
#include <string_view>

#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace OrvexTest {

inline bool Logged(const LogCapture& log, std::string_view part) {
    for (const LoggedMessage& line : log.Get())
        if (line.message.find(part) != std::string::npos) return true;
    return false;
}

inline int CountLogged(const LogCapture& log, std::string_view part) {
    int count = 0;
    for (const LoggedMessage& line : log.Get()) count += line.message.find(part) != std::string::npos ? 1 : 0;
    return count;
}

}  // namespace OrvexTest
