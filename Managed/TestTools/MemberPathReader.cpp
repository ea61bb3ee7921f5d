/*
 * Turns dotted member paths into values or types by walking reflection from a game object, and
 * builds lists of such paths. ReadValue and ResolveType share SplitNames and the lower-case test
 * on the first name, so a path starts at the same place in both. ListMemberPaths joins the game
 * object's members, its components' members and those of a start path, leaving the recursion to
 * ListTypeMemberPaths. CompletePath validates its text first, then lists or resolves. The three
 * type arrays held by an instance steer the listings; reading and resolving ignore them.
 */
#include "Managed/TestTools/MemberPathReader.h"

#include <cctype>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Char.h"
#include "Platform/ScriptRuntime/ClassLibrary/Regex.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/FieldInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/PropertyInfo.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace { namespace ORVEX_FILE_ID {

using System::Reflection::BindingFlags;
using System::Reflection::operator|;
using TextList = TestTools::MemberPathReader::TextList;

// Reflection returns nothing for Public alone; Instance or Static has to be given beside it, and
// both are, so static members are offered too.
constexpr BindingFlags kPublicMembers = BindingFlags::Public | BindingFlags::Instance | BindingFlags::Static;
// Two separators in a row enclose an empty name. SplitNames would drop it silently, so IsValidPath
// has to refuse it.
constexpr const char* kForbiddenSequence = "..";
// Anything but names and separators.
constexpr const char* kInvalidCharacters = "[^A-Za-z0-9_.]";

ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }

// Cuts the text at each '.' and drops empty names, so "a..b." gives a and b, and "." gives an
// empty list that callers must handle. At the last name dot becomes the text's size, which pushes
// from past the end and stops the loop.
std::vector<std::string> SplitNames(const ScriptRef<ScriptString>& path) {
    std::vector<std::string> names;
    const std::string text = ToUtf8(path);
    size_t from = 0;
    for (size_t dot; from <= text.size(); from = dot + 1) {
        dot = text.find('.', from);
        if (dot == std::string::npos) dot = text.size();
        if (dot > from) names.push_back(text.substr(from, dot - from));
    }
    return names;
}

// Decides where a path starts: lower case means a member of the game object, anything else a
// component class. A digit or '_' is not lower case and so counts as a class name. The name must
// not be empty, which SplitNames guarantees.
bool StartsLowerCase(const std::string& name) {
    const ScriptRef<ScriptString> text = Text(name);
    return System::Char::IsLower(UnitsOf(text)[0]);
}

ScriptRef<System::Type> TypeOfValue(const ScriptRef<ScriptObject>& value) { return System::Type::Of(value->GetClass()); }

// The type is taken from the component that was found, not looked up by the name, so the members
// searched next are those of the attached object's own class.
ScriptRef<System::Type> ComponentType(const ScriptRef<OrvexEngine::GameObject>& gameObject, const std::string& name) {
    const ScriptRef<OrvexEngine::Component> component = gameObject->GetComponent(Text(name));
    if (!component) RaiseSystemException("ArgumentException", "The game object has no component " + name);
    return TypeOfValue(component);
}

// The count is read again on each pass, so the two lists must be different objects: adding to the
// list being walked would never end.
void AddPrefixed(const ScriptRef<TextList>& to, const std::string& prefix, const ScriptRef<TextList>& paths) {
    for (int32_t i = 0; i < paths->get_Count(); ++i) to->Add(Text(prefix + ToUtf8(paths->get_Item(i))));
}

}}  // namespace ::ORVEX_FILE_ID

