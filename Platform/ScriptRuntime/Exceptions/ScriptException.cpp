/*
 * Builds, raises, prints and translates managed exceptions. A raise by name goes from
 * RaiseSystemException through RaiseScriptException to CreateScriptException, which looks the
 * class up in the domain, and ends in ThrowScriptException, which records the trace on the object
 * and throws it wrapped in a C++ ScriptException. The trace is read from the calling thread's
 * frame stack, so it has to be taken before unwinding pops those frames. In the other direction
 * TranslateStandardException turns a caught C++ exception into a managed object.
 */
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MethodBase.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/ScriptHost.h"

#include <cstdarg>
#include <new>

namespace { namespace ORVEX_FILE_ID {
// The size counts the terminating null, so 5,120 bytes leave 5,119 for the text.
constexpr size_t kMessageBufferSize = 5120;
}}  // namespace ::ORVEX_FILE_ID

namespace System {

ScriptRef<ScriptString> Exception::get_StackTrace() const { return stackTrace; }

void Exception::ctor(const ScriptRef<Runtime::Serialization::SerializationInfo>& info,
                     Runtime::Serialization::StreamingContext) {
    if (!info) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: info");
}

// Replaces any earlier trace, so an object thrown again shows the place of the latest throw. The
// text, m_RaiseDepth and m_TargetSite must all come from the same state of the frame stack,
// because CutTrace works out line positions from that depth.
void Exception::CaptureTrace(const ScriptSourceLocation& where) {
    const std::vector<std::string> lines = Orvex::Script::CaptureTrace(where);
    std::string text;
    // Each line ends in a newline, the last one too: CutTrace finds the line ends by them, and
    // ToString trims the one left over.
    for (const std::string& line : lines) text += line + "\n";
    stackTrace = ScriptString::FromUtf8(text);
    m_RaiseDepth = static_cast<int32_t>(Orvex::Script::FrameDepth());
    const Orvex::Script::ThreadState& t = Orvex::Script::t_ScriptThread;
    // The innermost frame is at depth - 1. Past the record a frame is counted but not stored, so
    // the bound keeps the read inside the array: depth 128 reads frames[127], depth 129 gives
    // null.
    m_TargetSite = t.depth > 0 && t.depth <= Orvex::Script::kMaxRecordedFrames ? Orvex::Script::FrameMethod(t.frames[t.depth - 1]) : nullptr;
}

ScriptRef<ScriptString> Exception::get_Source() {
    // Worked out on the first request and kept, so a value given through set_Source wins; setting
    // null lets the name be derived again. Without a target site or an image the result stays
    // null.
    if (!source && m_TargetSite && m_TargetSite->declaringClass->image)
        source = ScriptString::FromUtf8(m_TargetSite->declaringClass->image->GetName());
    return source;
}

ScriptRef<Reflection::MethodBase> Exception::get_TargetSite() { return Reflection::MethodBase::For(m_TargetSite); }

ScriptRef<ScriptString> Exception::ToString() {
    std::string text = GetClass()->GetFullName();
    if (message && message->GetLength() > 0) text += ": " + message->ToUtf8();
    // The inner exception formats itself through the virtual ToString, so a chain nests, and each
    // inner trace is closed by its end line before the outer trace follows.
    if (innerException) text += " ---> " + innerException->ToString()->ToUtf8() + "\n  --- End of inner exception stack trace ---";
    std::string trace = ToUtf8(stackTrace);
    while (!trace.empty() && trace.back() == '\n') trace.pop_back();
    if (!trace.empty()) text += "\n" + trace;
    return ScriptString::FromUtf8(text);
}

void Exception::CutTrace(size_t depth) {
    // Nothing is cut without a trace, at raise depth 0 (the one line then stands for no frame), or
    // when `depth` is not below the raise. Raised at depth 5 and cut at 3, the text keeps 5 - 3 =
    // 2 lines, those of frames 4 and 3.
    if (!stackTrace || m_RaiseDepth <= 0 || depth >= size_t(m_RaiseDepth)) return;
    // One line per frame, innermost first: keep the lines of frames at `depth` and above.
    const size_t keep = size_t(m_RaiseDepth) - depth;
    const std::string text = stackTrace->ToUtf8();
    size_t end = 0;
    // `end` moves just past each newline, so it ends up as the length of the kept text. If the
    // lines run out first, find gives npos, the loop stops and the text stays whole.
    for (size_t i = 0; i < keep && end != std::string::npos; ++i) {
        end = text.find('\n', end);
        if (end != std::string::npos) ++end;
    }
    if (end != std::string::npos) stackTrace = ScriptString::FromUtf8(text.substr(0, end));
    m_RaiseDepth = static_cast<int32_t>(depth);
}

}  // namespace System

