#include "Managed/Game/GameUtils.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Resources.h"
#include "Managed/OrvexEngine/TextAsset.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/ClassLibrary/Console.h"
#include "Platform/ScriptRuntime/ClassLibrary/Encoding.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MethodBase.h"
#include "Platform/ScriptRuntime/ClassLibrary/Security/MD5.h"
#include "Platform/ScriptRuntime/ClassLibrary/TextReader.h"
#include "Platform/ScriptRuntime/ClassLibrary/Xml/XmlReader.h"
#include "Platform/ScriptRuntime/ClassLibrary/Xml/XmlSerializer.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Game {

namespace {
namespace ORVEX_FILE_ID {

std::string TextOrEmpty(const ScriptRef<ScriptString>& text) { return text ? ToUtf8(text) : std::string(); }

}  // namespace ORVEX_FILE_ID
}  // namespace

GameUtils::Str GameUtils::Md5Hex(const Str& text) {
    ScriptRef<ScriptArray> bytes = System::Text::Encoding::get_UTF8()->GetBytes(text);
    ScriptRef<System::Security::Cryptography::MD5> md5 = System::Security::Cryptography::MD5::Create();
    ScriptRef<ScriptArray> digest = md5->ComputeHash(bytes);
    std::string hex;
    for (int32_t i = 0; i < digest->GetLength(); ++i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(digest->Data()[i]));
        hex += pair;
    }
    return ScriptString::FromUtf8(hex);
}

GameUtils::Str GameUtils::Ordinal(int32_t n) {
    const char* suffix = "th";
    const int32_t hundreds = n % 100;
    if (hundreds != 11 && hundreds != 12 && hundreds != 13) {
        switch (n % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
        }
    }
    return ScriptString::FromUtf8(std::to_string(n) + suffix);
}

GameUtils::Str GameUtils::LoadTextResource(const Str& path) {
    ScriptRef<OrvexEngine::TextAsset> resource = as_cast<OrvexEngine::TextAsset>(OrvexEngine::Resources::Load(path));
    if (!OrvexEngine::Object::op_Implicit(ScriptRef<OrvexEngine::Object>(resource))) {
        LogErrorLine("GameUtils: XML resource missing: " + ORVEX_FILE_ID::TextOrEmpty(path));
        return nullptr;
    }
    return resource->get_text();
}

ScriptRef<ScriptObject> GameUtils::Deserialize(const ScriptRef<System::Type>& type, const Str& text) {
    auto serializer = New<System::Xml::Serialization::XmlSerializer>(type);
    auto textReader = New<System::IO::StringReader>(text);
    ScriptRef<System::Xml::XmlReader> xmlReader = System::Xml::XmlReader::Create(textReader);
    ScriptRef<ScriptObject> record;
    try {
        record = serializer->Deserialize(xmlReader);
    } catch (...) {
        xmlReader->Close();
        textReader->Close();
        throw;
    }
    xmlReader->Close();
    textReader->Close();
    return record;
}

GameUtils::Str GameUtils::Serialize(const ScriptRef<System::Type>& type, const ScriptRef<ScriptObject>& record) {
    auto serializer = New<System::Xml::Serialization::XmlSerializer>(type);
    auto writer = New<System::IO::StringWriter>();
    serializer->Serialize(writer, record);
    return writer->ToString();
}

void GameUtils::LogException(const ScriptRef<System::Exception>& exception) {
    LogErrorLine("GameUtils: exception caught");
    DumpException(exception);
    ScriptRef<System::Exception> inner = exception->get_InnerException();
    if (!inner) return;
    LogErrorLine("GameUtils: inner exception");
    DumpException(inner);
}

void GameUtils::DumpException(const ScriptRef<System::Exception>& exception) {
    using ORVEX_FILE_ID::TextOrEmpty;
    LogErrorLine("Message: " + TextOrEmpty(exception->get_Message()));
    LogLine("Source: " + TextOrEmpty(exception->get_Source()));
    LogLine("Stack trace: " + TextOrEmpty(exception->get_StackTrace()));
    ScriptRef<System::Reflection::MethodBase> target = exception->get_TargetSite();
    LogLine("Target: " + (target ? TextOrEmpty(target->ToString()) : std::string()));
    LogLine("Type: " + exception->GetClass()->GetFullName());
}

