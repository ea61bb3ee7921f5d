#include "Runtime/Core/Platform/Semaphore.h"

#include <cerrno>
#include <cstdio>

#include "Runtime/Core/Platform/DebugLog.h"

namespace { namespace ORVEX_FILE_ID {

// Formatted on the stack: the lightweight mutex of the allocators sits on this path.
void ReportFailure(const char* verb, int code, int line) {
    char message[96];
    std::snprintf(message, sizeof(message), "Failed to %s a semaphore (errno:%d)\n", verb, code);
    DebugStringToConsole(message, 0, "", line, kLogModeError);
}

}}  // namespace ::ORVEX_FILE_ID

Semaphore::Semaphore() {
    using namespace ORVEX_FILE_ID;
    if (sem_init(&m_Semaphore, 0, 0) != 0) ReportFailure("open", errno, __LINE__);
}

Semaphore::~Semaphore() {
    using namespace ORVEX_FILE_ID;
    if (sem_destroy(&m_Semaphore) != 0) ReportFailure("close", errno, __LINE__);
}

void Semaphore::WaitForSignal() {
    using namespace ORVEX_FILE_ID;
    // A wait cut short by a signal handler has consumed nothing: wait again.
    int result;
    while ((result = sem_wait(&m_Semaphore)) != 0 && errno == EINTR) {
    }
    if (result != 0) ReportFailure("wait on", errno, __LINE__);
}

void Semaphore::Signal() {
    using namespace ORVEX_FILE_ID;
    if (sem_post(&m_Semaphore) != 0) ReportFailure("post to", errno, __LINE__);
}
