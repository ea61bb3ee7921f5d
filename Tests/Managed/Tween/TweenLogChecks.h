// What a logged line from a tween's managed code is: an error or a warning of a script.
#pragma once
#include "Runtime/Core/Platform/DebugLog.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace TweenTests {

inline bool IsScriptError(const OrvexTest::LoggedMessage& line) { return (line.mode & kLogModeScriptError) == kLogModeScriptError; }
inline bool IsScriptWarning(const OrvexTest::LoggedMessage& line) { return (line.mode & kLogModeScriptWarning) == kLogModeScriptWarning; }

}  // namespace TweenTests
