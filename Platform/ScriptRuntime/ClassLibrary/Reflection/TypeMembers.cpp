// System.Type's reflection members: the lookups of fields, properties and methods by name and
// binding flags, and types by name.
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/Assembly.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/FieldInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MethodInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/PropertyInfo.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

#include <algorithm>
#include <cctype>

namespace { namespace ORVEX_FILE_ID {

using namespace System::Reflection;

// Case folding works byte by byte through std::tolower, and the size test has to come first
// because std::equal reads as many bytes from wanted as member has.
bool NameMatches(const std::string& member, const std::string& wanted, BindingFlags flags) {
    if (!HasFlag(flags, BindingFlags::IgnoreCase)) return member == wanted;
    return member.size() == wanted.size() &&
           std::equal(member.begin(), member.end(), wanted.begin(), [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

// Methods and properties of a generic instance are its definition's.
const ScriptClass* MemberSource(const ScriptClass* k) { return k->genericDefinition ? k->genericDefinition : k; }

// The low four bits hold the access level as one value, not as separate flags, so they are masked
// out and compared whole.
bool IsPublic(uint32_t access) { return (access & 0xF) == kAccessPublic; }
bool IsPrivate(uint32_t access) { return (access & 0xF) == kAccessPrivate; }

// Walks from the class itself up through its parents, so the most derived fields come first; a
// null name takes every field the flags choose. The last argument of BindingChooses tells it
// whether the field is inherited. Fields are read from the class itself and not through
// MemberSource, and a base field with the same name as a derived one is kept as a later entry.
std::vector<const ScriptField*> Fields(ScriptClass* self, BindingFlags flags, const std::string* name) {
    std::vector<const ScriptField*> out;
    for (const ScriptClass* k = self; k; k = k->parent)
        for (const ScriptField& f : k->fields)
            if ((!name || NameMatches(f.name, *name, flags)) && BindingChooses(flags, f.IsPublic(), IsPrivate(f.access), f.isStatic, k != self))
                out.push_back(&f);
    return out;
}

// Parameters are compared by kind and byRef, in order; the return type takes no part.
bool SameSignature(const ScriptMethod& a, const ScriptMethod& b) {
    if (a.name != b.name || a.params.size() != b.params.size()) return false;
    for (size_t i = 0; i < a.params.size(); ++i)
        if (a.params[i].kind != b.params[i].kind || a.params[i].byRef != b.params[i].byRef) return false;
    return true;
}

// Collects methods from the most derived class upward, which the override test depends on: the
// overriding method must already be in the list when the base one is reached. A null name takes
// every method the flags choose.
std::vector<const ScriptMethod*> Methods(ScriptClass* self, BindingFlags flags, const std::string* name) {
    std::vector<const ScriptMethod*> out;
    for (const ScriptClass* k = self; k; k = k->parent) {
        for (const auto& m : MemberSource(k)->methods) {
            // Constructors and static constructors are left out whatever the flags say, so asking
            // for ".ctor" by name finds nothing.
            if (m->name == ".ctor" || m->name == ".cctor" || (name && !NameMatches(m->name, *name, flags))) continue;
            // The flags are applied before the override test, so a derived method they reject
            // never hides the base method.
            if (!BindingChooses(flags, IsPublic(m->access), IsPrivate(m->access), m->isStatic, k != self)) continue;
            // An override stands for the method it overrides.
            const bool overridden = m->isVirtual && std::any_of(out.begin(), out.end(), [&](const ScriptMethod* o) {
                // Both methods must be virtual. If a derived class overrides a virtual Update(),
                // the walk adds the derived one and then drops the base one, leaving a single
                // entry; a non-virtual method that repeats a base signature leaves both in the
                // list.
                return o->isVirtual && SameSignature(*o, *m);
            });
            if (!overridden) out.push_back(m.get());
        }
    }
    return out;
}

// The property record may belong to a generic definition, so the class reached in the walk is kept
// beside it; for a generic instance that is the instance, not the definition.
struct FoundProperty { const ScriptProperty* property; ScriptClass* declaringClass; };

// Same walk as Methods, but a property has no access or static flag of its own here: all three are
// worked out from its accessors.
std::vector<FoundProperty> Properties(ScriptClass* self, BindingFlags flags, const std::string* name) {
    std::vector<FoundProperty> out;
    for (ScriptClass* k = self; k; k = k->parent) {
        for (const ScriptProperty& p : MemberSource(k)->properties) {
            if (name && !NameMatches(p.name, *name, flags)) continue;
            const ScriptMethod* g = p.getter;
            const ScriptMethod* s = p.setter;
            // One public accessor makes the property public, so a public getter with a private
            // setter is found by a public lookup.
            const bool isPublic = (g && IsPublic(g->access)) || (s && IsPublic(s->access));
            // A missing accessor counts as private, so a property with only a private getter is
            // private, while one accessor with wider access is enough to make it not private.
            const bool isPrivate = (!g || IsPrivate(g->access)) && (!s || IsPrivate(s->access));
            // Needs at least one accessor, since the setter is read without a test when there is
            // no getter.
            const bool isStatic = (g ? g : s)->isStatic;
            if (!BindingChooses(flags, isPublic, isPrivate, isStatic, k != self)) continue;
            // The first property of a name wins, which is the most derived one that passed the
            // flags. Names are compared exactly here even when the lookup ignores case, so "Speed"
            // and "speed" both stay.
            if (std::none_of(out.begin(), out.end(), [&](const FoundProperty& o) { return o.property->name == p.name; }))
                out.push_back(FoundProperty{&p, k});
        }
    }
    return out;
}

// Turns the records into a script array of the same length and order, with make building the
// reflection object for each; no records give an empty array, not null.
template <class Info, class Record, class Make>
ScriptRef<ScriptArrayOf<ScriptRef<Info>>> ToArray(const std::vector<Record>& records, Make make) {
    auto array = ScriptArrayOf<ScriptRef<Info>>::Create(static_cast<int32_t>(records.size()));
    for (size_t i = 0; i < records.size(); ++i) array->Set(static_cast<int32_t>(i), make(records[i]));
    return array;
}

// Methods has already dropped the constructors, so the MethodBase made here stands for an ordinary
// method and can be handed on as a MethodInfo.
ScriptRef<MethodInfo> MethodInfoFor(const ScriptMethod* m) { return ScriptRef<MethodInfo>::FromObject(MethodBase::For(m).Object()); }

// The UTF-8 text lives in the caller's storage and the result refers to it, so storage must
// outlive every use of the returned name.
const std::string& Required(const ScriptRef<ScriptString>& name, std::string& storage) {
    if (!name) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: name");
    storage = name->ToUtf8();
    return storage;
}

// Nested classes are joined with '/' in the metadata name and with '+' in the managed one:
// "Game.Outer/Inner" becomes "Game.Outer+Inner".
std::string ManagedFullName(const ScriptClass* k) {
    std::string full = k->GetFullName();
    std::replace(full.begin(), full.end(), '/', '+');
    return full;
}

}}  // namespace ::ORVEX_FILE_ID

namespace System {

using namespace Reflection;

ScriptRef<ScriptString> Type::get_Name() { return ScriptString::FromUtf8(m_Class->name); }
ScriptRef<ScriptString> Type::get_FullName() { return ScriptString::FromUtf8(ORVEX_FILE_ID::ManagedFullName(m_Class)); }
ScriptRef<Assembly> Type::get_Assembly() { return Assembly::For(m_Class->image); }

ScriptRef<FieldInfo> Type::GetField(const ScriptRef<ScriptString>& name) { return GetField(name, kDefaultLookup); }
ScriptRef<FieldInfo> Type::GetField(const ScriptRef<ScriptString>& name, BindingFlags flags) {
    std::string text;
    const auto found = ORVEX_FILE_ID::Fields(m_Class, flags, &ORVEX_FILE_ID::Required(name, text));
    // The front entry comes from the class nearest to this type, so a derived field wins over a
    // base field of the same name. No match gives null, not an exception.
    return found.empty() ? nullptr : FieldInfo::For(found.front());
}
ScriptRef<ScriptArrayOf<ScriptRef<FieldInfo>>> Type::GetFields() { return GetFields(BindingFlags::Public | BindingFlags::Instance | BindingFlags::Static); }
ScriptRef<ScriptArrayOf<ScriptRef<FieldInfo>>> Type::GetFields(BindingFlags flags) {
    return ORVEX_FILE_ID::ToArray<FieldInfo>(ORVEX_FILE_ID::Fields(m_Class, flags, nullptr), &FieldInfo::For);
}

ScriptRef<PropertyInfo> Type::GetProperty(const ScriptRef<ScriptString>& name) { return GetProperty(name, kDefaultLookup); }
ScriptRef<PropertyInfo> Type::GetProperty(const ScriptRef<ScriptString>& name, BindingFlags flags) {
    std::string text;
    const auto found = ORVEX_FILE_ID::Properties(m_Class, flags, &ORVEX_FILE_ID::Required(name, text));
    // The declaring class goes along with the record so that a property found on a generic
    // instance stays tied to that instance.
    return found.empty() ? nullptr : PropertyInfo::For(found.front().property, found.front().declaringClass);
}
ScriptRef<ScriptArrayOf<ScriptRef<PropertyInfo>>> Type::GetProperties() { return GetProperties(kDefaultLookup); }
ScriptRef<ScriptArrayOf<ScriptRef<PropertyInfo>>> Type::GetProperties(BindingFlags flags) {
    return ORVEX_FILE_ID::ToArray<PropertyInfo>(ORVEX_FILE_ID::Properties(m_Class, flags, nullptr),
                                                [](const auto& p) { return PropertyInfo::For(p.property, p.declaringClass); });
}

ScriptRef<MethodInfo> Type::GetMethod(const ScriptRef<ScriptString>& name) { return GetMethod(name, kDefaultLookup); }
ScriptRef<MethodInfo> Type::GetMethod(const ScriptRef<ScriptString>& name, BindingFlags flags) {
    std::string text;
    const auto found = ORVEX_FILE_ID::Methods(m_Class, flags, &ORVEX_FILE_ID::Required(name, text));
    // Overloads are not told apart here: two methods left under one name raise, even when their
    // parameters differ. An overridden base method doesn't count, as Methods has removed it.
    if (found.size() > 1) RaiseScriptException(kCoreLibraryImage, "System.Reflection", "AmbiguousMatchException", "Ambiguous matching in method resolution");
    return found.empty() ? nullptr : ORVEX_FILE_ID::MethodInfoFor(found.front());
}
ScriptRef<ScriptArrayOf<ScriptRef<MethodInfo>>> Type::GetMethods() { return GetMethods(BindingFlags::Public | BindingFlags::Instance | BindingFlags::Static); }
ScriptRef<ScriptArrayOf<ScriptRef<MethodInfo>>> Type::GetMethods(BindingFlags flags) {
    return ORVEX_FILE_ID::ToArray<MethodInfo>(ORVEX_FILE_ID::Methods(m_Class, flags, nullptr), &ORVEX_FILE_ID::MethodInfoFor);
}

ScriptRef<ScriptArrayOf<ScriptRef<MemberInfo>>> Type::GetMember(const ScriptRef<ScriptString>& name) { return GetMember(name, kDefaultLookup); }
// Gathers fields, then properties, then methods into one array. Several overloads are all returned
// where GetMethod would raise, and a name that matches nothing gives an empty array.
ScriptRef<ScriptArrayOf<ScriptRef<MemberInfo>>> Type::GetMember(const ScriptRef<ScriptString>& name, BindingFlags flags) {
    using namespace ORVEX_FILE_ID;
    std::string text;
    const std::string& wanted = Required(name, text);
    std::vector<ScriptRef<MemberInfo>> members;
    for (const ScriptField* f : Fields(m_Class, flags, &wanted)) members.push_back(FieldInfo::For(f));
    for (const FoundProperty& p : Properties(m_Class, flags, &wanted)) members.push_back(PropertyInfo::For(p.property, p.declaringClass));
    for (const ScriptMethod* m : Methods(m_Class, flags, &wanted)) members.push_back(MethodBase::For(m));
    return ToArray<MemberInfo>(members, [](const ScriptRef<MemberInfo>& m) { return m; });
}

// Looks a type up by its managed full name, optionally followed by an image name. The comparison
// is exact and case-sensitive, and a type that isn't found gives null.
ScriptRef<Type> Type::GetType(const ScriptRef<ScriptString>& typeName) {
    if (!typeName) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: typeName");
    std::string name = typeName->ToUtf8(), image;
    // "Game.Player, Scripts, Version=1" splits at the first comma: the spaces after it are
    // skipped, the image is cut at the next comma to "Scripts", and the type name becomes
    // "Game.Player". The name is shortened last because the image is cut out of it.
    if (const size_t comma = name.find(','); comma != std::string::npos) {
        image = name.substr(name.find_first_not_of(' ', comma + 1) == std::string::npos ? name.size() : name.find_first_not_of(' ', comma + 1));
        image = image.substr(0, image.find(','));
        name.resize(comma);
    }
    for (const auto& i : Domain::Get()->GetImages()) {
        // Without an image name every image is searched, and the first one in the domain's order
        // that has the type wins.
        if (!image.empty() && i->GetName() != image) continue;
        // Arrays and generic instances are passed over; a generic definition has no
        // genericDefinition of its own and can be found.
        for (ScriptClass* k : i->GetClasses())
            if (k->kind != ScriptKind::Array && !k->genericDefinition && ORVEX_FILE_ID::ManagedFullName(k) == name) return Of(k);
    }
    return nullptr;
}

}  // namespace System
