/*
 * Keeps two lookup tables behind one heap-allocated registry. Registering creates the registry on
 * demand, while lookups and clearing accept a missing one and then find or do nothing. Clearing
 * empties the tables but keeps the registry; destroying also resets the pointer, so a later
 * registration starts with a new, empty one.
 */
#include "Runtime/Serialize/TransferNameRegistry.h"

#include <map>
#include <utility>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/StaticInitCleanup.h"

namespace { namespace ORVEX_FILE_ID {

struct Registry {
    // Keyed by (class name, new field name); the value lists the old names.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> renamedFields;
    // Keyed by the old type name. Equal keys keep their insertion order in a multimap, and
    // GetTypeNameAliases relies on that for its result.
    std::multimap<std::string, std::string> typeNameAliases;
};

Registry* s_Registry = nullptr;

Registry& GetRegistry() {
    CreateTransferNameRegistry();
    return *s_Registry;
}

// Each row is {old type name, new type name}. Rows that share an old name add up: "Vector3f"
// yields "Vector2f", then "Vector4f". A lookup takes one step only: "vector_set" yields "set", not
// the "vector" that "set" leads to.
const char* const kBuiltinAliases[][2] = {
    {"PPtr<TransformComponent>", "PPtr<Transform>"},
    {"PPtr<FileTexture>", "PPtr<Texture2D>"},
    {"PPtr<FileTexture>", "PPtr<Texture>"},
    {"PPtr<Animation>", "PPtr<AnimationClip>"},
    {"PPtr<GOComponent>", "PPtr<Component>"},
    {"PPtr<Script>", "PPtr<TextAsset>"},
    {"UniqueIdentifier", "GUID"},
    {"Vector3f", "Vector2f"},
    {"Vector3f", "Vector4f"},
    {"vector_set", "set"},
    {"vector_map", "map"},
    {"map", "vector"},
    {"set", "vector"},
    {"list", "vector"},
    {"deque", "vector"},
    {"dynamic_array", "vector"},
    {"TypelessData", "dynamic_array"},
    {"tricky_vector", "vector"},
    {"PPtr<DataTemplate>", "PPtr<Prefab>"},
    {"PPtr<EditorExtension>", "PPtr<Object>"},
    {"GUIStyle", "vector"},
    {"Generic Mono", "GUIStyle"},
    {"Generic Mono", "RectOffset"},
    {"Generic Mono", "GUIStyleState"},
    {"PPtr<$Texture2D>", "PPtr<Texture2D>"},
    {"PPtr<$Font>", "PPtr<Font>"},
    {"PPtr<AvatarBodyMask>", "PPtr<AvatarMask>"},
    {"PPtr<AnimationSet>", "PPtr<AnimatorOverrideController>"},
    {"AvatarSkeletonMaskElement", "TransformMaskElement"},
    {"HumanLayerConstant", "LayerConstant"},
    {"PPtr<AnimatorController>", "PPtr<RuntimeAnimatorController>"},
};

// s_Registry is already null before dynamic initialisation begins, so a registration that runs
// ahead of this line can still create the registry through GetRegistry.
void* const s_StartUp = RegisterStaticInitCleanup(&s_Registry, &CreateTransferNameRegistry,
                                                  &DestroyTransferNameRegistry, 0);

}}  // namespace ::ORVEX_FILE_ID

void CreateTransferNameRegistry() {
    using namespace ORVEX_FILE_ID;
    if (s_Registry == nullptr) s_Registry = ORVEX_NEW(Registry, kMemSerialization)();
}

void DestroyTransferNameRegistry() {
    using namespace ORVEX_FILE_ID;
    if (s_Registry == nullptr) return;
    ORVEX_DELETE(s_Registry, kMemSerialization);
    s_Registry = nullptr;
}

void ClearTransferNameRegistry() {
    using namespace ORVEX_FILE_ID;
    if (s_Registry == nullptr) return;
    s_Registry->renamedFields.clear();
    s_Registry->typeNameAliases.clear();
}

void RegisterRenamedField(const char* className, const char* oldName, const char* newName) {
    // The index operator adds an empty list for a new key. An old name registered twice is listed
    // twice.
    ORVEX_FILE_ID::GetRegistry().renamedFields[{className, newName}].push_back(oldName);
}

void RegisterTypeNameAlias(const char* oldTypeName, const char* newTypeName) {
    ORVEX_FILE_ID::GetRegistry().typeNameAliases.emplace(oldTypeName, newTypeName);
}

void RegisterBuiltinTypeNameAliases() {
    // The multimap keeps duplicates, so a second call without a clear in between doubles these
    // aliases.
    for (const auto& alias : ORVEX_FILE_ID::kBuiltinAliases) RegisterTypeNameAlias(alias[0], alias[1]);
}

std::vector<std::string> GetRenamedFieldOldNames(const char* className, const char* newName) {
    using namespace ORVEX_FILE_ID;
    if (s_Registry == nullptr) return {};
    // Uses find and not the index operator, so that asking about an unknown field adds no empty
    // entry.
    auto found = s_Registry->renamedFields.find({className, newName});
    return found != s_Registry->renamedFields.end() ? found->second : std::vector<std::string>();
}

std::vector<std::string> GetTypeNameAliases(const char* oldTypeName) {
    using namespace ORVEX_FILE_ID;
    std::vector<std::string> aliases;
    if (s_Registry == nullptr) return aliases;
    auto range = s_Registry->typeNameAliases.equal_range(oldTypeName);
    for (auto it = range.first; it != range.second; ++it) aliases.push_back(it->second);
    return aliases;
}
