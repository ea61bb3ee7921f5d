/*
 * Turns shader text into a runtime shader and looks after that object through loading, reloading
 * and shutdown. Each shader owns its runtime shader, except those that could not be built, which
 * share the default taken from the error shader. Ownership is told by comparing with the default
 * pointer, so code that deletes or changes a runtime shader makes that comparison first. Unloading
 * drops the runtime shader but keeps the text, and the shader is parsed again on demand or in the
 * reparse step.
 */
#include "Runtime/Shaders/Shader.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCapabilityProfile.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/Shaders/Quillet/ParserShader.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"
#include "Runtime/Shaders/Quillet/ShaderParseDriver.h"
#include "Runtime/GfxDevice/Quillet/ShaderTags.h"
#include "Runtime/Shaders/ScriptMapper.h"

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kErrorShaderName = "Internal-ErrorShader.shader";

// Shared by the error shader and the shaders that failed to build. It is deleted when a rebuilt
// default replaces it or at cleanup, not by a shader's destructor.
Quillet::RuntimeShader* s_DefaultRuntimeShader = nullptr;
Shader* s_ErrorShader = nullptr;
// Set while the error shader is being fetched. If that shader itself fails to build, Parse sees
// the flag and does not ask for the error shader again, which would recurse.
bool s_LookingUpErrorShader = false;
// Holds instance IDs instead of pointers, so a shader destroyed before the queue is applied can be
// recognized and skipped.
dynamic_array<int>* s_PendingFallbacks = nullptr;

Object* ProduceShader(MemoryLabel label, ObjectCreationMode mode) {
    return new (AllocateObjectMemory(sizeof(Shader), label)) Shader(label, mode);
}

template <class Function>
void ForEachLoadedShader(Function function) {
    dynamic_array<Object*> shaders(kMemShader);
    Object::FindAllDerivedObjectPointers(kClassShader, &shaders, true);
    for (Object* object : shaders) function(*static_cast<Shader*>(object));
}

}}  // namespace ::ORVEX_FILE_ID

Shader::Shader(MemoryLabel label, ObjectCreationMode mode) : TextAsset(label) {
    using namespace ORVEX_FILE_ID;
    // The new shader starts out on the default, so the shader system is initialized first if there
    // is none yet.
    if (s_DefaultRuntimeShader == nullptr) Quillet::InitQuillet();
    m_RuntimeShader = s_DefaultRuntimeShader;
    if (mode != kCreateDeferred) UpdateSpecialPasses();
}

Shader::~Shader() {
    using namespace ORVEX_FILE_ID;
    // The default outlives even the error shader it came from, because other shaders may still
    // point to it.
    if (m_RuntimeShader != s_DefaultRuntimeShader) delete m_RuntimeShader;
    if (s_ErrorShader == this) s_ErrorShader = nullptr;
}

