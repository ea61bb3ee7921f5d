// Axis-aligned box as centre and half size.
#pragma once
#include "Runtime/Core/Math/Vector3.h"

struct AABB {
    Vector3f m_Center;
    Vector3f m_Extent;

    constexpr AABB() = default;
    constexpr AABB(const Vector3f& center, const Vector3f& extent) : m_Center(center), m_Extent(extent) {}
};
