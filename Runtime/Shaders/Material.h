// The material asset: a shader with saved values for its properties, the keywords it enables and
// its render queue. Its runtime property sheet is built on demand from the shader's declared
// defaults overlaid with the saved values; passes read it when they are set on the device.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Shaders/OrvexPropertySheet.h"
#include "Runtime/Shaders/Quillet/ShaderKeywordSet.h"

class Shader;
class Texture;
struct ChannelBindingSet;
namespace Quillet { class Pass; class PropertySheet; }

class Material : public NamedObject {
public:
    explicit Material(MemoryLabel label);
    ~Material() override;

    void FinishLoad(int awakeMode) override;
    void Reset() override;
    int GetRuntimeMemorySize() const override;
    int GetClassID() const override { return kClassMaterial; }

    // A material with a run-time instance ID, reset and finished for the error shader.
    static Material* NewInstance();
    static Material* CreateMaterial(Shader& shader, int hideFlags);
    static Material* CreateMaterialCopy(const Material& source, int hideFlags);
    static Material* CreateMaterialFromShaderText(const std::string& text, int hideFlags);
    // The material of "Diffuse" (or the error shader), made once.
    static Material* GetDefault();
    // A shaderless material that draws with the error shader.
    static Material* GetMissingMaterial();
    // The renderer's own copy of the material, made on first request; `rendererID` 0 for none.
    static Material* GetInstantiatedMaterial(Material* material, int rendererID);
    // The fresh object an instance copy starts from; a derived material copies what it owns.
    virtual Material* NewInstanceCopy() const { return NewInstance(); }

    // The material's shader, else the error shader.
    Shader* GetShader() const;
    const PPtr<Shader>& GetShaderPPtr() const { return m_Shader; }
    void SetShader(Shader* shader);
    const std::vector<std::string>& GetShaderKeywords() const { return m_ShaderKeywords; }
    void SetShaderKeywords(const std::vector<std::string>& keywords);
    const ShaderKeywordSet& GetShaderKeywordSet() const { return m_ShaderKeywordSet; }
    void UpdateShaderKeywordSet();
    int GetCustomRenderQueue() const { return m_CustomRenderQueue; }
    void SetCustomRenderQueue(int queue) { m_CustomRenderQueue = queue; }
    int GetActualRenderQueue() const;
    int GetPassCount() const;
    std::string GetTag(const std::string& tagName, bool currentSubShaderOnly, const std::string& defaultValue) const;

    void SetFloat(int32_t id, float value);
    float GetFloat(int32_t id);
    void SetColor(int32_t id, const ColorRGBAf& color);
    void SetColorComponent(int32_t id, int component, float value);
    ColorRGBAf GetColor(int32_t id);
    void SetMatrix(int32_t id, const float matrix[16]);
    // A draw-time write to the property sheet alone (a renderer's property block, laid over the
    // material and taken back): count 1 is a float, 4 a vector, 16 a matrix. The saved properties
    // never see it.
    void SetSheetValue(int32_t id, int count, const float* values);
    // Takes such a write back where the sheet held no value of that shape.
    void RemoveSheetValue(int32_t id, int count);
    void SetTexture(int32_t id, Texture* texture);
    Texture* GetTexture(int32_t id);
    void SetTextureOffset(int32_t id, float x, float y);
    void SetTextureScale(int32_t id, float x, float y);
    void SetTextureScaleOffsetComponent(int32_t id, int component, float value);
    Vector2f GetTextureOffset(int32_t id);
    Vector2f GetTextureScale(int32_t id);
    bool HasProperty(int32_t id);
    void CopyPropertiesFromMaterial(Material& other);

    // Applies a pass of the shader's sub-shader with the material's keywords and values; the
    // channel bindings to draw with, or null.
    const ChannelBindingSet* SetPass(int passIndex, int subShaderIndex);
    const ChannelBindingSet* SetPassWithShader(int passIndex, Shader* shader, int subShaderIndex);
    const ChannelBindingSet* SetShadowCasterPass(int subShaderIndex);
    const ChannelBindingSet* SetShadowCasterPassWithShader(Shader* shader, int subShaderIndex);
    const ChannelBindingSet* SetShadowCollectorPass(int subShaderIndex);
    const ChannelBindingSet* SetShadowCollectorPassWithShader(Shader* shader, int subShaderIndex);

    // The runtime sheet, built when missing (null without any shader).
    Quillet::PropertySheet* GetProperties();
    const Quillet::PropertySheet* GetPropertiesIfBuilt() const { return m_Properties; }
    void BuildProperties();
    void ReleaseProperties();
    void ClearPerPassCaches() { m_PropertiesChanged = false; }
    bool ArePropertiesChanged() const { return m_PropertiesChanged; }
    void UpdateHashes();
    uint32_t GetShaderStateKey() const { return m_StateKey; }
    uint32_t GetShadowCasterHash() const { return m_ShadowCasterHash; }
    uint32_t GetShadowCollectorHash() const { return m_ShadowCollectorHash; }
    const OrvexPropertySheet& GetSavedProperties() const { return m_SavedProperties; }
    OrvexPropertySheet& GetSavedProperties() { return m_SavedProperties; }
    int GetInstanceOwner() const { return m_InstanceOwner; }

    // Every loaded material at once: after shaders were unloaded or switched, after a reparse.
    static void ClearAllPerPassCaches();
    static void UpdateAllHashes();

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(Material)

private:
    // The shader the reference names, null when it names nothing or no shader.
    Shader* ResolveShader() const;
    void UpdateHashesOnPropertyChange(int32_t id);
    void PropertyChanged(int32_t id);
    const ChannelBindingSet* ApplyPassWithKeywords(Quillet::Pass* pass, Shader& shader);

    PPtr<Shader> m_Shader;
    Quillet::PropertySheet* m_Properties = nullptr;  // one reference
    bool m_PropertiesChanged = false;
    int m_CustomRenderQueue = -1;
    int m_InstanceOwner = 0;
    OrvexPropertySheet m_SavedProperties;
    std::vector<std::string> m_ShaderKeywords;
    ShaderKeywordSet m_ShaderKeywordSet;
    uint32_t m_ShadowCollectorHash = 0;
    uint32_t m_ShadowCasterHash = 0;
    uint32_t m_StateKey = 0;
};
