// Member paths: names separated by '.', starting at a game object (a first name in lower case)
// or at its component of the class the first name gives. Each further name is a public property
// of the current value's run-time type or, when it has none, a public field. The static half
// reads values and types at run time; an instance lists and completes paths for an editor.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class GameObject; }
namespace System { class Type; }
namespace System::Reflection { class MemberInfo; }

namespace TestTools {

class MemberPathReader final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MemberPathReader);
public:
    using Types = ScriptArrayOf<ScriptRef<System::Type>>;
    using Texts = ScriptArrayOf<ScriptRef<ScriptString>>;
    using TextList = System::List<ScriptRef<ScriptString>>;
    // The listed entry that stands for the game object, and the prefix of its members' paths: a
    // path from the game object that answers the game object itself.
    static constexpr const char* kGameObjectEntry = "transform.gameObject";

    ScriptRef<Texts> excludedTypeNames;
    ScriptRef<Types> excludedTypes;
    ScriptRef<Types> acceptedTypes;

    void ctor();
    static ScriptRef<ScriptObject> ReadValue(const ScriptRef<OrvexEngine::GameObject>& gameObject, const ScriptRef<ScriptString>& path);
    static ScriptRef<System::Type> ResolveType(const ScriptRef<OrvexEngine::GameObject>& gameObject, const ScriptRef<ScriptString>& path);

    ScriptRef<Texts> get_excludedTypeNames() { return excludedTypeNames; }
    void set_excludedTypeNames(const ScriptRef<Texts>& value) { excludedTypeNames = value; }
    ScriptRef<Types> get_excludedTypes() { return excludedTypes; }
    void set_excludedTypes(const ScriptRef<Types>& value) { excludedTypes = value; }
    ScriptRef<Types> get_acceptedTypes() { return acceptedTypes; }
    void set_acceptedTypes(const ScriptRef<Types>& value) { acceptedTypes = value; }

    ScriptRef<TextList> ListMemberPaths(const ScriptRef<OrvexEngine::GameObject>& gameObject, int32_t depth,
                                        const ScriptRef<ScriptString>& startPath);
    ScriptRef<TextList> ListTypeMemberPaths(const ScriptRef<System::Type>& type, int32_t depth);
    ScriptRef<Types> ListComponentTypes(const ScriptRef<OrvexEngine::GameObject>& gameObject);
    bool IsListable(const ScriptRef<System::Type>& type, const ScriptRef<ScriptString>& typeName);
    static ScriptRef<System::Type> GetMemberValueType(const ScriptRef<System::Reflection::MemberInfo>& member);
    ScriptRef<Texts> CompletePath(const ScriptRef<OrvexEngine::GameObject>& gameObject, const ScriptRef<ScriptString>& path);
    static bool IsValidPath(const ScriptRef<ScriptString>& path);

private:
    bool IsAccepted(const ScriptRef<System::Type>& type);
    bool HasExcludedName(const ScriptRef<ScriptString>& typeName);
};

}  // namespace TestTools
