// Whether a captured log holds a message containing a text.
#pragma once
#include <string_view>

#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace MeshKitTests {

inline bool Logged(const OrvexTest::LogCapture& log, std::string_view text) {
    for (const auto& m : log.Get())
        if (m.message.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace MeshKitTests
