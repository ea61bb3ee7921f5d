// What the network logged during a test, through the shared log capture.
#pragma once
#include <memory>
#include <string>

#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace NetworkTest {

inline std::unique_ptr<OrvexTest::LogCapture>& Log() {
    static std::unique_ptr<OrvexTest::LogCapture> capture;
    return capture;
}

inline int TimesLogged(const std::string& text) {
    int times = 0;
    for (const OrvexTest::LoggedMessage& entry : Log()->Get()) times += entry.message.find(text) != std::string::npos;
    return times;
}

inline bool Logged(const std::string& text) { return TimesLogged(text) > 0; }

// Logged as an error, the type of the lines the network reports whatever its debug level.
inline bool LoggedError(const std::string& text) {
    for (const OrvexTest::LoggedMessage& entry : Log()->Get())
        if (entry.message.find(text) != std::string::npos && entry.mode == kLogModeError) return true;
    return false;
}

}  // namespace NetworkTest