void Shader::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassTextAsset) == nullptr) TextAsset::RegisterClass();
    Object::RegisterClass(kClassShader, kClassTextAsset, "Shader", sizeof(Shader), &ORVEX_FILE_ID::ProduceShader, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(Shader, kClassShader, &Shader::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void Shader::Transfer(TransferFunction& transfer) {
    TextAsset::Transfer(transfer);
    TRANSFER(m_Dependencies);
    if constexpr (TransferFunction::IsWriting()) {
        // A written shader carries its complete dependency list.
        bool baked = true;
        transfer.Transfer(baked, "m_ShaderIsBaked");
    } else {
        TRANSFER(m_ShaderIsBaked);
    }
    transfer.Align();
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Shader)

bool Shader::ReleaseMainThreadResources() {
    if (m_RuntimeShader != nullptr && m_RuntimeShader != ORVEX_FILE_ID::s_DefaultRuntimeShader)
        m_RuntimeShader->ReleaseDeviceResources();
    return true;
}

void Shader::FinishLoadOnLoadingThread() {
    // A shader that already has its own runtime shader is left alone. One still on the default
    // lets go of it and counts as unparsed, so a shader that depends on it can have it parsed
    // before its own FinishLoad runs.
    if (m_RuntimeShader != ORVEX_FILE_ID::s_DefaultRuntimeShader) return;
    m_RuntimeShader = nullptr;
    m_ShadowCasterPass = m_ShadowCollectorPass = nullptr;
    m_Unparsed = true;
}

void Shader::FinishLoad(int awakeMode) {
    TextAsset::FinishLoad(awakeMode);
    Parse(m_Script.data(), m_Script.size());
    UpdateSpecialPasses();
}

void Shader::SetScript(const std::string& text) {
    // A definition is kept byte for byte: the parser reads bytes.
    SetScriptText(text, true);
    m_ShadowCasterPass = m_ShadowCollectorPass = nullptr;
    Parse(m_Script.data(), m_Script.size());
    UpdateSpecialPasses();
}

// The two shadow passes belong to the runtime shader being dropped, so they are cleared with it.
// The shared default is let go without being deleted.
void Shader::DropRuntimeShader() {
    if (m_RuntimeShader != ORVEX_FILE_ID::s_DefaultRuntimeShader) delete m_RuntimeShader;
    m_RuntimeShader = nullptr;
    m_ShadowCasterPass = m_ShadowCollectorPass = nullptr;
}

void Shader::Parse(const char* text, size_t length) {
    using namespace ORVEX_FILE_ID;
    // Cleared before the build, so a chain of dependencies that leads back to this shader finds it
    // marked as parsed and does not start it again.
    m_Unparsed = false;
    DropRuntimeShader();
    ShaderErrors errors;
    Quillet::ParserShader* parsed = nullptr;
    const int renderer = GetActiveGfxRenderer();
    // The build may add to the dependency list, and through nested parses it may run this same
    // function for other shaders.
    m_RuntimeShader =
        Quillet::BuildShaderFromText(text, length, m_Dependencies, m_ShaderIsBaked, parsed, errors, renderer, this);
    if (parsed != nullptr) Quillet::DestroyParsedShader(parsed);
    // The build leaves the name in a global. It is copied even when the build failed, so the
    // warning below can name the shader.
    m_ShaderName = Quillet::CurrentShaderName;
    if (m_RuntimeShader != nullptr) return;
    PrintConsole("WARNING: Shader ");
    PrintConsole("Unsupported: '%s' - Setting to default shader.\n", m_ShaderName.c_str());
    // A shader that fails before anything asked for the error shader still gets it.
    if (s_DefaultRuntimeShader == nullptr && !s_LookingUpErrorShader) GetDefault();
    // This can still be null, when the error shader is missing or is itself the one being built.
    m_RuntimeShader = s_DefaultRuntimeShader;
}

void Shader::ParseIfUnparsed() {
    if (m_Unparsed) Reparse();
}

// Parse puts a new runtime shader in place, so the level of detail saved by the unload has to be
// set again afterwards, and before the passes are chosen. A shader that ends up on the default
// loses the saved value.
void Shader::Reparse() {
    Parse(m_Script.data(), m_Script.size());
    // The default runtime shader is shared: only a shader's own one takes its level of detail.
    if (m_RuntimeShader != ORVEX_FILE_ID::s_DefaultRuntimeShader) m_RuntimeShader->SetMaximumLOD(m_UnloadedMaximumLOD);
    m_UnloadedMaximumLOD = -1;
    UpdateSpecialPasses();
}

void Shader::UpdateSpecialPasses() {
    m_ShadowCasterPass = m_ShadowCollectorPass = nullptr;
    if (m_RuntimeShader == nullptr) return;
    // The subshader choice is refreshed here, while the search below goes through all subshaders,
    // not just the active one.
    m_RuntimeShader->SelectSubShaders();
    m_ShadowCasterPass = FindPassWithLightMode(m_RuntimeShader, Quillet::kLightModeShadowCaster);
    m_ShadowCollectorPass = FindPassWithLightMode(m_RuntimeShader, Quillet::kLightModeShadowCollector);
}

Shader* Shader::GetDefault() {
    using namespace ORVEX_FILE_ID;
    // Only a successful lookup is remembered; while the error shader is missing, each call looks
    // again.
    if (s_ErrorShader != nullptr) return s_ErrorShader;
    s_LookingUpErrorShader = true;
    Object* found = GetBuiltinResourceManager().GetResource(kClassShader, kErrorShaderName);
    s_LookingUpErrorShader = false;
    s_ErrorShader = static_cast<Shader*>(found);
    // The default is borrowed from the error shader, so both point to the same object from here
    // on.
    if (s_ErrorShader != nullptr && s_ErrorShader->m_RuntimeShader != nullptr)
        s_DefaultRuntimeShader = s_ErrorShader->m_RuntimeShader;
    return s_ErrorShader;
}

Quillet::RuntimeShader* Shader::GetDefaultRuntimeShader() { return ORVEX_FILE_ID::s_DefaultRuntimeShader; }

// A plain pointer comparison, so the error shader itself also answers false once its runtime
// shader is the default.
bool Shader::IsSupported() const { return m_RuntimeShader != ORVEX_FILE_ID::s_DefaultRuntimeShader; }

Quillet::PropertySheet* Shader::MakeProperties() const {
    return m_RuntimeShader != nullptr ? m_RuntimeShader->MakeProperties() : nullptr;
}

const ChannelBindingSet* Shader::ApplyPass(int subShaderIndex, int passIndex, uint32_t stateKey,
                                           const Quillet::PropertySheet* sheet) {
    // An index out of range gives null instead of failing, as does a shader without a runtime
    // shader.
    if (m_RuntimeShader == nullptr || subShaderIndex < 0 || subShaderIndex >= m_RuntimeShader->GetSubShaderCount())
        return nullptr;
    Quillet::SubShader& subShader = m_RuntimeShader->GetSubShader(subShaderIndex);
    if (passIndex < 0 || passIndex >= subShader.GetPassCount()) return nullptr;
    return subShader.GetPass(passIndex)->ApplyPass(stateKey, sheet, this);
}

Quillet::Pass* Shader::GetShadowCasterPassToUse(int subShaderIndex) const {
    if (m_RuntimeShader == nullptr || subShaderIndex < 0 || subShaderIndex >= m_RuntimeShader->GetSubShaderCount())
        return nullptr;
    const Quillet::SubShader& subShader = m_RuntimeShader->GetSubShader(subShaderIndex);
    // Tested before the pass index, so a subshader that cannot cast shadows gets no pass, not even
    // the shader-wide one.
    if (!subShader.CanCastShadows()) return nullptr;
    const int index = subShader.GetShadowCasterPass();
    // A negative index means the subshader names no caster pass of its own; the first one found
    // anywhere in the shader is used instead.
    return index < 0 ? m_ShadowCasterPass : subShader.GetPass(index);
}

Quillet::Pass* Shader::GetShadowCollectorPassToUse(int subShaderIndex) const {
    if (m_RuntimeShader == nullptr || subShaderIndex < 0 || subShaderIndex >= m_RuntimeShader->GetSubShaderCount())
        return nullptr;
    const Quillet::SubShader& subShader = m_RuntimeShader->GetSubShader(subShaderIndex);
    const int index = subShader.GetShadowCollectorPass();
    // Same fallback as for casters, but without a test whether the subshader casts shadows.
    return index < 0 ? m_ShadowCollectorPass : subShader.GetPass(index);
}

int Shader::GetActiveSubShaderIndex() const {
    return m_RuntimeShader != nullptr ? m_RuntimeShader->GetActiveSubShaderIndex() : 0;
}

int Shader::GetSubShaderWithTagValue(int tagNameID, int tagValueID) const {
    if (m_RuntimeShader == nullptr) return -1;
    // A wanted value of -1 never matches, so a subshader whose tag lookup answers -1 is not picked
    // by mistake.
    for (int i = 0; i < m_RuntimeShader->GetSubShaderCount(); ++i)
        if (m_RuntimeShader->GetSubShader(i).GetTag(tagNameID) == tagValueID && tagValueID != -1) return i;
    return -1;
}

Shader* Shader::FindDependency(const std::string& name) {
    if (m_RuntimeShader == nullptr) return nullptr;
    // Two steps: the runtime shader translates the dependency's name into a shader name, which is
    // then resolved to an asset. Unless the shader is baked, the second step may add to the
    // dependency list.
    const std::string* shaderName = m_RuntimeShader->FindDependency(name);
    if (shaderName == nullptr || shaderName->empty()) return nullptr;
    return FindShaderForDependency(*shaderName, m_Dependencies, m_ShaderIsBaked);
}

Quillet::Pass* Shader::FindPassWithLightMode(const Quillet::RuntimeShader* shader, int lightMode) {
    const int lightModeTag = Quillet::GetShaderTagID("LIGHTMODE");
    const int wanted = Quillet::GetShaderTagID(Quillet::GetLightModeName(lightMode));
    // The first match wins, by subshader and then by pass: pass 3 of subshader 0 goes before pass
    // 0 of subshader 1.
    for (int s = 0; s < shader->GetSubShaderCount(); ++s) {
        const Quillet::SubShader& subShader = shader->GetSubShader(s);
        for (int p = 0; p < subShader.GetPassCount(); ++p)
            if (subShader.GetPass(p)->GetTag(lightModeTag) == wanted) return subShader.GetPass(p);
    }
    return nullptr;
}

void Shader::SetMaximumLOD(int lod) {
    if (m_RuntimeShader != nullptr && lod != m_RuntimeShader->GetMaximumLOD()) m_RuntimeShader->SetMaximumLOD(lod);
}

void Shader::SetGlobalMaximumLOD(int lod) {
    if (lod == Quillet::GetGlobalMaximumLOD()) return;
    Quillet::SetGlobalMaximumLODValue(lod);
    // The limit affects which subshader is chosen, so loaded shaders choose again at once; an
    // unloaded one has nothing to choose from.
    ORVEX_FILE_ID::ForEachLoadedShader([](Shader& shader) {
        if (shader.m_RuntimeShader != nullptr) shader.m_RuntimeShader->SelectSubShaders();
    });
}

int Shader::GetGlobalMaximumLOD() { return Quillet::GetGlobalMaximumLOD(); }

void Shader::ReloadAllShaders() {
    dynamic_array<int> shaders(kMemShader);
    // The order matters: the default is rebuilt between unloading and reparsing, so a shader that
    // fails to build again lands on the new default and not on one about to be deleted.
    UnloadAllShaders(shaders);
    RebuildDefaultRuntimeShader();
    ReparseAllShaders(shaders);
}

void Shader::RebuildDefaultRuntimeShader() {
    using namespace ORVEX_FILE_ID;
    Quillet::RuntimeShader* old = s_DefaultRuntimeShader;
    // Goes ahead only while the error shader still holds the default, since the new default is
    // built from its text.
    if (s_ErrorShader == nullptr || old == nullptr || s_ErrorShader->m_RuntimeShader != old) return;
    // The old default survives this call because Parse does not delete the shared one. If the
    // build fails, Parse puts the old pointer back, which the test below detects.
    s_ErrorShader->Parse(s_ErrorShader->m_Script.data(), s_ErrorShader->m_Script.size());
    // A text that no longer builds keeps the old default.
    if (s_ErrorShader->m_RuntimeShader == old) return;
    s_DefaultRuntimeShader = s_ErrorShader->m_RuntimeShader;
    // Shaders on the old default move to the new one and look up their passes again before the old
    // one is deleted; otherwise their pass pointers would dangle. The error shader has already
    // moved, so the loop skips it and it is updated separately.
    ForEachLoadedShader([old](Shader& shader) {
        if (shader.m_RuntimeShader != old) return;
        shader.m_RuntimeShader = s_DefaultRuntimeShader;
        shader.UpdateSpecialPasses();
    });
    s_ErrorShader->UpdateSpecialPasses();
    delete old;
}

void Shader::UnloadAllShaders(dynamic_array<int>& shaders) {
    using namespace ORVEX_FILE_ID;
    Object::FindAllDerivedObjects(kClassShader, &shaders, true);
    for (int id : shaders) {
        Shader* shader = static_cast<Shader*>(Object::IDToPointer(id));
        // Shaders on the default own nothing to unload, so they keep it and are not marked
        // unparsed.
        if (shader == nullptr || shader->m_RuntimeShader == s_DefaultRuntimeShader) continue;
        // Read before the drop, which deletes the object that holds it.
        shader->m_UnloadedMaximumLOD = shader->m_RuntimeShader->GetMaximumLOD();
        shader->DropRuntimeShader();
        shader->m_Unparsed = true;
    }
    Material::ClearAllPerPassCaches();
}

void Shader::ReparseAllShaders(const dynamic_array<int>& shaders) {
    using namespace ORVEX_FILE_ID;
    for (int id : shaders) {
        Shader* shader = static_cast<Shader*>(Object::IDToPointer(id));
        // The error shader was either rebuilt along with the default or left as it was, so it is
        // not parsed here.
        if (shader == nullptr || shader == s_ErrorShader) continue;
        // One that an earlier shader's parse reached as its fallback or pass source is parsed
        // already, with its level of detail: parsing it again would drop that.
        if (!shader->m_Unparsed && shader->m_RuntimeShader != s_DefaultRuntimeShader) continue;
        // Besides the unloaded shaders, this reaches those on the default, which get another
        // chance to build.
        shader->Reparse();
    }
    Material::UpdateAllHashes();
}

void Shader::QueueFallbackToDefault(Shader* shader) {
    using namespace ORVEX_FILE_ID;
    if (s_PendingFallbacks == nullptr) s_PendingFallbacks = ORVEX_NEW(dynamic_array<int>, kMemShader)(kMemShader);
    // A null shader is queued as 0, and the apply step skips an ID that resolves to no shader.
    s_PendingFallbacks->push_back(shader != nullptr ? shader->GetInstanceID() : 0);
}

void Shader::ApplyQueuedFallbacks() {
    using namespace ORVEX_FILE_ID;
    if (s_PendingFallbacks == nullptr || s_PendingFallbacks->empty()) return;
    for (int id : *s_PendingFallbacks) {
        Object* object = Object::IDToPointer(id);
        if (object == nullptr || !object->IsDerivedFrom(kClassShader)) continue;
        Shader& shader = *static_cast<Shader*>(object);
        // Also covers a shader queued twice: the first entry moved it to the default, so the
        // second has nothing to do.
        if (shader.m_RuntimeShader == s_DefaultRuntimeShader) continue;
        shader.DropRuntimeShader();
        // The drop cleared the shadow passes, and they stay null until they are next updated.
        shader.m_RuntimeShader = s_DefaultRuntimeShader;
    }
    ORVEX_DELETE(s_PendingFallbacks, kMemShader);
    s_PendingFallbacks = nullptr;
    Material::ClearAllPerPassCaches();
}

void Shader::CleanupShaderSystem() {
    using namespace ORVEX_FILE_ID;
    // Shaders must let go of the default before it is deleted. One that kept the pointer would no
    // longer match the cleared default, and its destructor would delete the object a second time.
    if (s_ErrorShader != nullptr && s_ErrorShader->m_RuntimeShader == s_DefaultRuntimeShader)
        s_ErrorShader->m_RuntimeShader = nullptr;
    ForEachLoadedShader([](Shader& shader) {
        if (shader.m_RuntimeShader == s_DefaultRuntimeShader) shader.m_RuntimeShader = nullptr;
    });
    delete s_DefaultRuntimeShader;
    s_DefaultRuntimeShader = nullptr;
    if (s_PendingFallbacks != nullptr) ORVEX_DELETE(s_PendingFallbacks, kMemShader);
    s_PendingFallbacks = nullptr;
    Quillet::CleanupQuillet();
}
