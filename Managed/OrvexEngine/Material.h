// The managed face of the engine's material: its shader, property values by name or identifier,
// passes for immediate drawing and copying properties. Names are turned into identifiers here,
// except for texture offset and scale, which the engine converts.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector4.h"

namespace OrvexEngine {

class Shader;
class Texture;

class Material : public Object {
    ORVEX_SCRIPT_CLASS(Material);
public:
    // Compiles the text into a new shader and uses it.
    void ctor(const ScriptRef<ScriptString>& contents);
    void ctor(const ScriptRef<Shader>& shader);
    void ctor(const ScriptRef<Material>& source);

    // The error shader when the material has none.
    ScriptRef<Shader> get_shader();
    void set_shader(const ScriptRef<Shader>& value);
    Color get_color();
    void set_color(Color value);
    ScriptRef<Texture> get_mainTexture();
    void set_mainTexture(const ScriptRef<Texture>& value);
    Vector2 get_mainTextureOffset();
    void set_mainTextureOffset(Vector2 value);
    Vector2 get_mainTextureScale();
    void set_mainTextureScale(Vector2 value);

    void SetColor(const ScriptRef<ScriptString>& propertyName, Color color);
    void SetColor(int32_t nameID, Color color);
    Color GetColor(const ScriptRef<ScriptString>& propertyName);
    Color GetColor(int32_t nameID);
    void SetVector(const ScriptRef<ScriptString>& propertyName, Vector4 vector);
    void SetTexture(const ScriptRef<ScriptString>& propertyName, const ScriptRef<Texture>& texture);
    void SetTexture(int32_t nameID, const ScriptRef<Texture>& texture);
    ScriptRef<Texture> GetTexture(const ScriptRef<ScriptString>& propertyName);
    ScriptRef<Texture> GetTexture(int32_t nameID);
    void SetTextureOffset(const ScriptRef<ScriptString>& propertyName, Vector2 offset);
    Vector2 GetTextureOffset(const ScriptRef<ScriptString>& propertyName);
    void SetTextureScale(const ScriptRef<ScriptString>& propertyName, Vector2 scale);
    Vector2 GetTextureScale(const ScriptRef<ScriptString>& propertyName);
    void SetMatrix(const ScriptRef<ScriptString>& propertyName, Matrix4x4 matrix);
    void SetMatrix(int32_t nameID, Matrix4x4 matrix);
    void SetFloat(const ScriptRef<ScriptString>& propertyName, float value);
    void SetFloat(int32_t nameID, float value);
    float GetFloat(const ScriptRef<ScriptString>& propertyName);
    float GetFloat(int32_t nameID);
    bool HasProperty(const ScriptRef<ScriptString>& propertyName);
    bool HasProperty(int32_t nameID);
    int32_t get_passCount();
    // True when the pass was set on the device; a pass outside the list is logged and refused.
    bool SetPass(int32_t pass);
    void CopyPropertiesFromMaterial(const ScriptRef<Material>& mat);
};

}  // namespace OrvexEngine
