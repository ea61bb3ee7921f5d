/*
 * Maps shader names to shader assets and resolves the names that shader builds mention. The stored
 * data is a map from shader to name; a second index from name to shader is derived from it and
 * rebuilt after each change, so lookups use the index alone. A lookup tries the name as given,
 * then its replacement from the legacy table. Dependency lookup searches either a shader's stored
 * list or this manager, and parses what it finds before returning it.
 */
#include "Runtime/Shaders/ScriptMapper.h"

#include <algorithm>
#include <utility>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

struct LegacyName {
    const char* oldName;
    const char* currentName;
};

// Names earlier engine versions gave the built-in shaders; the leading blanks belong to the names.
constexpr LegacyName kLegacyNames[] = {
    {" VertexLit", "VertexLit"},
    {" Diffuse", "Diffuse"},
    {" Glossy", "Specular"},
    {" Bumped", "Bumped Diffuse"},
    {" BumpedSpecular", "Bumped Specular"},
    {"ParallaxBump/Diffuse", "Parallax Diffuse"},
    {"ParallaxBump/Specular", "Parallax Specular"},
    {"Alpha/VertexLit", "Transparent/VertexLit"},
    {"Alpha/Diffuse", "Transparent/Diffuse"},
    {"Alpha/Glossy", "Transparent/Specular"},
    {"Alpha/Bumped", "Transparent/Bumped Diffuse"},
    {"Alpha/BumpedSpecular", "Transparent/Bumped Specular"},
    {"ParallaxBump/AlphaDiffuse", "Transparent/Parallax Diffuse"},
    {"ParallaxBump/AlphaSpecular", "Transparent/Parallax Specular"},
    {"Reflective/Glossy", "Reflective/Specular"},
    {"Reflective/Bumped", "Reflective/Bumped Diffuse"},
    {"Reflective/BumpedSpecular", "Reflective/Bumped Specular"},
    {"ParallaxBump/ReflectDiffuse", "Reflective/Parallax Diffuse"},
    {"ParallaxBump/ReflectSpecular", "Reflective/Parallax Specular"},
    {"Lightmapped/Glossy", "Legacy Shaders/Lightmapped/Specular"},
    {"Lightmapped/Bumped", "Legacy Shaders/Lightmapped/Bumped Diffuse"},
    {"Lightmapped/BumpedSpecular", "Legacy Shaders/Lightmapped/Bumped Specular"},
    {"Lightmapped/VertexLit", "Legacy Shaders/Lightmapped/VertexLit"},
    {"Lightmapped/Diffuse", "Legacy Shaders/Lightmapped/Diffuse"},
    {"Lightmapped/Specular", "Legacy Shaders/Lightmapped/Specular"},
    {"Lightmapped/Bumped Diffuse", "Legacy Shaders/Lightmapped/Bumped Diffuse"},
    {"Lightmapped/Bumped Specular", "Legacy Shaders/Lightmapped/Bumped Specular"},
    {"Diffuse Fast", "Legacy Shaders/Diffuse Fast"},
    {"Self-Illumin/Glossy", "Self-Illumin/Specular"},
    {"Self-Illumin/Bumped", "Self-Illumin/Bumped Diffuse"},
    {"Self-Illumin/BumpedSpecular", "Self-Illumin/Bumped Specular"},
    {"ParallaxBump/IlluminDiffuse", "Self-Illumin/Parallax Diffuse"},
    {"ParallaxBump/IlluminSpecular", "Self-Illumin/Parallax Specular"},
    {" DiffuseDetail", "Diffuse Detail"},
    {" Diffuse (fast)", "Legacy Shaders/Diffuse Fast"},
    {" Decal", "Decal"},
    {"Hidden/TerrainEngine/Splatmap/Lightmap-FirstPass", "Nature/Terrain/Diffuse"},
};

// A shader hidden with all of these wins a name only when it comes first.
constexpr int kHiddenEngineFlags = 1 | 4 | 8;

// A vector of pairs stands in for the live map during a transfer, because the keys of a std::map
// are const and reading or remapping has to overwrite the references.
struct StoredShaderMap {
    std::vector<std::pair<PPtr<Shader>, std::string>> entries;
    static const char* GetTypeString() { return "map"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.TransferSTLStyleArray(entries);
    }
};

struct StoredNameToObjectMap {
    StoredShaderMap objectToName;
    static const char* GetTypeString() { return "NameToObjectMap"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(objectToName, "m_ObjectToName");
    }
};

}}  // namespace ::ORVEX_FILE_ID

