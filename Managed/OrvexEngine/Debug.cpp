/*
 * Carries script logging and debug lines to the engine. Each plain log call turns its message into
 * text, picks a level and ends in one engine function, while exceptions go whole to a second one.
 * The drawing forms reduce to a single line call: short forms fill in zero duration and depth
 * testing, and white where no colour is given, and a ray becomes a line from its start. The
 * registration at the end exposes the overloads to scripts under their shared names.
 */
#include "Managed/OrvexEngine/Debug.h"

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// These numbers are passed to the engine as the level argument, so they must agree with the levels
// the engine expects.
constexpr int32_t kLevelLog = 0;
constexpr int32_t kLevelWarning = 1;
constexpr int32_t kLevelError = 2;

ScriptRef<ScriptString> TextOrNullText(const OrvexEngine::Debug::Message& message) {
    // Covers a null message reference only; if ToString itself returns null, that null is passed
    // on as the text.
    return message ? message->ToString() : ScriptRef<ScriptString>("Null"_s);
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

void Debug::DrawLine(Vector3 start, Vector3 end, Color color, float duration, bool depthTest) {
    // The arguments were taken by value, so the references handed on point at this call's own
    // copies and the caller's vectors cannot be changed.
    INTERNAL_CALL_DrawLine(start, end, color, duration, depthTest);
}
void Debug::DrawLine(Vector3 start, Vector3 end, Color color) { DrawLine(start, end, color, 0.0f, true); }
void Debug::DrawLine(Vector3 start, Vector3 end) { DrawLine(start, end, Color::get_white(), 0.0f, true); }
void Debug::INTERNAL_CALL_DrawLine(Vector3& start, Vector3& end, Color& color, float duration, bool depthTest) {
    // The structures cross to the engine by address and the scalars by value, so this signature
    // and the named engine function must change together.
    ORVEX_ICALL("OrvexEngine.Debug::INTERNAL_CALL_DrawLine", void(Vector3*, Vector3*, Color*, float, bool))(
        &start, &end, &color, duration, depthTest);
}
void Debug::DrawRay(Vector3 start, Vector3 dir, Color color) { DrawRay(start, dir, color, 0.0f, true); }
void Debug::DrawRay(Vector3 start, Vector3 dir) { DrawRay(start, dir, Color::get_white(), 0.0f, true); }
void Debug::DrawRay(Vector3 start, Vector3 dir, Color color, float duration, bool depthTest) {
    // dir is an offset, not an end point: start (1, 0, 0) with dir (0, 2, 0) gives the end (1, 2,
    // 0), so its length sets the line's length.
    DrawLine(start, start + dir, color, duration, depthTest);
}

void Debug::Internal_Log(int32_t level, const ScriptRef<ScriptString>& msg, const Context& obj) {
    // The one-argument log forms pass a null context, which arrives here as a null object pointer
    // for the engine.
    ORVEX_ICALL("OrvexEngine.Debug::Internal_Log", void(int32_t, ScriptString*, ScriptObject*))(level, msg.Get(), obj.Object());
}
void Debug::Internal_LogException(const ScriptRef<System::Exception>& exception, const Context& obj) {
    ORVEX_ICALL("OrvexEngine.Debug::Internal_LogException", void(ScriptObject*, ScriptObject*))(exception.Object(), obj.Object());
}

// The text is made before the engine is called, so a message whose ToString throws logs nothing.
void Debug::Log(const Message& message) { Internal_Log(ORVEX_FILE_ID::kLevelLog, ORVEX_FILE_ID::TextOrNullText(message), nullptr); }
void Debug::Log(const Message& message, const Context& context) {
    Internal_Log(ORVEX_FILE_ID::kLevelLog, ORVEX_FILE_ID::TextOrNullText(message), context);
}
void Debug::LogError(const Message& message) {
    Internal_Log(ORVEX_FILE_ID::kLevelError, ORVEX_FILE_ID::TextOrNullText(message), nullptr);
}
void Debug::LogError(const Message& message, const Context& context) {
    // Calls ToString directly, without the null substitute that the one-argument form uses, so a
    // caller that may hold a null message must test it first.
    Internal_Log(ORVEX_FILE_ID::kLevelError, message->ToString(), context);
}
void Debug::ClearDeveloperConsole() { ORVEX_ICALL("OrvexEngine.Debug::ClearDeveloperConsole", void())(); }
void Debug::LogException(const ScriptRef<System::Exception>& exception, const Context& context) {
    Internal_LogException(exception, context);
}
void Debug::LogWarning(const Message& message) { Internal_Log(ORVEX_FILE_ID::kLevelWarning, message->ToString(), nullptr); }
void Debug::LogWarning(const Message& message, const Context& context) {
    Internal_Log(ORVEX_FILE_ID::kLevelWarning, message->ToString(), context);
}
bool Debug::get_isDebugBuild() { return ORVEX_ICALL("OrvexEngine.Debug::get_isDebugBuild", bool())(); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Debug, kEngineImage, "OrvexEngine", "Debug") {
    using OrvexEngine::Color;
    using OrvexEngine::Vector3;
    using Message = OrvexEngine::Debug::Message;
    using Context = OrvexEngine::Debug::Context;
    // Each overload is listed by signature under its shared script name, with the parameter names
    // in the order of the C++ parameters. The internal members are registered as private although
    // the C++ class declares them public.
    c.method(ORVEX_STATIC_OVERLOAD(Public, DrawLine, void(Vector3, Vector3, Color, float, bool)), {"start", "end", "color", "duration", "depthTest"})
     .method(ORVEX_STATIC_OVERLOAD(Public, DrawLine, void(Vector3, Vector3, Color)), {"start", "end", "color"})
     .method(ORVEX_STATIC_OVERLOAD(Public, DrawLine, void(Vector3, Vector3)), {"start", "end"})
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_DrawLine), {"start", "end", "color", "duration", "depthTest"})
     .method(ORVEX_STATIC_OVERLOAD(Public, DrawRay, void(Vector3, Vector3, Color)), {"start", "dir", "color"})
     .method(ORVEX_STATIC_OVERLOAD(Public, DrawRay, void(Vector3, Vector3)), {"start", "dir"})
     .method(ORVEX_STATIC_OVERLOAD(Public, DrawRay, void(Vector3, Vector3, Color, float, bool)), {"start", "dir", "color", "duration", "depthTest"})
     .method(ORVEX_STATIC_METHOD(Private, Internal_Log), {"level", "msg", "obj"})
     .method(ORVEX_STATIC_METHOD(Private, Internal_LogException), {"exception", "obj"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Log, void(const Message&)), {"message"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Log, void(const Message&, const Context&)), {"message", "context"})
     .method(ORVEX_STATIC_OVERLOAD(Public, LogError, void(const Message&)), {"message"})
     .method(ORVEX_STATIC_OVERLOAD(Public, LogError, void(const Message&, const Context&)), {"message", "context"})
     .method(ORVEX_STATIC_METHOD(Public, ClearDeveloperConsole))
     .method(ORVEX_STATIC_METHOD(Public, LogException), {"exception", "context"})
     .method(ORVEX_STATIC_OVERLOAD(Public, LogWarning, void(const Message&)), {"message"})
     .method(ORVEX_STATIC_OVERLOAD(Public, LogWarning, void(const Message&, const Context&)), {"message", "context"})
     .property("isDebugBuild", ORVEX_STATIC_METHOD(Public, get_isDebugBuild), kNoAccessor);
}
