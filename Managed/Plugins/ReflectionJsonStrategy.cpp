/*
 * Turns a script object into something a JSON writer can write: a string, a number or a dictionary
 * of members. ConvertValue tries ConvertKnownType first and falls back to
 * ConvertToMemberDictionary, which reads the object through getters. Those getters come from
 * cacheResolver, which is given this object's BuildMemberMap as its builder in ctor.
 */
#include "Managed/Plugins/ReflectionJsonStrategy.h"

#include "Managed/Plugins/CacheResolver.h"
#include "Managed/Plugins/JsonDictionary.h"
#include "Managed/Plugins/MemberGetter.h"
#include "Managed/Plugins/MemberMap.h"
#include "Managed/OrvexEngine/ValueEquality.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/ClassLibrary/DateTime.h"
#include "Platform/ScriptRuntime/ClassLibrary/Enum.h"
#include "Platform/ScriptRuntime/ClassLibrary/Guid.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/FieldInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/PropertyInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/Uri.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

using System::Reflection::BindingFlags;

// Static members stay out, while NonPublic brings private state into the output as well.
constexpr BindingFlags kInstanceMembers = BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic;

// Universal time with seven fraction digits; the two shorter forms are kept for readers.
constexpr const char* kIso8601Patterns[] = {"yyyy-MM-dd\\THH:mm:ss.FFFFFFF\\Z", "yyyy-MM-dd\\THH:mm:ss\\Z", "yyyy-MM-dd\\THH:mm:ssK"};

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using namespace ORVEX_FILE_ID;
using Value = ScriptRef<ScriptObject>;

ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>> ReflectionJsonStrategy::Iso8601Format;

void ReflectionJsonStrategy::ctor() {
    // The builder is bound by name, so this string has to follow any renaming of BuildMemberMap.
    cacheResolver = New<CacheResolver>(BindDelegate<MemberMapBuilder>(this, "BuildMemberMap"));
    // The patterns are static: the first instance fills them and later ones reuse them.
    if (!Iso8601Format) {
        Iso8601Format = ScriptArrayOf<ScriptRef<ScriptString>>::Create(3);
        for (int32_t i = 0; i < 3; ++i) Iso8601Format->Set(i, ScriptString::FromUtf8(kIso8601Patterns[i]));
    }
}

bool ReflectionJsonStrategy::ConvertValue(const Value& value, Value& result) {
    // The order matters: a date or an enumeration would otherwise come out as a dictionary of its
    // members.
    return ConvertKnownType(value, result) || ConvertToMemberDictionary(value, result);
}

// result is cleared before value is read, so the two must not be the same reference. False leaves
// result null.
bool ReflectionJsonStrategy::ConvertKnownType(const Value& value, Value& result) {
    result = nullptr;
    ScriptObject* o = value.Object();
    if (!o) return false;
    if (const auto* time = OrvexEngine::BoxedValueOf<System::DateTime>(value)) {
        // The pattern ends in a literal Z, so the time has to be made universal first. The F
        // digits drop trailing zeros: half a second past noon ends in 12:00:00.5Z, noon exactly in
        // 12:00:00Z.
        result = ScriptString::FromUtf8(time->ToUniversalTime().ToString(ToUtf8(Iso8601Format->Get(0))));
        return true;
    }
    if (const auto* guid = OrvexEngine::BoxedValueOf<System::Guid>(value)) {
        result = guid->ToString();
        return true;
    }
    if (auto uri = as_cast<System::Uri>(value)) {
        result = uri->ToString();
        return true;
    }
    if (o->GetClass()->isEnum) {
        result = EnumToNumber(value);
        return true;
    }
    return false;
}

// A double holds whole numbers exactly up to 2 to the power of 53; a larger enumeration value may
// be rounded.
Value ReflectionJsonStrategy::EnumToNumber(const Value& value) {
    return System::Collections::Generic::BoxItem(double(System::Enum::ToInt64(value)));
}

bool ReflectionJsonStrategy::ConvertToMemberDictionary(const Value& value, Value& result) {
    result = nullptr;
    ScriptRef<System::Type> type = System::Type::Of(value->GetClass());
    // A type without a full name is refused, with result left null.
    if (!type || !type->get_FullName()) return false;
    ScriptRef<JsonDictionary> members = New<JsonDictionary>();
    // Without a map the result is an empty dictionary, still with true. Entries that have no
    // getter are skipped, since nothing can read them.
    if (ScriptRef<MemberMapTable> map = cacheResolver->GetMemberMap(type))
        for (const auto& entry : *map)
            if (entry.Value->Getter) members->Add(entry.Key, entry.Value->Getter->Invoke(value));
    result = members;
    return true;
}

// Reached through the delegate made in ctor. It fills the map it is given, keyed by member name.
void ReflectionJsonStrategy::BuildMemberMap(const ScriptRef<System::Type>& type, const ScriptRef<MemberMapTable>& map) {
    const auto properties = type->GetProperties(kInstanceMembers);
    for (int32_t i = 0; i < properties->GetLength(); ++i) {
        ScriptRef<System::Reflection::PropertyInfo> property = properties->Get(i);
        map->Add(property->get_Name(), New<MemberMap>(property));
    }
    const auto fields = type->GetFields(kInstanceMembers);
    for (int32_t i = 0; i < fields->GetLength(); ++i) {
        ScriptRef<System::Reflection::FieldInfo> field = fields->Get(i);
        map->Add(field->get_Name(), New<MemberMap>(field));
    }
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::ReflectionJsonStrategy, Plugins::kPluginsImage, "", "ReflectionJsonStrategy") {
    c.implements<Plugins::IJsonStrategy>()
     .field(ORVEX_FIELD(Private, cacheResolver)).field(ORVEX_FIELD(Private, Iso8601Format)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, ConvertValue), {"value", "result"})
     .method(ORVEX_METHOD(Protected, ConvertToMemberDictionary), {"value", "result"})
     .method(ORVEX_METHOD(Protected, ConvertKnownType), {"value", "result"})
     .method(ORVEX_METHOD(Protected, EnumToNumber), {"value"})
     .method(ORVEX_METHOD(Protected, BuildMemberMap), {"type", "memberMaps"});
}
