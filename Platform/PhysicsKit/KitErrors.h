// Where the kit's errors go: the output stream handed to Sdk::Create, else the engine log.
#pragma once

#include <string>

namespace PhysicsKit {

class OutputStream {
public:
    virtual ~OutputStream() = default;
    virtual void ReportError(int code, const char* message, const char* file, int line) = 0;
    virtual void Print(const char* message) = 0;
};

enum ErrorCode : int {
    kErrorInvalidParameter = 1,
    kErrorInvalidOperation = 2,
    kErrorDebugWarning = 206,
};

void SetOutputStream(OutputStream* stream);
void ReportError(const std::string& message, const char* file, int line, int code = kErrorInvalidParameter);

}  // namespace PhysicsKit

#define PHYSICS_KIT_ERROR(message) ::PhysicsKit::ReportError((message), __FILE__, __LINE__)