float GameUtils::OvershootCurve(float t) {
    const float square = t * t;
    const float cube = square * t;
    return 71.25f * cube * square - 176.5f * square * square + 145.5f * cube - 43.0f * square + 3.75f * t;
}

float GameUtils::SideOf(Vector3 forward, Vector3 targetDirection, Vector3 up) {
    const float d = Vector3::Dot(Vector3::Cross(forward, targetDirection), up);
    return d > 0.0f ? 1.0f : d < 0.0f ? -1.0f : 0.0f;
}

float GameUtils::AngleGapSign(float a, float b) {
    const float d = a - b;
    if (d == 0.0f) return 0.0f;
    return std::fabs(d) < 180.0f ? 1.0f : -1.0f;
}

float GameUtils::Remap(float value, float fromLow, float fromHigh, float toLow, float toHigh) {
    return (value - fromLow) / (fromHigh - fromLow) * (toHigh - toLow) + toLow;
}

GameUtils::Str GameUtils::FormatMinutesSeconds(float seconds) {
    const int32_t minutes = ScriptFloatToInt32(seconds / 60.0f);
    const int32_t remainder = ScriptFloatToInt32(std::fmod(seconds, 60.0f));
    std::string text = std::to_string(remainder);
    if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
    return ScriptString::FromUtf8(std::to_string(minutes) + ":" + text);
}

Enumerator GameUtils::PlayAnimationUnscaled(ScriptRef<OrvexEngine::Animation> animation, Str clipName, bool useTimeScale,
                                            ScriptRef<System::Action<>> done) {
    LogLine(std::string("GameUtils: play unscaled, use time scale ") + (useTimeScale ? "True" : "False"));
    if (useTimeScale) {
        animation->Play(clipName);
        co_return;
    }
    LogLine("GameUtils: playing '" + ORVEX_FILE_ID::TextOrEmpty(clipName) + "' against real time");
    ScriptRef<OrvexEngine::AnimationState> state = animation->get_Item(clipName);
    bool playing = true;
    float elapsed = 0.0f;
    animation->Play(clipName);
    float last = OrvexEngine::Time::get_realtimeSinceStartup();
    while (playing) {
        const float now = OrvexEngine::Time::get_realtimeSinceStartup();
        elapsed += now - last;
        last = now;
        state->set_normalizedTime(elapsed / state->get_length());
        animation->Sample();
        if (elapsed >= state->get_length()) {
            if (state->get_wrapMode() != OrvexEngine::WrapMode::Loop) playing = false;
            elapsed = 0.0f;
        }
        auto endOfFrame = New<OrvexEngine::WaitForEndOfFrame>();
        co_yield endOfFrame;
    }
    ScriptRef<ScriptObject> nextFrame;
    co_yield nextFrame;
    if (!done) co_return;
    LogLine("GameUtils: unscaled play done");
    done->Invoke();
}

}  // namespace Game

ORVEX_REGISTER(Game::GameUtils, Game::kGameImage, "", "GameUtils") {
    c.method(ORVEX_STATIC_METHOD(Public, Md5Hex), {"text"}).method(ORVEX_STATIC_METHOD(Public, Ordinal), {"n"})
     .method(ORVEX_STATIC_METHOD(Public, LogException), {"exception"})
     .method(ORVEX_STATIC_METHOD(Public, DumpException), {"exception"})
     .method(ORVEX_STATIC_METHOD(Public, OvershootCurve), {"t"})
     .method(ORVEX_STATIC_METHOD(Public, SideOf), {"forward", "targetDirection", "up"})
     .method(ORVEX_STATIC_METHOD(Public, AngleGapSign), {"a", "b"})
     .method(ORVEX_STATIC_METHOD(Public, Remap), {"value", "fromLow", "fromHigh", "toLow", "toHigh"})
     .method(ORVEX_STATIC_METHOD(Public, FormatMinutesSeconds), {"seconds"})
     .method(ORVEX_STATIC_METHOD(Public, PlayAnimationUnscaled), {"animation", "clipName", "useTimeScale", "done"});
}
