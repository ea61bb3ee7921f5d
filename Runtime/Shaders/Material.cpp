/*
 * Keeps a material's values twice: in m_SavedProperties, which is serialized, and in m_Properties,
 * the runtime sheet that passes are applied with. BuildProperties makes the sheet from the shader
 * and lays the saved values over it; GetProperties does so on demand. The float, colour and
 * texture setters write both places and then refresh the shadow hashes and the state key. Applying
 * a pass merges the material's keywords into the global set for the length of the call and hands
 * the shader the key and the sheet.
 */
#include "Runtime/Shaders/Material.h"

#include <algorithm>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/Shaders/ColorSpaceConversion.h"
#include "Runtime/Shaders/Quillet/GlobalShaderKeywords.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/GfxDevice/Quillet/ShaderKeywords.h"
#include "Runtime/GfxDevice/Quillet/ShaderTags.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

// Hidden, not saved and not unloaded: the engine's own materials.
constexpr int kEngineMaterialHideFlags = 13;

// IDs instead of pointers, so that a destroyed engine material is noticed by FindMaterial and made
// anew.
int s_DefaultMaterialID = 0;
int s_MissingMaterialID = 0;

Material* FindMaterial(int instanceID) {
    Object* object = Object::IDToPointer(instanceID);
    return object != nullptr && object->IsDerivedFrom(kClassMaterial) ? static_cast<Material*>(object) : nullptr;
}

// The global keyword set with the material's merged in, for one pass application.
class ScopedMaterialKeywords {
public:
    // Merging only adds: a keyword enabled globally stays on even if the material does not list
    // it.
    explicit ScopedMaterialKeywords(const ShaderKeywordSet& material) : m_Saved(g_ShaderKeywords) {
        g_ShaderKeywords.words[0] |= material.words[0];
        g_ShaderKeywords.words[1] |= material.words[1];
    }
    // The whole set is put back instead of clearing the material's bits, which would also turn off
    // keywords that were on globally before.
    ~ScopedMaterialKeywords() { g_ShaderKeywords = m_Saved; }
    ScopedMaterialKeywords(const ScopedMaterialKeywords&) = delete;
    ScopedMaterialKeywords& operator=(const ScopedMaterialKeywords&) = delete;

private:
    ShaderKeywordSet m_Saved;
};

// The list is complete before the first call, so the function must not destroy a material that is
// still ahead in it.
template <class Function>
void ForEachLoadedMaterial(Function function) {
    dynamic_array<Object*> materials(kMemShader);
    Object::FindAllDerivedObjectPointers(kClassMaterial, &materials, true);
    for (Object* object : materials) function(*static_cast<Material*>(object));
}

// The flag is pointed at the new owner's, so that changes to the copy are reported to the material
// that holds it. That material gives the sheet up in ReleaseProperties.
Quillet::PropertySheet* CopySheet(const Quillet::PropertySheet& source, bool* changedFlag) {
    Quillet::PropertySheet* sheet = new Quillet::PropertySheet(source);
    sheet->SetOwnerChangedFlag(changedFlag);
    return sheet;
}

}}  // namespace ::ORVEX_FILE_ID

Material::Material(MemoryLabel label) : NamedObject(label) {}

Material::~Material() { ReleaseProperties(); }