ORVEX_REGISTER(System::Exception, kCoreLibraryImage, "System", "Exception") {
    // m_RaiseDepth and m_TargetSite are left out: they are bookkeeping of the C++ side and not
    // registered as managed fields.
    c.field(ORVEX_FIELD(Private, message)).field(ORVEX_FIELD(Private, innerException)).field(ORVEX_FIELD(Private, stackTrace))
     .field(ORVEX_FIELD(Private, source)).field(ORVEX_FIELD(Private, hResult))
     .method(ORVEX_METHOD(Public, get_Message)).method(ORVEX_METHOD(Public, get_InnerException))
     .method(ORVEX_METHOD(Public, get_StackTrace)).method(ORVEX_METHOD(Public, get_HResult))
     .property("Source", ORVEX_METHOD(Public, get_Source), ORVEX_METHOD(Public, set_Source))
     .method(ORVEX_METHOD(Public, get_TargetSite)).method(ORVEX_METHOD(Public, ToString))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void()))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&)), {"message"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&, const ScriptRef<System::Exception>&)),
           {"message", "innerException"})
     .ctor(ORVEX_OVERLOAD(Protected, ctor, void(const ScriptRef<System::Runtime::Serialization::SerializationInfo>&,
                                              System::Runtime::Serialization::StreamingContext)),
           {"info", "context"});
}
ORVEX_REGISTER(System::SystemException, kCoreLibraryImage, "System", "SystemException") {
    using System::Exception;
    using namespace System::Runtime::Serialization;
    // The constructors are listed again because SystemException declares its own ctor overloads,
    // which hide those of Exception in C++.
    c.ctor(ORVEX_OVERLOAD(Public, ctor, void()))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&)), {"message"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<ScriptString>&, const ScriptRef<Exception>&)),
           {"message", "innerException"})
     .ctor(ORVEX_OVERLOAD(Protected, ctor, void(const ScriptRef<SerializationInfo>&, StreamingContext)), {"info", "context"});
}
ORVEX_REGISTER(System::Runtime::Serialization::SerializationInfo, kCoreLibraryImage, "System.Runtime.Serialization",
               "SerializationInfo") {
    c.attributes(kTypePublic | kTypeSealed);
}
ORVEX_REGISTER(System::Runtime::Serialization::StreamingContext, kCoreLibraryImage, "System.Runtime.Serialization",
               "StreamingContext") {
    c.field(ORVEX_FIELD(Private, state));
}

ScriptRef<System::Exception> CreateScriptException(const char* image, const char* nameSpace, const char* name,
                                                   const std::string& message) {
    Domain* domain = Domain::Get();
    Orvex::Script::Image* img = domain ? domain->FindImage(image) : nullptr;
    ScriptClass* k = img ? img->FindClass(nameSpace, name) : nullptr;
    // The subclass test comes before the object is made: a class of the right name outside the
    // Exception family counts as not found, so the cast below meets only exception objects.
    if (!k || !k->IsSubclassOf(System::Exception::StaticClass())) return nullptr;
    ScriptRef<ScriptObject> o = CreateScriptObject(k);
    auto e = ScriptRef<System::Exception>::FromObject(o.Object());
    // The message is written straight to the field. No trace is captured here; the object gets one
    // when it is thrown.
    if (e) e->message = ScriptString::FromUtf8(message);
    return e;
}

