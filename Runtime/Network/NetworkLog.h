// The network's log verbs, filtered by the manager's debug level inside its member functions:
// errors and reports always, logs from level 1, traces from level 2.
#pragma once
#include <string>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

inline void NetworkLogLine(int debugLevel, int minimumLevel, int mode, const std::string& text) {
    if (debugLevel >= minimumLevel) DebugStringToConsole(text.c_str(), 0, __FILE__, __LINE__, mode);
}

#define NET_ERROR(...) NetworkLogLine(m_DebugLevel, 0, kLogModeError, FormatString(__VA_ARGS__))
#define NET_LOG(...) NetworkLogLine(m_DebugLevel, 1, kLogModeLog, FormatString(__VA_ARGS__))
#define NET_TRACE(...) NetworkLogLine(m_DebugLevel, 2, kLogModeLog, FormatString(__VA_ARGS__))
#define NET_REPORT_LOG(...) NetworkLogLine(m_DebugLevel, 0, kLogModeLog, FormatString(__VA_ARGS__))
