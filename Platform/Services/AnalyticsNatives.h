// The analytics plugin's native entries ("_analyticsStartSession" to
// "_analyticsSetSessionReportsOnPauseEnabled"), over a local stand-in that writes each call as one
// line of its log file under the application's library folder. Nothing leaves the machine.
#pragma once
#include <string>

// Adds the nine entries to the plugin entry table.
void RegisterAnalyticsEntries();
// <library>/Analytics/calls.log: one line per call, the entry's name and its arguments.
std::string AnalyticsLogPath();