namespace TestTools {

// The arrays start empty rather than null because the filters ask for their length without a null
// test. An empty acceptedTypes means that every type is accepted.
void MemberPathReader::ctor() {
    excludedTypeNames = Texts::Create(0);
    excludedTypes = Types::Create(0);
    acceptedTypes = Types::Create(0);
}

// Each step looks the next name up in the run-time class of the value just read, so members that a
// declared type lacks are still found. For "transform.position" the walk starts at the game object
// and reads two members; for "Camera.fieldOfView" it starts at the component and reads one. A null
// from the last member is returned as it is.
ScriptRef<ScriptObject> MemberPathReader::ReadValue(const ScriptRef<OrvexEngine::GameObject>& gameObject,
                                                     const ScriptRef<ScriptString>& path) {
    using namespace ORVEX_FILE_ID;
    if (UnitsOf(path).empty()) return gameObject;
    const std::vector<std::string> names = SplitNames(path);
    if (names.empty()) RaiseSystemException("NullReferenceException", "The member path names no member");
    size_t next = 0;
    ScriptRef<ScriptObject> value = gameObject;
    // The increment consumes the class name, so the loop below starts at the first member name.
    if (!StartsLowerCase(names[0])) value = gameObject->GetComponent(Text(names[next++]));
    for (; next < names.size(); ++next) {
        const ScriptRef<System::Type> type = TypeOfValue(value);
        const ScriptRef<System::Reflection::PropertyInfo> property = type->GetProperty(Text(names[next]));
        if (property) value = property->GetValue(value, nullptr);
        else value = type->GetField(Text(names[next]))->GetValue(value);
    }
    return value;
}

// Follows the declared types of properties and fields without reading any value; just the starting
// component is looked up on the object. It is therefore stricter than ReadValue: a member that
// exists on the run-time class but not on the declared type raises ArgumentException here.
ScriptRef<System::Type> MemberPathReader::ResolveType(const ScriptRef<OrvexEngine::GameObject>& gameObject,
                                                       const ScriptRef<ScriptString>& path) {
    using namespace ORVEX_FILE_ID;
    ScriptRef<System::Type> type = TypeOfValue(gameObject);
    if (UnitsOf(path).empty()) return type;
    const std::vector<std::string> names = SplitNames(path);
    if (names.empty()) RaiseSystemException("ArgumentException", "The member path names no member");
    size_t next = 0;
    if (!StartsLowerCase(names[0])) type = ComponentType(gameObject, names[next++]);
    for (; next < names.size(); ++next) {
        if (const auto property = type->GetProperty(Text(names[next]))) type = property->get_PropertyType();
        else if (const auto field = type->GetField(Text(names[next]))) type = field->get_FieldType();
        else RaiseSystemException("ArgumentException", "The type " + ToUtf8(type->get_Name()) + " has no member " + names[next]);
    }
    return type;
}

// The comparison is exact and case-sensitive. The listing passes get_Name, which has no namespace,
// so the excluded names must be simple names as well.
bool MemberPathReader::HasExcludedName(const ScriptRef<ScriptString>& typeName) {
    for (int32_t i = 0; i < excludedTypeNames->GetLength(); ++i)
        if (ToUtf8(excludedTypeNames->Get(i)) == ToUtf8(typeName)) return true;
    return false;
}

// Compares by identity, so a class derived from an accepted one does not count. With an empty
// array the answer is false; callers test for length 0 first to let everything through.
bool MemberPathReader::IsAccepted(const ScriptRef<System::Type>& type) {
    for (int32_t i = 0; i < acceptedTypes->GetLength(); ++i)
        if (acceptedTypes->Get(i).Get() == type.Get()) return true;
    return false;
}

// Decides whether a type's members are worth descending into. A null typeName skips the test by
// name, which is how ListComponentTypes filters by type alone.
bool MemberPathReader::IsListable(const ScriptRef<System::Type>& type, const ScriptRef<ScriptString>& typeName) {
    for (int32_t i = 0; i < excludedTypes->GetLength(); ++i)
        if (excludedTypes->Get(i).Get() == type.Get()) return false;
    return !typeName || !HasExcludedName(typeName);
}

ScriptRef<System::Type> MemberPathReader::GetMemberValueType(const ScriptRef<System::Reflection::MemberInfo>& member) {
    if (const auto property = as_cast<System::Reflection::PropertyInfo>(member)) return property->get_PropertyType();
    if (const auto field = as_cast<System::Reflection::FieldInfo>(member)) return field->get_FieldType();
    RaiseSystemException("Exception", "Only properties and fields have a value type");
}

ScriptRef<MemberPathReader::Types> MemberPathReader::ListComponentTypes(const ScriptRef<OrvexEngine::GameObject>& gameObject) {
    const auto components = gameObject->GetComponents(OrvexEngine::TypeOfClass<OrvexEngine::Component>());
    // A script array has a fixed length, so the kept types are collected first and the array is
    // then created at the exact size. Two components of one class leave their type in the list
    // twice.
    std::vector<ScriptRef<System::Type>> kept;
    for (int32_t i = 0; i < components->GetLength(); ++i) {
        const ScriptRef<System::Type> type = System::Type::Of(components->Get(i)->GetClass());
        if (IsListable(type, nullptr)) kept.push_back(type);
    }
    ScriptRef<Types> types = Types::Create(int32_t(kept.size()));
    for (size_t i = 0; i < kept.size(); ++i) types->Set(int32_t(i), kept[i]);
    return types;
}

// Lists the type's own members whatever the depth, properties before fields, and puts each
// member's deeper paths right after it. Every level passes depth - 1, and this bound is what ends
// the recursion for types that lead back to themselves.
ScriptRef<MemberPathReader::TextList> MemberPathReader::ListTypeMemberPaths(const ScriptRef<System::Type>& type, int32_t depth) {
    using namespace ORVEX_FILE_ID;
    ScriptRef<TextList> paths = New<TextList>();
    std::vector<ScriptRef<System::Reflection::MemberInfo>> members;
    const auto properties = type->GetProperties(kPublicMembers);
    for (int32_t i = 0; i < properties->GetLength(); ++i) members.push_back(properties->Get(i));
    const auto fields = type->GetFields(kPublicMembers);
    for (int32_t i = 0; i < fields->GetLength(); ++i) members.push_back(fields->Get(i));
    for (const auto& member : members) {
        const ScriptRef<System::Type> valueType = GetMemberValueType(member);
        const ScriptRef<ScriptString> valueName = valueType->get_Name();
        const std::string name = ToUtf8(member->get_Name());
        // Excluded names count here just when acceptedTypes is filled; with an empty array each
        // member is listed.
        const bool accepted = acceptedTypes->GetLength() == 0 || (IsAccepted(valueType) && !HasExcludedName(valueName));
        if (accepted) paths->Add(Text(name));
        // The descent does not depend on accepted. With float as the one accepted type and a depth
        // of 2, "position" is left out while "position.x" is still listed.
        if (depth - 1 >= 1 && IsListable(valueType, valueName)) AddPrefixed(paths, name + ".", ListTypeMemberPaths(valueType, depth - 1));
    }
    return paths;
}

// With depth 2 and no accepted types, an object with a Camera yields "transform.gameObject", that
// entry's members, "Camera" and then "Camera.fieldOfView" among the others. Components appear by
// class name, the form that ReadValue and ResolveType expect as a first name.
ScriptRef<MemberPathReader::TextList> MemberPathReader::ListMemberPaths(const ScriptRef<OrvexEngine::GameObject>& gameObject,
                                                                        int32_t depth, const ScriptRef<ScriptString>& startPath) {
    using namespace ORVEX_FILE_ID;
    if (depth < 1) RaiseSystemException("ArgumentOutOfRangeException", "The depth of a listing is 1 or more");
    const ScriptRef<System::Type> objectType = TypeOfValue(gameObject);
    const ScriptRef<TextList> objectPaths = ListTypeMemberPaths(objectType, depth - 1);
    ScriptRef<TextList> paths = New<TextList>();
    if (acceptedTypes->GetLength() == 0 || IsAccepted(objectType)) paths->Add(Text(kGameObjectEntry));
    AddPrefixed(paths, std::string(kGameObjectEntry).append("."), objectPaths);
    const ScriptRef<Types> components = ListComponentTypes(gameObject);
    for (int32_t i = 0; i < components->GetLength(); ++i) {
        const ScriptRef<System::Type> type = components->Get(i);
        const std::string name = ToUtf8(type->get_Name());
        if (acceptedTypes->GetLength() == 0 || IsAccepted(type)) paths->Add(Text(name));
        if (depth >= 2) AddPrefixed(paths, name + ".", ListTypeMemberPaths(type, depth - 1));
    }
    // Members below the start path are added even if an earlier step already listed them, so
    // entries can repeat. A start path that does not resolve raises from ResolveType.
    if (startPath && !UnitsOf(startPath).empty())
        AddPrefixed(paths, ToUtf8(startPath) + ".", ListTypeMemberPaths(ResolveType(gameObject, startPath), depth - 1));
    return paths;
}

// An empty text and a trailing '.' both pass; CompletePath relies on the latter for input such as
// "Camera.". The pattern describes a forbidden character, so a match means the path is invalid.
bool MemberPathReader::IsValidPath(const ScriptRef<ScriptString>& path) {
    using namespace ORVEX_FILE_ID;
    const std::string text = ToUtf8(path);
    if (!text.empty() && text[0] == '.') return false;
    if (text.find(kForbiddenSequence) != std::string::npos) return false;
    return !System::Text::RegularExpressions::Regex::IsMatch(path, Text(kInvalidCharacters));
}

// Without a '.' the typed text filters nothing: the whole listing of depth 2 comes back. With one,
// each name must already resolve, and the result holds the path's prefixes, the path itself and
// its direct members, unfiltered by the type arrays. "transform.position." gives "transform",
// "transform.position", then entries such as "transform.position.x".
ScriptRef<MemberPathReader::Texts> MemberPathReader::CompletePath(const ScriptRef<OrvexEngine::GameObject>& gameObject,
                                                                   const ScriptRef<ScriptString>& path) {
    using namespace ORVEX_FILE_ID;
    const ScriptRef<ScriptString> trimmed = System::String::Trim(path);
    if (!IsValidPath(trimmed)) RaiseSystemException("ArgumentException", "Not a valid member path: " + ToUtf8(trimmed));
    std::string text = ToUtf8(trimmed);
    ScriptRef<TextList> entries;
    if (text.find('.') == std::string::npos) {
        entries = ListMemberPaths(gameObject, 2, nullptr);
    } else {
        const ScriptRef<System::Type> type = ResolveType(gameObject, trimmed);
        // Done after ResolveType, which ignores the trailing separator anyway. Left in place, it
        // would put a doubled '.' into each member entry below.
        if (text.back() == '.') text.pop_back();
        entries = New<TextList>();
        for (size_t dot = text.find('.'); dot != std::string::npos; dot = text.find('.', dot + 1)) entries->Add(Text(text.substr(0, dot)));
        entries->Add(Text(text));
        const auto fields = type->GetFields(kPublicMembers);
        for (int32_t i = 0; i < fields->GetLength(); ++i) entries->Add(Text(text + "." + ToUtf8(fields->Get(i)->get_Name())));
        const auto properties = type->GetProperties(kPublicMembers);
        for (int32_t i = 0; i < properties->GetLength(); ++i) entries->Add(Text(text + "." + ToUtf8(properties->Get(i)->get_Name())));
    }
    ScriptRef<Texts> result = Texts::Create(entries->get_Count());
    for (int32_t i = 0; i < entries->get_Count(); ++i) result->Set(i, entries->get_Item(i));
    return result;
}

}  // namespace TestTools

