// The device's system log: standard error, or the file given with `--log FILE`. Nothing goes
// to the host's syslog.
#pragma once
#include <cstdarg>
#include <string>

// Appends to `path` from now on; an empty path goes back to standard error. False, with the
// reason on standard error, when the file cannot be opened (standard error is kept then).
bool SetDeviceSystemLogFile(const std::string& path);
bool DeviceSystemLogHasFile();

void DeviceSystemLogV(const char* format, va_list args);
void DeviceSystemLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
