// A Matrix4x4f held as four column vectors, for the kernels.
#pragma once
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/SimdFloat4.h"

struct SimdMatrix {
    SimdFloat4 c[4];

    static SimdMatrix Load(const Matrix4x4f& m) {
        const float* d = m.m_Data;
        return SimdMatrix{{SimdLoad4(d), SimdLoad4(d + 4), SimdLoad4(d + 8), SimdLoad4(d + 12)}};
    }

    void Store(Matrix4x4f& m) const {
        for (int i = 0; i < 4; ++i) SimdStore4(m.m_Data + 4 * i, c[i]);
    }

    // M · (x, y, z, 1) and the upper 3x3 times (x, y, z), summed in the scalar order.
    SimdFloat4 TransformPoint(const float* p) const { return c[0] * p[0] + c[1] * p[1] + c[2] * p[2] + c[3]; }
    SimdFloat4 TransformDirection(const float* v) const { return c[0] * v[0] + c[1] * v[1] + c[2] * v[2]; }
};