// Script reaches the three arrays through the properties, whose setters replace the whole array;
// the fields themselves are registered as private.
ORVEX_REGISTER(TestTools::MemberPathReader, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "MemberPathReader") {
    using Orvex::Script::kNoAccessor;
    c.field(ORVEX_FIELD(Private, excludedTypeNames)).field(ORVEX_FIELD(Private, excludedTypes)).field(ORVEX_FIELD(Private, acceptedTypes))
     .ctor(ORVEX_METHOD(Public, ctor))
     .property("ExcludedTypeNames", ORVEX_METHOD(Public, get_excludedTypeNames), ORVEX_METHOD(Public, set_excludedTypeNames))
     .property("ExcludedTypes", ORVEX_METHOD(Public, get_excludedTypes), ORVEX_METHOD(Public, set_excludedTypes))
     .property("AcceptedTypes", ORVEX_METHOD(Public, get_acceptedTypes), ORVEX_METHOD(Public, set_acceptedTypes))
     .method(ORVEX_STATIC_METHOD(Public, ReadValue), {"gameObject", "path"})
     .method(ORVEX_STATIC_METHOD(Public, ResolveType), {"gameObject", "path"})
     .method(ORVEX_METHOD(Public, ListMemberPaths), {"gameObject", "depth", "startPath"})
     .method(ORVEX_METHOD(Public, ListTypeMemberPaths), {"type", "depth"})
     .method(ORVEX_METHOD(Public, ListComponentTypes), {"gameObject"})
     .method(ORVEX_METHOD(Public, IsListable), {"type", "typeName"})
     .method(ORVEX_STATIC_METHOD(Public, GetMemberValueType), {"member"})
     .method(ORVEX_METHOD(Public, CompletePath), {"gameObject", "path"})
     .method(ORVEX_STATIC_METHOD(Public, IsValidPath), {"path"});
}
