/*
 * Writes formatted messages to one shared destination, a file or standard error. One mutex guards
 * the file pointer, so switching files and writing never overlap.
 */
#include "Platform/Device/DeviceSystemLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Runtime/Core/Platform/Mutex.h"

namespace { namespace ORVEX_FILE_ID {

struct SystemLog {
    Mutex mutex;
    FILE* file = nullptr;
};

// Built on first use, so logging works even from another file's static initialisers.
SystemLog& Log() {
    static SystemLog log;
    return log;
}

}}  // namespace ::ORVEX_FILE_ID

bool SetDeviceSystemLogFile(const std::string& path) {
    ORVEX_FILE_ID::SystemLog& log = ORVEX_FILE_ID::Log();
    FILE* file = nullptr;
    if (!path.empty()) {
        // Opened before the current file is touched, so a failure leaves the present destination
        // in use.
        file = std::fopen(path.c_str(), "a");
        if (file == nullptr) {
            std::fprintf(stderr, "Could not open the log file '%s': %s\n", path.c_str(), std::strerror(errno));
            return false;
        }
    }
    Mutex::AutoLock lock(log.mutex);
    if (log.file != nullptr) std::fclose(log.file);
    log.file = file;
    return true;
}

bool DeviceSystemLogHasFile() {
    ORVEX_FILE_ID::SystemLog& log = ORVEX_FILE_ID::Log();
    Mutex::AutoLock lock(log.mutex);
    return log.file != nullptr;
}

void DeviceSystemLogV(const char* format, va_list args) {
    ORVEX_FILE_ID::SystemLog& log = ORVEX_FILE_ID::Log();
    Mutex::AutoLock lock(log.mutex);
    FILE* out = log.file != nullptr ? log.file : stderr;
    std::vfprintf(out, format, args);
    // Flushed each time, so a message is not left in the buffer if the process crashes.
    std::fflush(out);
}

void DeviceSystemLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    DeviceSystemLogV(format, args);
    va_end(args);
}
