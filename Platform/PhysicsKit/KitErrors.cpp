#include "Platform/PhysicsKit/KitErrors.h"

#include <atomic>

#include "Runtime/Core/Platform/DebugLog.h"

namespace PhysicsKit {
namespace { namespace ORVEX_FILE_ID {

std::atomic<OutputStream*> s_Stream{nullptr};

}}  // namespace ::ORVEX_FILE_ID

void SetOutputStream(OutputStream* stream) { ORVEX_FILE_ID::s_Stream.store(stream); }

void ReportError(const std::string& message, const char* file, int line, int code) {
    if (OutputStream* stream = ORVEX_FILE_ID::s_Stream.load()) {
        stream->ReportError(code, message.c_str(), file, line);
        return;
    }
    DebugStringToConsole(message.c_str(), 0, file, line, kLogModeError);
}

AssertResponse ReportAssertion(const std::string& message, const char* file, int line) {
    if (OutputStream* stream = ORVEX_FILE_ID::s_Stream.load())
        return stream->ReportAssertion(message.c_str(), file, line);
    DebugStringToConsole(message.c_str(), 0, file, line, kLogModeAssert);
    return kAssertContinue;
}

}  // namespace PhysicsKit
