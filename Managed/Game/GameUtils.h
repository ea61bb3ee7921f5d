// The game's small static helpers: text, XML records, exception logging, a few curve and range
// functions, and a coroutine that plays an animation clip against real time.
#pragma once
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace OrvexEngine { class Animation; }
namespace System { class Exception; }

namespace Game {

class GameUtils final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GameUtils);
public:
    using Str = ScriptRef<ScriptString>;
    using Vector3 = OrvexEngine::Vector3;

    template <class T> static ScriptRef<System::Type> TypeOf() { return OrvexEngine::TypeOfClass<T>(); }
    static Str Md5Hex(const Str& text);
    static Str Ordinal(int32_t n);
    // The record read from the text resource at `path`; none, logged with the path, when it is missing.
    template <class T> static ScriptRef<T> LoadXmlResource(const Str& path);
    template <class T> static ScriptRef<T> DeserializeXml(const Str& text);
    template <class T> static Str SerializeXml(const ScriptRef<T>& record);
    static void LogException(const ScriptRef<System::Exception>& exception);
    static void DumpException(const ScriptRef<System::Exception>& exception);
    static float OvershootCurve(float t);
    static float SideOf(Vector3 forward, Vector3 targetDirection, Vector3 up);
    static float AngleGapSign(float a, float b);
    static float Remap(float value, float fromLow, float fromHigh, float toLow, float toHigh);
    static Str FormatMinutesSeconds(float seconds);
    // For the caller to start: plays the clip, against real time unless `useTimeScale`, and calls
    // `done` once a clip that does not loop has ended.
    static Enumerator PlayAnimationUnscaled(ScriptRef<OrvexEngine::Animation> animation, Str clipName, bool useTimeScale,
                                            ScriptRef<System::Action<>> done);

private:
    // The text of the resource at `path`, else none, logged.
    static Str LoadTextResource(const Str& path);
    static ScriptRef<ScriptObject> Deserialize(const ScriptRef<System::Type>& type, const Str& text);
    static Str Serialize(const ScriptRef<System::Type>& type, const ScriptRef<ScriptObject>& record);
};

template <class T> ScriptRef<T> GameUtils::LoadXmlResource(const Str& path) {
    Str text = LoadTextResource(path);
    return text ? DeserializeXml<T>(text) : nullptr;
}

template <class T> ScriptRef<T> GameUtils::DeserializeXml(const Str& text) { return script_cast<T>(Deserialize(TypeOf<T>(), text)); }

template <class T> GameUtils::Str GameUtils::SerializeXml(const ScriptRef<T>& record) {
    return Serialize(TypeOf<T>(), ScriptRef<ScriptObject>(record));
}

}  // namespace Game
