// A built shader definition: sub-shaders in order, each an ordered list of shared passes, with the
// shader's defaults, queue, level-of-detail limit, fallback and named dependencies, and the
// decisions made on them: support checks and pruning, the active sub-shader and the sub-shader
// of each render path, and what applying a pass does on the device.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"
#include "Runtime/GfxDevice/Quillet/ParserTextureStage.h"
#include "Runtime/Shaders/Quillet/PassState.h"
#include "Runtime/Shaders/Quillet/ShaderKeywordSet.h"

class Shader;
struct TextureStageSet;

namespace Quillet {

// The shaders a shader asset depends on (fallbacks, dependencies, use-passes).
using ShaderDependencies = std::vector<PPtr<Shader>>;

class PropertySheet;
class TexEnv;

// Tag-name id to tag-value id (ids of the shader tag registry).
using ShaderTagMap = std::map<int, int>;

enum LightMode {
    kLightModeAlways = 0,
    kLightModeVertex = 1,
    kLightModeVertexLM = 2,
    kLightModeVertexLMRGBM = 3,
    kLightModeForwardBase = 4,
    kLightModeForwardAdd = 5,
    kLightModePrePassBase = 6,
    kLightModePrePassFinal = 7,
    kLightModeShadowCaster = 8,
    kLightModeShadowCollector = 9,
    kLightModeCount = 10,
};

// Render paths: the bits of a sub-shader's render-path mask.
enum RenderPath {
    kRenderPathVertex = 0,
    kRenderPathVertexLightmaps = 1,
    kRenderPathForward = 2,
    kRenderPathPrePass = 3,
    kRenderPathCount = 4,
};

enum PassKind { kPassNormal = 0, kPassUse = 1, kPassGrab = 2 };

enum RenderQueue {
    kQueueBackground = 1000,
    kQueueGeometry = 2000,
    kQueueAlphaTest = 2450,
    kQueueTransparent = 3000,
    kQueueOverlay = 4000,
};

// "ALWAYS" ... "SHADOWCOLLECTOR"; null outside 0-9.
const char* GetLightModeName(int mode);
// The light mode a tag text names (ASCII case ignored), -1 when none.
int FindLightModeByName(const std::string& text);

// Where build-time lookups of other shaders by name search and record.
struct ShaderBuildContext {
    ShaderDependencies* dependencies = nullptr;
    bool useStoredDependencies = false;
};

class Pass {
public:
    explicit Pass(int kind);
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

    void Retain() { ++m_RefCount; }
    // The last release destroys the pass.
    void Release();
    int GetRefCount() const { return m_RefCount; }

    // Drops the programs and the texture combiner; state values, stages and tags stay.
    void ReleaseDeviceResources();
    int UpdateLightMode();
    bool IsSupported(const PropertySheet* sheet);
    uint32_t GetRequiredChannels(const PropertySheet* sheet);
    void ComputeFixedFunctionChannels(const PropertySheet* sheet);
    TexEnv* GetStageTexEnv(int stage, const PropertySheet* sheet) const;
    void GetStageTextureInfo(int stage, const PropertySheet* sheet, int& dimension, int& texGen) const;
    // The channel bindings to draw with, or null (use passes, grab passes).
    const ChannelBindingSet* ApplyPass(uint32_t stateKey, const PropertySheet* sheet, Shader* shader);

