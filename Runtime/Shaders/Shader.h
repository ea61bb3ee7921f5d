// The shader asset: a text asset whose text is a shader definition, parsed into a runtime shader
// on load. A text this device cannot use leaves the asset on the error shader's runtime shader,
// the default of the whole system.
#pragma once
#include <string>
#include <vector>

#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Mono/TextAsset.h"

struct ChannelBindingSet;
namespace Quillet {
class Pass;
class PropertySheet;
class RuntimeShader;
}  // namespace Quillet

class Shader : public TextAsset {
public:
    Shader(MemoryLabel label, ObjectCreationMode mode);
    ~Shader() override;

    bool ReleaseMainThreadResources() override;
    void FinishLoad(int awakeMode) override;
    void FinishLoadOnLoadingThread() override;
    const char* GetName() const override { return m_ShaderName.c_str(); }
    int GetClassID() const override { return kClassShader; }
    // Stores and parses the text; IsSupported tells whether the device can use it.
    void SetScript(const std::string& text) override;
    std::string GetScriptClassName() const override { return m_ShaderName; }

    // The error shader "Internal-ErrorShader.shader" from the builtin resources, null when missing.
    static Shader* GetDefault();
    bool IsSupported() const;
    // A copy of the default properties; the caller owns the reference.
    Quillet::PropertySheet* MakeProperties() const;
    const ChannelBindingSet* ApplyPass(int subShaderIndex, int passIndex, uint32_t stateKey,
                                       const Quillet::PropertySheet* sheet);
    Quillet::Pass* GetShadowCasterPassToUse(int subShaderIndex) const;
    Quillet::Pass* GetShadowCollectorPassToUse(int subShaderIndex) const;
    Quillet::Pass* GetShadowCasterPass() const { return m_ShadowCasterPass; }
    Quillet::Pass* GetShadowCollectorPass() const { return m_ShadowCollectorPass; }
    int GetActiveSubShaderIndex() const;
    int GetSubShaderWithTagValue(int tagNameID, int tagValueID) const;
    Shader* FindDependency(const std::string& name);
    static Quillet::Pass* FindPassWithLightMode(const Quillet::RuntimeShader* shader, int lightMode);
    void SetMaximumLOD(int lod);
    static void SetGlobalMaximumLOD(int lod);
    static int GetGlobalMaximumLOD();

    // Parses the text into the runtime shader (the default one when unusable).
    void Parse(const char* text, size_t length);
    void UpdateSpecialPasses();
    bool IsUnparsed() const { return m_Unparsed; }
    // Parses again when the runtime shader was dropped.
    void ParseIfUnparsed();

    static void ReloadAllShaders();
    static void UnloadAllShaders(dynamic_array<int>& shaders);
    static void ReparseAllShaders(const dynamic_array<int>& shaders);
    static void QueueFallbackToDefault(Shader* shader);
    static void ApplyQueuedFallbacks();
    static void CleanupShaderSystem();
    static Quillet::RuntimeShader* GetDefaultRuntimeShader();

    Quillet::RuntimeShader* GetRuntimeShader() const { return m_RuntimeShader; }
    std::vector<PPtr<Shader>>& GetDependencies() { return m_Dependencies; }
    bool GetShaderIsBaked() const { return m_ShaderIsBaked; }
    void SetShaderIsBaked(bool baked) { m_ShaderIsBaked = baked; }

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(Shader)

private:
    // The default shared by unsupported shaders holds programs of its own: built again from the
    // error shader's text, it takes the place of the old one everywhere.
    static void RebuildDefaultRuntimeShader();

    void DropRuntimeShader();
    // Parses the kept text again after an unload, with the level of detail the unload kept.
    void Reparse();

    Quillet::RuntimeShader* m_RuntimeShader;
    Quillet::Pass* m_ShadowCasterPass = nullptr;
    Quillet::Pass* m_ShadowCollectorPass = nullptr;
    std::string m_ShaderName;
    std::vector<PPtr<Shader>> m_Dependencies;
    bool m_ShaderIsBaked = false;
    bool m_Unparsed = false;
    // The shader's own level of detail while it is unloaded (-1: the global one).
    int m_UnloadedMaximumLOD = -1;
};
