/*
 * Transforms vertices by one matrix in two ways. TransformVertices gathers strided source streams
 * into a packed destination, and its instantiations are reached through a function table.
 * TransformStrided rewrites records where they lie, and the three exported functions choose how
 * many directions it handles.
 */
#include "Runtime/Core/Math/VertexTransformKernels.h"

#include "Runtime/Core/Math/SimdMatrix.h"

namespace { namespace ORVEX_FILE_ID {

constexpr size_t kPositionPrefetch = 512;

// Group 0 writes positions, group 1 adds the direction stored right after the position, and group
// 2 also adds a tangent from its own stream. Group 2 with two extra words writes 12 + 12 + 8 + 16
// = 48 bytes per vertex.
template <int kGroup, int kExtraWords>
void TransformVertices(const void* positionBegin, const void* positionEnd, const void* extraSource,
                       const Matrix4x4f* matrix, void* destination, int stride, const void* tangentSource) {
    constexpr size_t kExtraBytes = kExtraWords * sizeof(float);
    const SimdMatrix m = SimdMatrix::Load(*matrix);
    const char* src = static_cast<const char*>(positionBegin);
    const char* end = static_cast<const char*>(positionEnd);
    const char* extra = static_cast<const char*>(extraSource);
    const char* tangent = static_cast<const char*>(tangentSource);
    char* dst = static_cast<char*>(destination);
    // One stride serves all the source streams and must be positive for src to reach the end; dst
    // advances only by what was written.
    for (; src < end; src += stride) {
        SimdPrefetch(src, kPositionPrefetch);
        float in[6];
        // Group 0 reads just 12 bytes, so nothing needs to follow the last position.
        std::memcpy(in, src, (kGroup > 0 ? 6 : 3) * sizeof(float));
        SimdStore3(dst, m.TransformPoint(in));
        dst += 12;
        if constexpr (kGroup > 0) {
            SimdStore3(dst, m.TransformDirection(in + 3));
            dst += 12;
        }
        if constexpr (kExtraWords > 0) {
            // Extra words are copied untransformed, between the normal and the tangent. With none,
            // extraSource is never read.
            std::memcpy(dst, extra, kExtraBytes);
            dst += kExtraBytes;
            extra += stride;
        }
        if constexpr (kGroup == 2) {
            float t[4];
            std::memcpy(t, tangent, sizeof(t));
            SimdStore3(dst, m.TransformDirection(t));
            // The fourth tangent float bypasses the matrix and keeps its value.
            std::memcpy(dst + 12, t + 3, sizeof(float));
            dst += 16;
            tangent += stride;
        }
    }
}

template <int kDirections>
void TransformStrided(const Matrix4x4f* matrix, float normalScale, void* vertices, int stride, int count,
                      const int (&directionOffsets)[2]) {
    const SimdMatrix m = SimdMatrix::Load(*matrix);
    char* record = static_cast<char*>(vertices);
    for (int i = 0; i < count; ++i, record += stride) {
        float position[3];
        // Copied out first because the store below overwrites the same bytes.
        std::memcpy(position, record, sizeof(position));
        SimdStore3(record, m.TransformPoint(position));
        for (int d = 0; d < kDirections; ++d) {
            char* at = record + directionOffsets[d];
            float direction[3];
            std::memcpy(direction, at, sizeof(direction));
            // The scale applies to normals and tangents alike, not to positions. Only 12 bytes are
            // written, so a fourth tangent component stays as it was.
            SimdStore3(at, m.TransformDirection(direction) * normalScale);
        }
    }
}

}}  // namespace ::ORVEX_FILE_ID

void TransformStridedPoints(const Matrix4x4f* matrix, void* vertices, int stride, int count) {
    // With zero directions the scale and offsets are never used.
    ORVEX_FILE_ID::TransformStrided<0>(matrix, 1.0f, vertices, stride, count, {0, 0});
}

void TransformStridedPointsNormals(const Matrix4x4f* matrix, float normalScale, void* vertices, int stride, int count,
                                   int normalOffset) {
    ORVEX_FILE_ID::TransformStrided<1>(matrix, normalScale, vertices, stride, count, {normalOffset, 0});
}

void TransformStridedPointsNormalsTangents(const Matrix4x4f* matrix, float normalScale, void* vertices, int stride,
                                           int count, int normalOffset, int tangentOffset) {
    ORVEX_FILE_ID::TransformStrided<2>(matrix, normalScale, vertices, stride, count, {normalOffset, tangentOffset});
}

#define ORVEX_TRANSFORM_VERTICES_GROUP(group)                                                        \
    &ORVEX_FILE_ID::TransformVertices<group, 0>, &ORVEX_FILE_ID::TransformVertices<group, 1>,        \
        &ORVEX_FILE_ID::TransformVertices<group, 2>, &ORVEX_FILE_ID::TransformVertices<group, 3>,    \
        &ORVEX_FILE_ID::TransformVertices<group, 4>, &ORVEX_FILE_ID::TransformVertices<group, 5>

// The entry is group × 6 + extra words, so group 1 with two words is entry 8; the order of the
// rows and of the macro's items must keep to this.
const TransformVerticesFunc TransformVerticesNEONTable[3 * (kTransformVerticesMaxExtraWords + 1)] = {
    ORVEX_TRANSFORM_VERTICES_GROUP(0), ORVEX_TRANSFORM_VERTICES_GROUP(1), ORVEX_TRANSFORM_VERTICES_GROUP(2)};

#undef ORVEX_TRANSFORM_VERTICES_GROUP