void ScriptMapper::RegisterClass() {
    // The base class has to be known before a class derived from it is registered, whichever of
    // the two registrations runs first.
    if (Object::ClassIDToRTTI(kClassGlobalGameManager) == nullptr) GlobalGameManager::RegisterClass();
    Object::RegisterClass(kClassScriptMapper, kClassGlobalGameManager, "ScriptMapper", sizeof(ScriptMapper),
                          &ProduceObject<ScriptMapper>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(ScriptMapper, kClassScriptMapper, &ScriptMapper::RegisterClass, nullptr, nullptr,
                               nullptr)

template <class TransferFunction>
void ScriptMapper::Transfer(TransferFunction& transfer) {
    using namespace ORVEX_FILE_ID;
    GlobalGameManager::Transfer(transfer);
    StoredNameToObjectMap stored;
    // When reading, the list starts empty and the transfer fills it; in the other modes it starts
    // as a copy of the live map.
    if (!TransferFunction::IsReading())
        stored.objectToName.entries.assign(m_ObjectToName.begin(), m_ObjectToName.end());
    transfer.Transfer(stored, "m_Shaders");
    // A remap is not a read, yet it can change the references and with them the instance IDs that
    // order the map. The map is therefore refilled from scratch instead of edited in place, and
    // the name index follows.
    if (TransferFunction::IsReading() || TransferFunction::IsRemapPPtrTransfer()) {
        m_ObjectToName.clear();
        m_ObjectToName.insert(stored.objectToName.entries.begin(), stored.objectToName.entries.end());
        RebuildNameIndex();
    }
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(ScriptMapper)

void ScriptMapper::RebuildNameIndex() {
    m_NameIndex.clear();
    // Several shaders may carry one name, hence the multimap. Equal names keep their insertion
    // order, which here is ascending instance ID.
    for (const auto& entry : m_ObjectToName) m_NameIndex.emplace(entry.second, entry.first);
}

void ScriptMapper::AddShader(Shader* shader, const std::string& name) {
    // Adding a shader again replaces its name. Rebuilding the whole index also removes the entry
    // under its former name.
    m_ObjectToName[PPtr<Shader>(shader)] = name;
    RebuildNameIndex();
}

Shader* ScriptMapper::FindShaderNamed(const std::string& name) const {
    using namespace ORVEX_FILE_ID;
    Shader* result = nullptr;
    auto range = m_NameIndex.equal_range(name);
    for (auto entry = range.first; entry != range.second; ++entry) {
        Shader* shader = entry->second.Get();
        if (shader == nullptr) continue;
        // The flags add up to 13, and all three must be set to count as hidden: a shader with 12
        // still replaces an earlier result. So the last candidate that is not fully hidden wins,
        // and if all are fully hidden the first one stays.
        if (result == nullptr || (shader->GetHideFlags() & kHiddenEngineFlags) != kHiddenEngineFlags) result = shader;
    }
    return result;
}

Shader* ScriptMapper::FindShader(const std::string& name) const {
    // A shader that really carries an old name goes before the table. Without one, "Alpha/Bumped"
    // is looked up again as "Transparent/Bumped Diffuse"; the table is consulted once, so its
    // entries must lead straight to the final name.
    if (Shader* shader = FindShaderNamed(name)) return shader;
    const char* current = FindLegacyShaderName(name);
    return current != nullptr ? FindShaderNamed(current) : nullptr;
}

ScriptMapper* GetScriptMapperPtr() {
    Object* manager = GetManagerPtrFromContext(kScriptMapperIndex);
    // The class check guards the static cast: a manager of another class in this slot gives null.
    return manager != nullptr && manager->IsDerivedFrom(kClassScriptMapper) ? static_cast<ScriptMapper*>(manager)
                                                                             : nullptr;
}

// Callers must know that the manager exists; where it may be absent, use the pointer form.
ScriptMapper& GetScriptMapper() { return *GetScriptMapperPtr(); }

const char* FindLegacyShaderName(const std::string& name) {
    // The match is exact, blanks and case included: " Glossy" gives "Specular", while "Glossy"
    // gives null. The result points to static text, so nobody frees it.
    for (const auto& entry : ORVEX_FILE_ID::kLegacyNames)
        if (name == entry.oldName) return entry.currentName;
    return nullptr;
}

Shader* FindShaderForDependency(const std::string& name, std::vector<PPtr<Shader>>& dependencies, bool useStored) {
    using namespace ORVEX_FILE_ID;
    // Building a shader leaves its name in this global, and the outer build still needs its own
    // name there. Any parse set off below would overwrite it.
    const std::string savedName = Quillet::CurrentShaderName;
    Shader* found = nullptr;
    if (useStored) {
        // The stored path accepts the old and the current name in one pass, so list order decides
        // between them; the mapper path prefers the name as given.
        const char* current = FindLegacyShaderName(name);
        // Parsing a dependency may append to the list: walk a copy.
        const std::vector<PPtr<Shader>> stored = dependencies;
        for (const PPtr<Shader>& reference : stored) {
            Shader* shader = reference.Get();
            if (shader == nullptr) continue;
            // A shader's name comes from its parse, so comparing names before parsing could miss a
            // match.
            shader->ParseIfUnparsed();
            const std::string shaderName = shader->GetName();
            if (shaderName == name || (current != nullptr && shaderName == current)) {
                found = shader;
                break;
            }
        }
    } else if (ScriptMapper* mapper = GetScriptMapperPtr()) {
        found = mapper->FindShader(name);
    }
    // Restored before the null check, so that a failed search also leaves the outer build's name
    // in place; the parse below makes a second restore necessary.
    Quillet::CurrentShaderName = savedName;
    if (found == nullptr) return nullptr;
    found->ParseIfUnparsed();
    Quillet::CurrentShaderName = savedName;
    // A shader found through the mapper is recorded once, which lets a later build resolve it from
    // the stored list. The stored path leaves the list as it is.
    if (!useStored && std::find(dependencies.begin(), dependencies.end(), PPtr<Shader>(found)) == dependencies.end())
        dependencies.push_back(PPtr<Shader>(found));
    return found;
}
