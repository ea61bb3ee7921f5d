// Whether a captured log line holds a piece of text.
#pragma once
#include <string_view>

#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace OrvexTest {

inline bool Logged(const LogCapture& log, std::string_view part) {
    for (const LoggedMessage& line : log.Get())
        if (line.message.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace OrvexTest
