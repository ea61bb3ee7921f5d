// Where the kit's errors go: the output stream handed to Sdk::Create, else the engine log.
#pragma once

#include <string>

namespace PhysicsKit {

// What the kit does after an assertion it reported.
enum AssertResponse : int { kAssertContinue = 0, kAssertIgnore = 1, kAssertBreakpoint = 2 };

class OutputStream {
public:
    virtual ~OutputStream() = default;
    virtual void ReportError(int code, const char* message, const char* file, int line) = 0;
    // A broken internal expectation; the kit carries on whatever the answer.
    virtual AssertResponse ReportAssertion(const char* message, const char* file, int line) = 0;
    virtual void Print(const char* message) = 0;
};

enum ErrorCode : int {
    kErrorInvalidParameter = 1,
    kErrorInvalidOperation = 2,
    kErrorDebugWarning = 206,
};

void SetOutputStream(OutputStream* stream);
void ReportError(const std::string& message, const char* file, int line, int code = kErrorInvalidParameter);
AssertResponse ReportAssertion(const std::string& message, const char* file, int line);

// Holds this thread's reports while it lives and gives them out, in order, when the outermost hold
// ends: a step walks its actors, cloths and joints, and whoever is told of a report may release
// some of them. Held assertions are answered "continue".
class HeldReports {
public:
    HeldReports();
    ~HeldReports();
    HeldReports(const HeldReports&) = delete;
    HeldReports& operator=(const HeldReports&) = delete;
};

}  // namespace PhysicsKit

#define PHYSICS_KIT_ERROR(message) ::PhysicsKit::ReportError((message), __FILE__, __LINE__)
#define PHYSICS_KIT_ASSERTION(message) ::PhysicsKit::ReportAssertion((message), __FILE__, __LINE__)
