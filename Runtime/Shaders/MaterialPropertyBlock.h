// A small list of shader property values that overrides a material's values for one renderer or
// one draw without touching the shared material. Entries keep the order they were added in;
// lookups take the first entry of the name and shape.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Platform/DynamicArray.h"

class MaterialPropertyBlock {
public:
    struct Property {
        int32_t name;
        uint8_t rows;
        uint8_t columns;
        uint8_t textureDimension;
        uint32_t arraySize;
        uint32_t offset;  // in 32-bit words into the value array
    };

    explicit MaterialPropertyBlock(MemoryLabel label = kMemShader) : m_Properties(label), m_Values(label) {}

    void AddProperty(int32_t name, const float* values, int rows, int columns, int arraySize);
    void AddFloat(int32_t name, float value);
    void AddVector(int32_t name, const float vector[4]);
    // Converted to linear space (alpha as given) when the renderers work in linear space.
    void AddColor(int32_t name, const ColorRGBAf& color);
    void AddMatrix(int32_t name, const float matrix[16]);
    void AddTexture(int32_t name, int dimension, int32_t textureID);
    void SetComponent(int32_t name, float value, int columns, int component);
    void SetFloatValue(int32_t name, float value) { SetComponent(name, value, 1, 0); }
    void SetColorComponent(int32_t name, float value, int columns, int component);

    const float* FindProperty(int32_t name, int rows, int columns) const;
    const float* GetFloat(int32_t name) const { return FindProperty(name, 1, 1); }
    const float* GetVector(int32_t name) const { return FindProperty(name, 1, 4); }
    bool GetColor(int32_t name, ColorRGBAf& out) const;
    // Empties the block; the storage stays for the next values.
    void Clear();

    const dynamic_array<Property>& GetProperties() const { return m_Properties; }
    const dynamic_array<float>& GetValues() const { return m_Values; }

private:
    dynamic_array<Property> m_Properties;
    dynamic_array<float> m_Values;
};