void Material::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassNamedObject) == nullptr) NamedObject::RegisterClass();
    Object::RegisterClass(kClassMaterial, kClassNamedObject, "Material", sizeof(Material), &ProduceObject<Material>,
                          false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(Material, kClassMaterial, &Material::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void Material::Transfer(TransferFunction& transfer) {
    // The sheet, the keyword set and the hashes are not stored, as FinishLoad derives them again
    // from these fields.
    NamedObject::Transfer(transfer);
    transfer.SetVersion(3);
    TRANSFER(m_Shader);
    TRANSFER(m_ShaderKeywords);
    TRANSFER(m_CustomRenderQueue);
    TRANSFER(m_SavedProperties);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Material)

Material* Material::NewInstance() {
    Material* material = static_cast<Material*>(Object::Produce(kClassMaterial, 0, kMemBaseObject, kCreateDefault));
    // No shader is assigned yet, so the sheet built here is that of the default shader, if there
    // is one. CreateMaterial and CreateMaterialCopy assign theirs and build again.
    material->Reset();
    material->FinishLoad(kAwakeFromInstantiate);
    return material;
}

void Material::Reset() {
    NamedObject::Reset();
    // A negative value means no custom queue, so GetActualRenderQueue asks the shader.
    m_CustomRenderQueue = -1;
    ReleaseProperties();
    m_SavedProperties = OrvexPropertySheet();
    if (ResolveShader() == nullptr && Shader::GetDefault() == nullptr) return;
    UpdateShaderKeywordSet();
    BuildProperties();
}

void Material::FinishLoad(int awakeMode) {
    NamedObject::FinishLoad(awakeMode);
    // The keyword set must be ready before the sheet is built, because BuildProperties ends in
    // UpdateHashes, which reads it.
    UpdateShaderKeywordSet();
    ReleaseProperties();
    BuildProperties();
}

int Material::GetRuntimeMemorySize() const {
    // The heap memory behind the saved properties and the keyword strings is not counted.
    return (int)sizeof(Material) + (m_Properties != nullptr ? (int)m_Properties->GetMemorySize() : 0);
}

Material* Material::CreateMaterial(Shader& shader, int hideFlags) {
    Material* material = NewInstance();
    material->SetHideFlags(hideFlags);
    material->SetName(shader.GetName());
    material->m_Shader = &shader;
    // NewInstance built the sheet without this shader, so it has to be built again.
    material->BuildProperties();
    return material;
}

Material* Material::CreateMaterialCopy(const Material& source, int hideFlags) {
    Material* material = NewInstance();
    material->SetHideFlags(hideFlags);
    material->SetName(source.GetName());
    material->m_Shader = source.m_Shader;
    material->m_SavedProperties.MergeMissingFrom(source.m_SavedProperties);
    material->BuildProperties();
    return material;
}

Material* Material::CreateMaterialFromShaderText(const std::string& text, int hideFlags) {
    Shader* shader = static_cast<Shader*>(Object::Produce(kClassShader, 0, kMemShader, kCreateDefault));
    shader->Reset();
    shader->SetHideFlags(hideFlags);
    shader->SetScript(text);
    shader->FinishLoad(kAwakeFromInstantiate);
    return CreateMaterial(*shader, hideFlags);
}

Material* Material::GetDefault() {
    using namespace ORVEX_FILE_ID;
    // Without any shader nothing is remembered, so a later call tries again once one can be found.
    if (Material* existing = FindMaterial(s_DefaultMaterialID)) return existing;
    ScriptMapper* mapper = GetScriptMapperPtr();
    Shader* shader = mapper != nullptr ? mapper->FindShader("Diffuse") : nullptr;
    if (shader == nullptr) shader = Shader::GetDefault();
    if (shader == nullptr) return nullptr;
    Material* material = CreateMaterial(*shader, kEngineMaterialHideFlags);
    s_DefaultMaterialID = material->GetInstanceID();
    return material;
}

Material* Material::GetMissingMaterial() {
    using namespace ORVEX_FILE_ID;
    if (Material* existing = FindMaterial(s_MissingMaterialID)) return existing;
    // No shader is assigned: GetShader falls back to the default one, while UpdateHashes, which
    // looks at the material's own, leaves the hashes and the key at 0.
    Material* material = NewInstance();
    material->SetHideFlags(kEngineMaterialHideFlags);
    s_MissingMaterialID = material->GetInstanceID();
    return material;
}

Material* Material::GetInstantiatedMaterial(Material* material, int rendererID) {
    if (material == nullptr) material = GetDefault();
    if (material == nullptr) return nullptr;
    // A copy passed in again by its own renderer comes back as it is, so a renderer that stores
    // the result gets one copy and not a new one per call. Another renderer passing the same copy
    // gets a copy of that.
    if (material->m_InstanceOwner == rendererID) return material;
    Material* copy = material->NewInstanceCopy();
    copy->SetName((std::string(material->GetName()) + " (Instance)").c_str());
    copy->m_Shader = material->m_Shader;
    copy->m_InstanceOwner = rendererID;
    // The sheet is copied and not rebuilt from the saved values, since it can hold values that
    // were not saved, such as matrices. ReleaseProperties also raises the changed flag, so the
    // copy's first SetPass clears its per-pass caches.
    if (material->m_Properties != nullptr) {
        copy->ReleaseProperties();
        copy->m_Properties = ORVEX_FILE_ID::CopySheet(*material->m_Properties, &copy->m_PropertiesChanged);
    }
    copy->m_CustomRenderQueue = material->m_CustomRenderQueue;
    copy->m_SavedProperties = material->m_SavedProperties;
    copy->m_ShaderKeywords = material->m_ShaderKeywords;
    copy->m_ShaderKeywordSet = material->m_ShaderKeywordSet;
    // The hashes and the key can be taken over because the shader, keywords and sheet they were
    // computed from are the same.
    copy->m_ShadowCollectorHash = material->m_ShadowCollectorHash;
    copy->m_ShadowCasterHash = material->m_ShadowCasterHash;
    copy->m_StateKey = material->m_StateKey;
    return copy;
}

Shader* Material::ResolveShader() const { return m_Shader.Get(); }

// Drawing and building the sheet use this fallback; hashes and tags go by ResolveShader, which
// leaves a missing shader null.
Shader* Material::GetShader() const {
    Shader* shader = ResolveShader();
    return shader != nullptr ? shader : Shader::GetDefault();
}

void Material::SetShader(Shader* shader) {
    if (shader == nullptr) {
        m_Shader = PPtr<Shader>();
        return;
    }
    m_Shader = shader;
    BuildProperties();
    ClearPerPassCaches();
}

void Material::SetShaderKeywords(const std::vector<std::string>& keywords) {
    // The list is replaced as a whole. The hashes come last, as they take in the keyword set
    // derived from it.
    m_ShaderKeywords = keywords;
    UpdateShaderKeywordSet();
    UpdateHashes();
}

void Material::UpdateShaderKeywordSet() {
    // Starting from an empty set turns off the keywords that are no longer listed.
    m_ShaderKeywordSet = ShaderKeywordSet();
    for (const std::string& keyword : m_ShaderKeywords) m_ShaderKeywordSet.Enable(ShaderKeywords::Create(keyword));
}

int Material::GetActualRenderQueue() const {
    // A custom queue of 0 counts as set. Without a custom queue or a runtime shader the geometry
    // queue is the answer.
    if (m_CustomRenderQueue >= 0) return m_CustomRenderQueue;
    const Shader* shader = GetShader();
    const Quillet::RuntimeShader* runtime = shader != nullptr ? shader->GetRuntimeShader() : nullptr;
    return runtime != nullptr ? runtime->GetRenderQueue() : Quillet::kQueueGeometry;
}

int Material::GetPassCount() const {
    const Shader* shader = GetShader();
    const Quillet::RuntimeShader* runtime = shader != nullptr ? shader->GetRuntimeShader() : nullptr;
    // The active subshader may only be asked for when there is at least one.
    if (runtime == nullptr || runtime->GetSubShaderCount() == 0) return 0;
    return runtime->GetActiveSubShader().GetValidPassCount();
}

std::string Material::GetTag(const std::string& tagName, bool currentSubShaderOnly,
                             const std::string& defaultValue) const {
    // Only the material's own shader is asked, so a material without one gets defaultValue and not
    // a tag of the default shader. A tag value of -1 means the tag was not found.
    const Shader* shader = ResolveShader();
    const Quillet::RuntimeShader* runtime = shader != nullptr ? shader->GetRuntimeShader() : nullptr;
    if (runtime == nullptr) return defaultValue;
    const int value = runtime->GetTag(Quillet::GetShaderTagID(tagName), currentSubShaderOnly);
    return value != -1 ? Quillet::GetShaderTagName(value) : defaultValue;
}

void Material::ReleaseProperties() {
    if (m_Properties != nullptr) m_Properties->Release();
    m_Properties = nullptr;
    // Raised even if there was no sheet, so that SetPass drops the per-pass caches before it draws
    // with the next one.
    m_PropertiesChanged = true;
}

// Drops the old sheet and everything that was only in it, then makes a new one for the current
// shader. Values in m_SavedProperties come through the rebuild.
void Material::BuildProperties() {
    ReleaseProperties();
    Shader* shader = GetShader();
    const Quillet::RuntimeShader* runtime = shader != nullptr ? shader->GetRuntimeShader() : nullptr;
    // The sheet stays null here, which is why users of GetProperties check for it.
    if (runtime == nullptr) return;
    m_Properties = shader->MakeProperties();
    m_Properties->SetOwnerChangedFlag(&m_PropertiesChanged);
    // Gives properties new to this material a saved entry. The setters update saved entries but do
    // not create them, so without this step their values would not be saved.
    if (runtime->GetDefaultProperties() != nullptr)
        m_SavedProperties.AddNewShaderProperties(*runtime->GetDefaultProperties());
    // This runs after the sheet is made, so a value the material saved wins over the shader's.
    m_SavedProperties.AssignDefinedPropertiesTo(*m_Properties);
    UpdateHashes();
}

Quillet::PropertySheet* Material::GetProperties() {
    // If a build found no runtime shader, each later call tries again.
    if (m_Properties == nullptr) BuildProperties();
    return m_Properties;
}

void Material::UpdateHashes() {
    // Cleared first, so that a material whose shader, sheet or shadow pass is gone does not keep
    // the hash of an earlier one.
    m_ShadowCasterHash = m_ShadowCollectorHash = m_StateKey = 0;
    Shader* shader = ResolveShader();
    Quillet::RuntimeShader* runtime = shader != nullptr ? shader->GetRuntimeShader() : nullptr;
    if (runtime == nullptr || m_Properties == nullptr) return;
    if (Quillet::Pass* pass = shader->GetShadowCasterPass())
        m_ShadowCasterHash = Quillet::ComputePassValuesHash(*pass, m_ShaderKeywordSet, m_Properties, shader);
    if (Quillet::Pass* pass = shader->GetShadowCollectorPass())
        m_ShadowCollectorHash = Quillet::ComputePassValuesHash(*pass, m_ShaderKeywordSet, m_Properties, shader);
    m_StateKey = Quillet::ComputePropertyValuesHash(runtime->GetPropertyDependencies(), m_Properties);
    // ApplyPass is later given this same key, so the states are prepared under it as soon as it is
    // known.
    runtime->PrepareStatesForKey(m_StateKey, m_Properties);
}

// Does the work of UpdateHashes for one property: each shadow hash is recomputed only if its pass
// reads the property, and the state key only if the shader lists it as a dependency. A property
// used by none of them costs three lookups and no hashing.
void Material::UpdateHashesOnPropertyChange(int32_t id) {
    Shader* shader = ResolveShader();
    Quillet::RuntimeShader* runtime = shader != nullptr ? shader->GetRuntimeShader() : nullptr;
    if (runtime == nullptr || m_Properties == nullptr) return;
    Quillet::Pass* caster = shader->GetShadowCasterPass();
    if (caster != nullptr && caster->ReadsProperty(id))
        m_ShadowCasterHash = Quillet::ComputePassValuesHash(*caster, m_ShaderKeywordSet, m_Properties, shader);
    Quillet::Pass* collector = shader->GetShadowCollectorPass();
    if (collector != nullptr && collector->ReadsProperty(id))
        m_ShadowCollectorHash = Quillet::ComputePassValuesHash(*collector, m_ShaderKeywordSet, m_Properties, shader);
    const Quillet::PropertyIdList& dependencies = runtime->GetPropertyDependencies();
    if (std::find(dependencies.begin(), dependencies.end(), id) == dependencies.end()) return;
    m_StateKey = Quillet::ComputePropertyValuesHash(dependencies, m_Properties);
    runtime->PrepareStatesForKey(m_StateKey, m_Properties);
}

// Must be called after the value is in the sheet, because the hashes are computed from the sheet's
// contents.
void Material::PropertyChanged(int32_t id) {
    m_PropertiesChanged = true;
    UpdateHashesOnPropertyChange(id);
}

void Material::SetFloat(int32_t id, float value) {
    auto saved = m_SavedProperties.m_Floats.find(id);
    // A float without a saved entry goes into the sheet alone: it works for drawing but is neither
    // serialized nor kept through BuildProperties. The colour and texture setters follow the same
    // rule.
    if (saved != m_SavedProperties.m_Floats.end()) saved->second = value;
    if (Quillet::PropertySheet* sheet = GetProperties()) sheet->SetFloat(id, value);
    PropertyChanged(id);
}

float Material::GetFloat(int32_t id) {
    const Quillet::PropertySheet* sheet = GetProperties();
    const float* value = sheet != nullptr ? sheet->FindFloat(id) : nullptr;
    // A missing property reads as 0, just like one set to 0; HasProperty tells them apart.
    return value != nullptr ? *value : 0.0f;
}

void Material::SetColor(int32_t id, const ColorRGBAf& color) {
    auto saved = m_SavedProperties.m_Colors.find(id);
    if (saved != m_SavedProperties.m_Colors.end()) saved->second = color;
    if (Quillet::PropertySheet* sheet = GetProperties()) {
        // The saved colour stays in gamma space and the sheet gets the linear one, so saved data
        // does not depend on the colour space. In linear rendering a red of 0.5 is saved as 0.5
        // and reaches the sheet as about 0.214. Vectors that are not declared as colours go
        // through unchanged.
        const ColorRGBAf value = sheet->IsColorProperty(id) && IsLinearColorSpace() ? GammaToLinearSpace(color) : color;
        sheet->SetVector(id, Vector4f(value.r, value.g, value.b, value.a));
    }
    PropertyChanged(id);
}

void Material::SetColorComponent(int32_t id, int component, float value) {
    // Checked before the index reaches the colour's memory.
    if (component < 0 || component > 3) return;
    auto saved = m_SavedProperties.m_Colors.find(id);
    if (saved != m_SavedProperties.m_Colors.end()) saved->second.GetPtr()[component] = value;
    if (Quillet::PropertySheet* sheet = GetProperties()) {
        // Component 3 is alpha, which stays as it is, in line with the conversion of whole
        // colours.
        const bool convert = component < 3 && sheet->IsColorProperty(id) && IsLinearColorSpace();
        sheet->SetVectorComponent(id, component, convert ? GammaToLinearSpace(value) : value);
    }
    PropertyChanged(id);
}

ColorRGBAf Material::GetColor(int32_t id) {
    const Quillet::PropertySheet* sheet = GetProperties();
    const Vector4f* value = sheet != nullptr ? sheet->FindVector(id) : nullptr;
    if (value == nullptr) return ColorRGBAf();
    const ColorRGBAf color(value->x, value->y, value->z, value->w);
    // Undoes the conversion SetColor made, so callers get gamma values in either colour space.
    return sheet->IsColorProperty(id) && IsLinearColorSpace() ? LinearToGammaSpace(color) : color;
}

// No saved entry is written, so a matrix lasts only as long as the sheet does.
void Material::SetMatrix(int32_t id, const float matrix[16]) {
    if (Quillet::PropertySheet* sheet = GetProperties()) sheet->SetArray(id, 16, matrix);
    PropertyChanged(id);
}

// Leaves m_SavedProperties alone, which CustomPropertiesOverlay depends on. Colours are not
// converted either: the overlay reads raw sheet values and must be able to put back exactly those.
void Material::SetSheetValue(int32_t id, int count, const float* values) {
    Quillet::PropertySheet* sheet = GetProperties();
    if (sheet == nullptr) return;
    switch (count) {
        case 1: sheet->SetFloat(id, values[0]); break;
        case 4: sheet->SetVector(id, Vector4f(values[0], values[1], values[2], values[3])); break;
        case 16: sheet->SetArray(id, 16, values); break;
        // Returns before PropertyChanged, as nothing was written.
        default: return;
    }
    PropertyChanged(id);
}

void Material::RemoveSheetValue(int32_t id, int count) {
    Quillet::PropertySheet* sheet = GetProperties();
    if (sheet == nullptr) return;
    sheet->RemoveValue(id, count);
    PropertyChanged(id);
}

void Material::SetTexture(int32_t id, Texture* texture) {
    auto saved = m_SavedProperties.m_TexEnvs.find(id);
    if (saved != m_SavedProperties.m_TexEnvs.end()) saved->second.m_Texture = texture;
    const Shader* shader = GetShader();
    // With a runtime shader GetProperties builds a sheet if there is none, so its result is used
    // without a check.
    if (shader != nullptr && shader->GetRuntimeShader() != nullptr) {
        Quillet::PropertySheet* sheet = GetProperties();
        m_PropertiesChanged = true;
        sheet->SetTexture(id, texture);
    }
    UpdateHashesOnPropertyChange(id);
}

Texture* Material::GetTexture(int32_t id) {
    // Called for its side effect: building the sheet adds the shader's textures to the saved
    // entries, which are read next.
    GetProperties();
    auto saved = m_SavedProperties.m_TexEnvs.find(id);
    return saved != m_SavedProperties.m_TexEnvs.end() ? saved->second.m_Texture.Get() : nullptr;
}

void Material::SetTextureOffset(int32_t id, float x, float y) {
    auto saved = m_SavedProperties.m_TexEnvs.find(id);
    if (saved != m_SavedProperties.m_TexEnvs.end()) saved->second.m_Offset = Vector2f(x, y);
    if (Quillet::PropertySheet* sheet = GetProperties()) sheet->SetTextureOffset(id, x, y);
    PropertyChanged(id);
}

void Material::SetTextureScale(int32_t id, float x, float y) {
    auto saved = m_SavedProperties.m_TexEnvs.find(id);
    if (saved != m_SavedProperties.m_TexEnvs.end()) saved->second.m_Scale = Vector2f(x, y);
    if (Quillet::PropertySheet* sheet = GetProperties()) sheet->SetTextureScale(id, x, y);
    PropertyChanged(id);
}

void Material::SetTextureScaleOffsetComponent(int32_t id, int component, float value) {
    if (component < 0 || component > 3) return;
    auto saved = m_SavedProperties.m_TexEnvs.find(id);
    if (saved != m_SavedProperties.m_TexEnvs.end()) {
        // Components 0 and 1 are the scale's x and y, 2 and 3 the offset's. Component 3 picks
        // m_Offset, and as 3 % 2 is 1, its y.
        Vector2f& pair = component < 2 ? saved->second.m_Scale : saved->second.m_Offset;
        (component % 2 == 0 ? pair.x : pair.y) = value;
    }
    if (Quillet::PropertySheet* sheet = GetProperties()) sheet->SetTextureScaleOffsetComponent(id, component, value);
    PropertyChanged(id);
}

Vector2f Material::GetTextureOffset(int32_t id) {
    const Quillet::PropertySheet* sheet = GetProperties();
    const Quillet::PropertySheet::TextureEntry* entry = sheet != nullptr ? sheet->FindTextureEntry(id) : nullptr;
    // The placement in use wins over the saved one; it holds the scale in elements 0 and 1 and the
    // offset in 2 and 3.
    if (entry != nullptr && entry->texEnv != nullptr)
        return Vector2f(entry->texEnv->GetPlacement()[2], entry->texEnv->GetPlacement()[3]);
    auto saved = m_SavedProperties.m_TexEnvs.find(id);
    return saved != m_SavedProperties.m_TexEnvs.end() ? saved->second.m_Offset : Vector2f(0.0f, 0.0f);
}

Vector2f Material::GetTextureScale(int32_t id) {
    const Quillet::PropertySheet* sheet = GetProperties();
    const Quillet::PropertySheet::TextureEntry* entry = sheet != nullptr ? sheet->FindTextureEntry(id) : nullptr;
    if (entry != nullptr && entry->texEnv != nullptr)
        return Vector2f(entry->texEnv->GetPlacement()[0], entry->texEnv->GetPlacement()[1]);
    auto saved = m_SavedProperties.m_TexEnvs.find(id);
    // Without any entry the scale is 1, which together with an offset of 0 leaves texture
    // coordinates unchanged.
    return saved != m_SavedProperties.m_TexEnvs.end() ? saved->second.m_Scale : Vector2f(1.0f, 1.0f);
}

bool Material::HasProperty(int32_t id) {
    const Quillet::PropertySheet* sheet = GetProperties();
    return sheet != nullptr && sheet->HasProperty(id);
}

void Material::CopyPropertiesFromMaterial(Material& other) {
    // The copy is taken before this material's sheet goes: the other may be this material.
    const Quillet::PropertySheet* source = other.GetProperties();
    Quillet::PropertySheet* copy =
        source != nullptr ? ORVEX_FILE_ID::CopySheet(*source, &m_PropertiesChanged) : nullptr;
    m_SavedProperties = other.m_SavedProperties;
    ReleaseProperties();
    m_Properties = copy;
    m_PropertiesChanged = true;
    // The shader and keywords stay this material's own, so the other's hashes would not fit and
    // are computed anew.
    UpdateHashes();
}

const ChannelBindingSet* Material::SetPass(int passIndex, int subShaderIndex) {
    // Held until the function returns, so that ApplyPass runs with the merged set and each return
    // path restores the global one.
    ORVEX_FILE_ID::ScopedMaterialKeywords keywords(m_ShaderKeywordSet);
    Shader* shader = GetShader();
    if (shader == nullptr) return nullptr;
    // Comes before the test of the flag, because a sheet built here raises it.
    GetProperties();
    if (m_PropertiesChanged) ClearPerPassCaches();
    return shader->ApplyPass(subShaderIndex, passIndex, m_StateKey, m_Properties);
}

const ChannelBindingSet* Material::SetPassWithShader(int passIndex, Shader* shader, int subShaderIndex) {
    // A null shader counts as no replacement, so the material draws with its own.
    if (shader == nullptr || shader == ResolveShader()) return SetPass(passIndex, subShaderIndex);
    ORVEX_FILE_ID::ScopedMaterialKeywords keywords(m_ShaderKeywordSet);
    GetProperties();
    // The other shader is applied with this material's sheet and its current state key.
    return shader->ApplyPass(subShaderIndex, passIndex, m_StateKey, m_Properties);
}

const ChannelBindingSet* Material::ApplyPassWithKeywords(Quillet::Pass* pass, Shader& shader) {
    // A shader without the wanted shadow pass ends here, and the null tells the caller that no
    // pass was applied.
    if (pass == nullptr) return nullptr;
    ORVEX_FILE_ID::ScopedMaterialKeywords keywords(m_ShaderKeywordSet);
    GetProperties();
    return pass->ApplyPass(m_StateKey, m_Properties, &shader);
}

const ChannelBindingSet* Material::SetShadowCasterPass(int subShaderIndex) {
    return SetShadowCasterPassWithShader(GetShader(), subShaderIndex);
}

const ChannelBindingSet* Material::SetShadowCasterPassWithShader(Shader* shader, int subShaderIndex) {
    if (shader == nullptr || shader->GetRuntimeShader() == nullptr) return nullptr;
    return ApplyPassWithKeywords(shader->GetShadowCasterPassToUse(subShaderIndex), *shader);
}

const ChannelBindingSet* Material::SetShadowCollectorPass(int subShaderIndex) {
    return SetShadowCollectorPassWithShader(GetShader(), subShaderIndex);
}

const ChannelBindingSet* Material::SetShadowCollectorPassWithShader(Shader* shader, int subShaderIndex) {
    // The runtime shader is checked first, as the pass to use is looked up next.
    if (shader == nullptr || shader->GetRuntimeShader() == nullptr) return nullptr;
    return ApplyPassWithKeywords(shader->GetShadowCollectorPassToUse(subShaderIndex), *shader);
}

// Reaches only materials loaded at the time of the call.
void Material::ClearAllPerPassCaches() {
    ORVEX_FILE_ID::ForEachLoadedMaterial([](Material& material) { material.ClearPerPassCaches(); });
}

// Recomputes hashes and state keys from the sheets as they are; no sheet is rebuilt.
void Material::UpdateAllHashes() {
    ORVEX_FILE_ID::ForEachLoadedMaterial([](Material& material) { material.UpdateHashes(); });
}
