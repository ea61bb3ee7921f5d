// Managed exceptions: objects of the System.Exception family, thrown in C++ wrapped in
// ScriptException, with the stack-trace text captured where they were raised.
#pragma once
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <exception>
#include <string>

namespace System {
namespace Reflection { class MethodBase; }
namespace Runtime::Serialization {
// The serialized form an exception can be rebuilt from; nothing here serializes exceptions, so it
// carries no members.
class SerializationInfo final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(SerializationInfo);
};
struct StreamingContext {
    int32_t state;
};
}  // namespace Runtime::Serialization

class Exception : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Exception);
public:
    ScriptRef<ScriptString> get_Message() const { return message; }
    ScriptRef<Exception> get_InnerException() const { return innerException; }
    ScriptRef<ScriptString> get_StackTrace() const;
    int32_t get_HResult() const { return hResult; }
    // The assembly of the method that raised it, unless set.
    ScriptRef<ScriptString> get_Source();
    void set_Source(const ScriptRef<ScriptString>& value) { source = value; }
    // The method that raised it (the innermost managed frame); null when none is known.
    ScriptRef<Reflection::MethodBase> get_TargetSite();
    // "Class.Full.Name: message", the inner exceptions after " ---> ", then the trace.
    ScriptRef<ScriptString> ToString() override;
    void ctor() {}
    void ctor(const ScriptRef<ScriptString>& message_) { message = message_; }
    void ctor(const ScriptRef<ScriptString>& message_, const ScriptRef<Exception>& innerException_) {
        message = message_;
        innerException = innerException_;
    }
    // From serialized data: null data raises ArgumentNullException; the fields stay as they are.
    void ctor(const ScriptRef<Runtime::Serialization::SerializationInfo>& info,
              Runtime::Serialization::StreamingContext context);

    ScriptRef<ScriptString> message;
    ScriptRef<Exception> innerException;
    ScriptRef<ScriptString> stackTrace;
    ScriptRef<ScriptString> source;
    // The result code; 0 unless a derived class sets its own.
    int32_t hResult;
    // The frame depth the trace text was captured at (one line per frame, innermost first).
    int32_t m_RaiseDepth;
    const ScriptMethod* m_TargetSite;
    // Keeps the frames from `depth` up (what the invocation at that depth saw).
    void CutTrace(size_t depth);
    void CaptureTrace(const ScriptSourceLocation& where);
};

// The base of the runtime's own exceptions and of the engine's.
class SystemException : public Exception {
    ORVEX_SCRIPT_CLASS(SystemException);
public:
    void ctor() {}
    void ctor(const ScriptRef<ScriptString>& message_) { message = message_; }
    void ctor(const ScriptRef<ScriptString>& message_, const ScriptRef<Exception>& innerException_) {
        message = message_;
        innerException = innerException_;
    }
    void ctor(const ScriptRef<Runtime::Serialization::SerializationInfo>& info,
              Runtime::Serialization::StreamingContext context) {
        Exception::ctor(info, context);
    }
};
}  // namespace System

class ScriptException : public std::exception {
public:
    explicit ScriptException(ScriptRef<System::Exception> exception) : m_Exception(std::move(exception)) {}
    const char* what() const noexcept override { return "managed exception"; }
    const ScriptRef<System::Exception>& GetException() const { return m_Exception; }
private:
    ScriptRef<System::Exception> m_Exception;
};

// Creates an exception object of a class of the System.Exception family, found by image,
// namespace and name (null when there is no such class).
ScriptRef<System::Exception> CreateScriptException(const char* image, const char* nameSpace, const char* name,
                                                   const std::string& message);

// Raise by (image, namespace, name, message); the raising line tops the stack trace.
[[noreturn]] void RaiseScriptException(const char* image, const char* nameSpace, const char* name, const std::string& message,
                                             ScriptSourceLocation where = ScriptSourceLocation::Current());
// Raise a class of the core library's "System" namespace ("NullReferenceException").
[[noreturn]] void RaiseSystemException(const char* name, const std::string& message,
                                             ScriptSourceLocation where = ScriptSourceLocation::Current());
[[noreturn]] void ThrowScriptException(const ScriptRef<System::Exception>& exception,
                                       ScriptSourceLocation where = ScriptSourceLocation::Current());

// printf-style message text, cut to 5,119 characters.
std::string FormatExceptionMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The exception that a standard C++ exception reaching an invoke becomes.
ScriptRef<System::Exception> TranslateStandardException(const std::exception_ptr& error);

// "Name: message" and the trace, through the host's log.
void LogScriptException(const ScriptRef<ScriptObject>& exception);
