// A polyline as a strip of quads that faces a viewer at the origin: two vertices per point,
// offset to either side by half the width there, coloured and textured along the line.
#pragma once
#include <cstddef>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Vector3.h"

struct LineStripParameters {
    void* outVertices = nullptr;  // room for 2 x n vertices of 24 bytes
    Vector3f* bounds = nullptr;   // minimum, then maximum; widened by the points as given
    const ColorRGBA32* gradient = nullptr;  // five colours at 0, 1/4, 1/2, 3/4 and 1, or none
    ColorRGBA32 startColor{255, 255, 255, 255};
    ColorRGBA32 endColor{255, 255, 255, 255};
    Matrix4x4f transform;  // into the space the strip faces the viewer in
    float startWidth = 1.0f;
    float endWidth = 1.0f;
};

// A colour channel as a byte: clamped to 0..1 (NaN as 0), times 255, rounded.
uint8_t PackColorChannel(float value);

// Writes exactly 2 x count vertices; count is at least 2.
void WriteLineStripVertices(const LineStripParameters& parameters, const Vector3f* points, size_t count);