    PassState& GetState() { return m_State; }
    const PassState& GetState() const { return m_State; }
    ChannelBindingSet& GetChannels() { return m_Channels; }
    const ChannelBindingSet& GetChannels() const { return m_Channels; }
    uint32_t GetProgramChannels() const { return m_ProgramChannels; }
    void AddProgramChannels(uint32_t bits) { m_ProgramChannels |= bits; }
    const std::string& GetName() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }
    int GetKind() const { return m_Kind; }
    std::vector<ParserTextureStage>& GetStages() { return m_Stages; }
    const std::vector<ParserTextureStage>& GetStages() const { return m_Stages; }
    const TextureStageSet* GetTextureCombiner() const { return m_Combiner; }
    int GetLightModeWord() const { return m_LightModeWord; }
    int GetLightMode() const { return m_LightModeWord >> 16; }
    ShaderTagMap& GetTags() { return m_Tags; }
    const ShaderTagMap& GetTags() const { return m_Tags; }
    // The tag's value id, -1 when absent.
    int GetTag(int nameID) const;
    int32_t GetGrabTexture() const { return m_GrabTexture; }
    void SetGrabTexture(int32_t id) { m_GrabTexture = id; }
    // The properties the pass reads, with their byte total; sorted once the build is done.
    PropertyNamesSet& GetReferencedProperties() { return m_ReferencedProperties; }
    const PropertyNamesSet& GetReferencedProperties() const { return m_ReferencedProperties; }
    void SortReferencedProperties();
    bool ReadsProperty(int32_t id) const;

private:
    ~Pass();

    PassState m_State;
    ChannelBindingSet m_Channels;
    uint32_t m_ProgramChannels = 0;
    std::string m_Name;
    int m_Kind;
    std::vector<ParserTextureStage> m_Stages;
    TextureStageSet* m_Combiner = nullptr;
    int m_RefCount = 1;
    int m_LightModeWord = 0;
    ShaderTagMap m_Tags;
    int32_t m_GrabTexture = -1;
    PropertyNamesSet m_ReferencedProperties;
};

// The pass's "LIGHTMODE" is SHADOWCASTER or SHADOWCOLLECTOR.
bool IsShadowPass(const Pass& pass);
// "Geometry+1" is 2001, "Transparent-100" 2900; false (queue unchanged) when not understood.
bool ParseRenderQueueName(const std::string& text, int& queue);
uint32_t ComputePropertyValuesHash(const PropertyIdList& properties, const PropertySheet* sheet);
uint32_t ComputePassValuesHash(const Pass& pass, const ShaderKeywordSet& keywords, const PropertySheet* sheet,
                               Shader* shader);

class SubShader {
public:
    SubShader();
    ~SubShader();
    SubShader(const SubShader&) = delete;
    SubShader& operator=(const SubShader&) = delete;

    // Shares the source's passes; the derived state starts over.
    static SubShader* Clone(const SubShader& source);

    // Takes the caller's reference.
    void AddPass(Pass* pass);
    void UpdateFromTags();
    int FindPassWithLightMode(int mode) const;
    // Appends, each with a new reference, the passes of exactly that name.
    void CollectPassesNamed(const std::string& name, std::vector<Pass*>& out) const;
    void ComputeRequiredChannels(const PropertySheet* sheet);
    // False when the sub-shader cannot be used.
    bool PrunePasses(const PropertySheet* sheet);
    void ReleaseDeviceResources();

    int GetPassCount() const { return (int)m_Passes.size(); }
    Pass* GetPass(int index) const { return m_Passes[index]; }
    int GetValidPassCount() const { return m_ValidPassCount; }
    ShaderTagMap& GetTags() { return m_Tags; }
    const ShaderTagMap& GetTags() const { return m_Tags; }
    int GetTag(int nameID) const;
    uint32_t GetRequiredChannels() const { return m_RequiredChannels; }
    PropertyIdList& GetPropertyList() { return m_PropertyList; }
    const PropertyIdList& GetPropertyList() const { return m_PropertyList; }
    int GetLOD() const { return m_LOD; }
    void SetLOD(int lod) { m_LOD = lod; }
    int GetRenderPathMask() const { return m_RenderPathMask; }
    bool HasForwardAddPass() const { return m_HasForwardAdd; }
    bool ForwardAddNeedsShadows() const { return m_ForwardAddNeedsShadows; }
    bool CanCastShadows() const { return m_CanCastShadows; }
    int GetShadowCasterPass() const { return m_ShadowCasterPass; }
    int GetShadowCollectorPass() const { return m_ShadowCollectorPass; }
    int GetOwnQueue() const { return m_OwnQueue; }

private:
    std::vector<Pass*> m_Passes;  // one reference each
    int m_ValidPassCount = 0;
    ShaderTagMap m_Tags;
    uint32_t m_RequiredChannels = 0;
    PropertyIdList m_PropertyList{kMemShader};
    int m_LOD = 0;
    int m_RenderPathMask = 0;
    bool m_HasForwardAdd = false;
    bool m_ForwardAddNeedsShadows = false;
    bool m_CanCastShadows = true;
    int m_ShadowCasterPass = -1;
    int m_ShadowCollectorPass = -1;
    int m_OwnQueue = -1;
};

