// The engine bodies of the managed gradient's evaluation and key calls. The handle keeps the
// engine gradient's address in "m_Ptr" (see WrapperClassBindings.cpp).
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Gradient.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Mono/CommonScriptingClasses.h"

#include <cstring>
#include <string>
#include <vector>

namespace { namespace ORVEX_FILE_ID {

static_assert(sizeof(GradientColorKey) == 20 && sizeof(GradientAlphaKey) == 8);

Gradient& GetRef(ScriptObject* self) {
    ScriptField* field = self ? self->GetClass()->FindField("m_Ptr") : nullptr;
    Gradient* gradient = field ? *static_cast<Gradient**>(FieldAddress(self, *field)) : nullptr;
    if (!gradient) RaiseSystemException("NullReferenceException", "GetRef");
    return *gradient;
}

// The keys of a managed array, or false (logged) when the array cannot be stored.
template <class Key> bool CopyKeys(ScriptArray* array, const char* kindName, const char* maxName, std::vector<Key>& keys) {
    if (!array) {
        std::string message = "SetKeys: Invalid input ";
        message.append(kindName).append(" array");
        DebugStringToConsole(message.c_str(), 0, "", 0, kLogModeError);
        return false;
    }
    if (array->GetLength() > Gradient::kMaxKeys) {
        std::string message = "Max number of ";
        message.append(maxName).append(" keys is ").append(std::to_string(Gradient::kMaxKeys));
        message.append(" (given ").append(std::to_string(array->GetLength())).append(")");
        DebugStringToConsole(message.c_str(), 0, "", 0, kLogModeError);
        return false;
    }
    keys.resize(size_t(array->GetLength()));
    if (!keys.empty()) std::memcpy(keys.data(), array->Data(), keys.size() * sizeof(Key));
    return true;
}

float FromByte(uint8_t value) { return value / 255.0f; }
float FromTime(uint16_t time) { return time / 65535.0f; }

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.Gradient::Evaluate", ColorRGBAf, (ScriptObject* self, float time)) {
    if (time < 0) time = 0;
    if (time > 1) time = 1;
    const ColorRGBA32 c = ORVEX_FILE_ID::GetRef(self).Evaluate(time);
    using ORVEX_FILE_ID::FromByte;
    return ColorRGBAf(FromByte(c.r), FromByte(c.g), FromByte(c.b), FromByte(c.a));
}

ORVEX_INTERNAL_CALL("OrvexEngine.Gradient::get_colorKeys", ScriptArray*, (ScriptObject* self)) {
    const Gradient& gradient = ORVEX_FILE_ID::GetRef(self);
    ScriptRef<ScriptArray> keys =
        ScriptArray::Create(GetCommonScriptingClasses().Class(kCommonGradientColorKey), gradient.GetNumColorKeys());
    for (int i = 0; i < gradient.GetNumColorKeys(); ++i) {
        const ColorRGBA32& c = gradient.GetKey(i);
        using ORVEX_FILE_ID::FromByte;
        // A colour key keeps no alpha of its own: it reads back as 255, as the API has always given it.
        keys->At<GradientColorKey>(i) = {FromByte(c.r), FromByte(c.g), FromByte(c.b), 255, ORVEX_FILE_ID::FromTime(gradient.GetColorTime(i))};
    }
    return keys.Get();
}

ORVEX_INTERNAL_CALL("OrvexEngine.Gradient::get_alphaKeys", ScriptArray*, (ScriptObject* self)) {
    const Gradient& gradient = ORVEX_FILE_ID::GetRef(self);
    ScriptRef<ScriptArray> keys =
        ScriptArray::Create(GetCommonScriptingClasses().Class(kCommonGradientAlphaKey), gradient.GetNumAlphaKeys());
    for (int i = 0; i < gradient.GetNumAlphaKeys(); ++i)
        keys->At<GradientAlphaKey>(i) = {ORVEX_FILE_ID::FromByte(gradient.GetKey(i).a), ORVEX_FILE_ID::FromTime(gradient.GetAlphaTime(i))};
    return keys.Get();
}

ORVEX_INTERNAL_CALL("OrvexEngine.Gradient::set_colorKeys", void, (ScriptObject* self, ScriptArray* value)) {
    std::vector<GradientColorKey> keys;
    if (!ORVEX_FILE_ID::CopyKeys(value, "ColorKey", "color", keys)) return;
    ORVEX_FILE_ID::GetRef(self).SetColorKeys(keys.data(), int(keys.size()));
}

ORVEX_INTERNAL_CALL("OrvexEngine.Gradient::set_alphaKeys", void, (ScriptObject* self, ScriptArray* value)) {
    std::vector<GradientAlphaKey> keys;
    if (!ORVEX_FILE_ID::CopyKeys(value, "AlphaKey", "alpha", keys)) return;
    ORVEX_FILE_ID::GetRef(self).SetAlphaKeys(keys.data(), int(keys.size()));
}

ORVEX_INTERNAL_CALL("OrvexEngine.Gradient::SetKeys", void, (ScriptObject* self, ScriptArray* colorKeys, ScriptArray* alphaKeys)) {
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    if (!ORVEX_FILE_ID::CopyKeys(colorKeys, "ColorKey", "color", colors) || !ORVEX_FILE_ID::CopyKeys(alphaKeys, "AlphaKey", "alpha", alphas))
        return;
    ORVEX_FILE_ID::GetRef(self).SetKeys(colors.data(), int(colors.size()), alphas.data(), int(alphas.size()));
}
