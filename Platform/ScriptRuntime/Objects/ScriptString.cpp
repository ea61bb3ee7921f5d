#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Platform/ScriptRuntime/Objects/ObjectInternals.h"
#include "Platform/ScriptRuntime/Text/UnicodeConversion.h"

#include <cstring>
#include <mutex>
#include <unordered_map>

namespace { namespace ORVEX_FILE_ID {

void* ConstructString(void* memory) { return static_cast<ScriptObject*>(new (memory) ScriptString); }

}}  // namespace ::ORVEX_FILE_ID

ScriptRef<ScriptString> ScriptString::FromUtf16(const char16_t* units, int32_t length) {
    using namespace ORVEX_FILE_ID;
    if (length < 0) return nullptr;
    const uint64_t bytes = sizeof(ScriptString) + uint64_t(length) * sizeof(char16_t);
    auto* s = static_cast<ScriptString*>(Orvex::Script::AllocateObject(StaticClass(), static_cast<size_t>(bytes), &ConstructString));
    s->m_Length = length;
    if (length) std::memcpy(s->m_Chars, units, size_t(length) * sizeof(char16_t));
    return ScriptRef<ScriptString>::FromObject(s);
}

ScriptRef<ScriptString> ScriptString::FromUtf8(std::string_view text) {
    std::u16string units(text.size(), u'\0');
    const uint8_t* source = reinterpret_cast<const uint8_t*>(text.data());
    uint16_t* target = reinterpret_cast<uint16_t*>(units.data());
    const auto result = Orvex::Text::ConvertUtf8ToUtf16(source, source + text.size(), target, target + units.size(), false);
    if (result != Orvex::Text::ConversionResult::Ok) return nullptr;
    const auto length = static_cast<int32_t>(target - reinterpret_cast<uint16_t*>(units.data()));
    return FromUtf16(units.data(), length);
}

ScriptString* ScriptString::Intern(std::string_view text) {
    static std::mutex mutex;
    static std::unordered_map<std::string, ScriptString*> table;
    std::lock_guard<std::mutex> lock(mutex);
    auto found = table.find(std::string(text));
    if (found != table.end()) return found->second;
    ScriptRef<ScriptString> s = FromUtf8(text);
    if (!s) s = FromUtf8("");
    ScriptString* raw = s.Get();
    Orvex::Script::ObjectAccess::Flags(raw).fetch_or(Orvex::Script::kImmortal, std::memory_order_relaxed);
    raw->AddRef();
    table.emplace(std::string(text), raw);
    return raw;
}

std::string ScriptString::ToUtf8() const {
    std::string out(size_t(m_Length) * 3, '\0');
    const uint16_t* source = reinterpret_cast<const uint16_t*>(m_Chars);
    uint8_t* target = reinterpret_cast<uint8_t*>(out.data());
    Orvex::Text::ConvertUtf16ToUtf8(source, source + m_Length, target, target + out.size(), true);
    out.resize(size_t(target - reinterpret_cast<uint8_t*>(out.data())));
    return out;
}

bool ScriptString::Equals(const ScriptString* other) const {
    return other && other->m_Length == m_Length && std::memcmp(m_Chars, other->m_Chars, size_t(m_Length) * 2) == 0;
}

std::string ToUtf8(const ScriptRef<ScriptString>& s) { return s ? s->ToUtf8() : std::string(); }

int32_t ScriptString::GetHashCode() {
    uint32_t h = 2166136261u;
    for (int32_t i = 0; i < m_Length; ++i) h = (h ^ m_Chars[i]) * 16777619u;
    return static_cast<int32_t>(h & 0x7FFFFFFF);
}

bool ScriptString::Equals(const ScriptRef<ScriptObject>& other) {
    ScriptObject* o = other.Object();
    return o && o->GetClass() == GetClass() && Equals(static_cast<const ScriptString*>(o));
}