class RuntimeShader {
public:
    using Dependency = std::pair<std::string, std::string>;  // dependency name, shader name

    RuntimeShader();
    ~RuntimeShader();
    RuntimeShader(const RuntimeShader&) = delete;
    RuntimeShader& operator=(const RuntimeShader&) = delete;
    static void* operator new(size_t size);
    static void operator delete(void* pointer);

    void SelectSubShaders();
    void SetMaximumLOD(int lod);
    int GetSubShaderQueue(int index) const;
    // The tag's value id in the active sub-shader, or the first sub-shader that has it; -1.
    int GetTag(int nameID, bool activeOnly) const;
    // The shader name of the first dependency of exactly that name; null when none.
    const std::string* FindDependency(const std::string& name) const;
    // A copy of the default properties; the caller owns it.
    PropertySheet* MakeProperties() const;
    void InsertFallbackSubShaders(const ShaderBuildContext& context);
    void CheckDependenciesAndPrune(const ShaderBuildContext& context);
    void PrepareStatesForKey(uint32_t key, const PropertySheet* sheet);
    void ReleaseDeviceResources();

    // Takes ownership.
    void AddSubShader(SubShader* subShader) { m_SubShaders.push_back(subShader); }
    int GetSubShaderCount() const { return (int)m_SubShaders.size(); }
    SubShader& GetSubShader(int index) const { return *m_SubShaders[index]; }
    int GetPathSubShader(int path) const { return m_PathSubShader[path]; }
    int GetActiveSubShaderIndex() const { return m_ActiveSubShader; }
    SubShader& GetActiveSubShader() const { return *m_SubShaders[m_ActiveSubShader]; }
    int GetRenderQueue() const { return m_RenderQueue; }
    int GetMaximumLOD() const { return m_MaximumLOD; }
    bool GetIgnoreProjector() const { return m_IgnoreProjector != 0; }
    PropertyIdList& GetPropertyDependencies() { return m_PropertyDependencies; }
    const PropertyIdList& GetPropertyDependencies() const { return m_PropertyDependencies; }
    PropertySheet* GetDefaultProperties() const { return m_DefaultProperties; }
    // Takes the caller's reference.
    void SetDefaultProperties(PropertySheet* sheet);
    const std::string& GetCustomEditorName() const { return m_CustomEditorName; }
    void SetCustomEditorName(const std::string& name) { m_CustomEditorName = name; }
    const std::string& GetFallbackName() const { return m_FallbackName; }
    void SetFallbackName(const std::string& name) { m_FallbackName = name; }
    std::vector<Dependency>& GetDependencies() { return m_Dependencies; }
    const std::vector<Dependency>& GetDependencies() const { return m_Dependencies; }

private:
    std::vector<SubShader*> m_SubShaders;  // owned
    int m_PathSubShader[kRenderPathCount] = {-1, -1, -1, -1};
    int m_ActiveSubShader = 0;
    int m_RenderQueue = kQueueGeometry;
    int m_MaximumLOD = -1;
    uint8_t m_IgnoreProjector = 0;
    PropertyIdList m_PropertyDependencies{kMemShader};
    PropertySheet* m_DefaultProperties = nullptr;  // one reference
    std::string m_CustomEditorName;
    std::string m_FallbackName;
    std::vector<Dependency> m_Dependencies;
};

// The shader system's maximum level of detail; sub-shader selection reads it when a shader has
// no limit of its own.
int GetGlobalMaximumLOD();
void SetGlobalMaximumLODValue(int lod);

}  // namespace Quillet