void ThrowScriptException(const ScriptRef<System::Exception>& exception, ScriptSourceLocation where) {
    // Throwing null becomes a NullReferenceException at the same location. This call does not
    // return, so the object is there for the lines below.
    if (!exception) RaiseSystemException("NullReferenceException", "", where);
    // Must come before the throw: unwinding runs the destructors that pop the frames, and a later
    // capture would miss them.
    exception->CaptureTrace(where);
    throw ScriptException(exception);
}

void RaiseScriptException(const char* image, const char* nameSpace, const char* name, const std::string& message,
                          ScriptSourceLocation where) {
    ScriptRef<System::Exception> e = CreateScriptException(image, nameSpace, name, message);
    // An unknown class is logged, and System.Exception is tried in its place with the same message
    // and location.
    if (!e) {
        ScriptLogError("Exception class %s.%s was not found in %s", nameSpace, name, image);
        e = CreateScriptException(kCoreLibraryImage, "System", "Exception", message);
    }
    ThrowScriptException(e, where);
}

void RaiseSystemException(const char* name, const std::string& message, ScriptSourceLocation where) {
    // `where` is handed on explicitly. Left to its default argument it would name this line
    // instead of the caller's.
    RaiseScriptException(kCoreLibraryImage, "System", name, message, where);
}

std::string FormatExceptionMessage(const char* format, ...) {
    char buffer[ORVEX_FILE_ID::kMessageBufferSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    return buffer;
}

ScriptRef<System::Exception> TranslateStandardException(const std::exception_ptr& error) {
    try {
        // `error` must hold an exception; rethrowing a null pointer is undefined. The first
        // matching handler wins, so ScriptException and bad_alloc stand before their base
        // std::exception.
        std::rethrow_exception(error);
    } catch (const ScriptException& e) {
        // The same managed object comes back, with its trace; the handlers below make new objects
        // that have none yet.
        return e.GetException();
    } catch (const std::bad_alloc&) {
        return CreateScriptException(kCoreLibraryImage, "System", "OutOfMemoryException", "Out of memory");
    } catch (const std::exception& e) {
        return CreateScriptException(kCoreLibraryImage, "System", "SystemException", e.what());
    } catch (...) {
        return CreateScriptException(kCoreLibraryImage, "System", "SystemException", "Unknown native exception");
    }
}

void LogScriptException(const ScriptRef<ScriptObject>& exception) {
    auto* e = Orvex::Script::DowncastObject<System::Exception>(exception.Object());
    if (!e) return;
    // Uses the short class name, unlike ToString, and leaves inner exceptions out.
    const std::string text = e->GetClass()->name + ": " + ToUtf8(e->message) + "\n" + ToUtf8(e->stackTrace);
    GetScriptHost().log(ScriptLogKind::Error, text.c_str());
}

namespace Orvex::Script {
// The unknown location has a null file, so the top trace line shows the file and line stored in
// the frame itself.
void ThrowNullReference() { RaiseSystemException("NullReferenceException", "", ScriptSourceLocation::Unknown()); }
void ThrowInvalidCast(const ScriptObject* object, const ScriptClass* target) {
    // The c_str() pointers stay good while the message is formatted, since temporaries live to the
    // end of the full expression.
    RaiseSystemException("InvalidCastException",
                         FormatExceptionMessage("Cannot cast from source type to destination type (%s to %s).",
                                                object ? object->GetClass()->GetFullName().c_str() : "null",
                                                target ? target->GetFullName().c_str() : "null"),
                         ScriptSourceLocation::Unknown());
}
}  // namespace Orvex::Script
