/*
 * Keeps property values as a list of small entries over one shared float array, each entry holding
 * a name, a shape and the offset where its floats start. The typed adders append through
 * AddProperty, while SetComponent first looks for an entry to change in place. Searches run from
 * the front, so the oldest matching entry wins. In linear colour space, colours are converted on
 * the way in and GetColor converts them back.
 */
#include "Runtime/Shaders/MaterialPropertyBlock.h"

#include <cstring>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Shaders/ColorSpaceConversion.h"

void MaterialPropertyBlock::AddProperty(int32_t name, const float* values, int rows, int columns, int arraySize) {
    const size_t count = (size_t)rows * (size_t)columns * (size_t)arraySize;
    // The offset is taken before the array grows: a matrix added after a single float starts at 1
    // and brings the size to 17. The source values must not lie in this same array, as the resize
    // may move it.
    const size_t offset = m_Values.size();
    Property property = {name, (uint8_t)rows, (uint8_t)columns, 0, (uint32_t)arraySize, (uint32_t)offset};
    if (m_Properties.size() == m_Properties.capacity())
        m_Properties.reserve(m_Properties.capacity() == 0 ? 1 : m_Properties.capacity() * 2);
    m_Properties.push_back(property);
    m_Values.resize(offset + count);
    std::memcpy(m_Values.data() + offset, values, count * sizeof(float));
}

void MaterialPropertyBlock::AddFloat(int32_t name, float value) { AddProperty(name, &value, 1, 1, 1); }

void MaterialPropertyBlock::AddVector(int32_t name, const float vector[4]) { AddProperty(name, vector, 1, 4, 1); }

void MaterialPropertyBlock::AddColor(int32_t name, const ColorRGBAf& color) {
    const ColorRGBAf value = IsLinearColorSpace() ? GammaToLinearSpace(color) : color;
    AddProperty(name, value.GetPtr(), 1, 4, 1);
}

void MaterialPropertyBlock::AddMatrix(int32_t name, const float matrix[16]) { AddProperty(name, matrix, 4, 4, 1); }

void MaterialPropertyBlock::AddTexture(int32_t name, int dimension, int32_t textureID) {
    // The bits of the ID are copied, not converted, since a float cannot hold every 32-bit
    // integer: 16777217 would become 16777216.
    float word;
    std::memcpy(&word, &textureID, sizeof(word));
    AddProperty(name, &word, 1, 1, 1);
    // AddProperty stores dimension 0, so the real one is filled in on the entry it has just
    // appended.
    m_Properties.back().textureDimension = (uint8_t)dimension;
}

void MaterialPropertyBlock::SetComponent(int32_t name, float value, int columns, int component) {
    if (columns < 1 || columns > 4 || component < 0 || component >= columns) return;
    for (const Property& property : m_Properties) {
        if (property.name != name) continue;
        if (property.rows != 1 || property.columns != columns || property.arraySize != 1) {
            ErrorString("The material property is different from already stored property.");
            return;
        }
        m_Values[property.offset + (uint32_t)component] = value;
        return;
    }
    // With no entry yet, setting component 1 of 4 to 2 stores 0, 2, 0, 0.
    float values[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    values[component] = value;
    AddProperty(name, values, 1, columns, 1);
}

void MaterialPropertyBlock::SetColorComponent(int32_t name, float value, int columns, int component) {
    // Component 3, the alpha, is stored unconverted.
    if (component >= 0 && component < 3 && IsLinearColorSpace()) value = GammaToLinearSpace(value);
    SetComponent(name, value, columns, component);
}

// The pointer leads into the shared array, so it must not be kept across a later add or Clear.
const float* MaterialPropertyBlock::FindProperty(int32_t name, int rows, int columns) const {
    for (const Property& property : m_Properties)
        if (property.name == name && property.rows == rows && property.columns == columns)
            return m_Values.data() + property.offset;
    return nullptr;
}

bool MaterialPropertyBlock::GetColor(int32_t name, ColorRGBAf& out) const {
    const float* values = FindProperty(name, 1, 4);
    if (values == nullptr) return false;
    out = ColorRGBAf(values[0], values[1], values[2], values[3]);
    if (IsLinearColorSpace()) out = LinearToGammaSpace(out);
    return true;
}

void MaterialPropertyBlock::Clear() {
    m_Properties.clear();
    m_Values.clear();
}
