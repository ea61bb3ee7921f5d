// Logging from scripts to the engine log, and the debug-drawing members that the player keeps for
// scripts written for an editing environment: they draw nothing.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <cstdint>

namespace System { class Exception; }

namespace OrvexEngine {

class Object;
struct Color;
struct Vector3;

class Debug final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Debug);
public:
    using Message = ScriptRef<ScriptObject>;
    using Context = ScriptRef<Object>;

    static void DrawLine(Vector3 start, Vector3 end, Color color, float duration, bool depthTest);
    static void DrawLine(Vector3 start, Vector3 end, Color color);
    static void DrawLine(Vector3 start, Vector3 end);
    static void INTERNAL_CALL_DrawLine(Vector3& start, Vector3& end, Color& color, float duration, bool depthTest);
    static void DrawRay(Vector3 start, Vector3 dir, Color color);
    static void DrawRay(Vector3 start, Vector3 dir);
    static void DrawRay(Vector3 start, Vector3 dir, Color color, float duration, bool depthTest);
    // Levels: 0 log, 1 warning, 2 error.
    static void Internal_Log(int32_t level, const ScriptRef<ScriptString>& msg, const Context& obj);
    static void Internal_LogException(const ScriptRef<System::Exception>& exception, const Context& obj);
    // A null message logs a fixed text.
    static void Log(const Message& message);
    static void Log(const Message& message, const Context& context);
    static void LogError(const Message& message);
    // A null message raises NullReferenceException here and in both LogWarning forms.
    static void LogError(const Message& message, const Context& context);
    static void ClearDeveloperConsole();
    static void LogException(const ScriptRef<System::Exception>& exception, const Context& context);
    static void LogWarning(const Message& message);
    static void LogWarning(const Message& message, const Context& context);
    static bool get_isDebugBuild();
};

}  // namespace OrvexEngine
