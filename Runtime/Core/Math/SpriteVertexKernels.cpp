/*
 * Expands sprite vertices into wider records with one loop template, whose flags the exported
 * functions fix. The matrix is loaded once, and the normal and tangent come from its columns
 * before the loop, as they are the same for each vertex. The source advances by 20 bytes while the
 * destination advances by 24, 36 or 52, so writing over the source would destroy vertices not yet
 * read.
 */
#include "Runtime/Core/Math/SpriteVertexKernels.h"

#include "Runtime/Core/Math/SimdMatrix.h"

namespace { namespace ORVEX_FILE_ID {

constexpr size_t kSourceStride = 20;
constexpr size_t kPositionPrefetch = 512;

template <bool kNormal, bool kTangent>
void TransformSprite(const void* sourceBegin, const void* sourceEnd, const Matrix4x4f* matrix, void* destination,
                     uint32_t color) {
    const SimdMatrix m = SimdMatrix::Load(*matrix);
    // The column keeps the matrix's scale: a third column of length 2 gives normals of length 2.
    const SimdFloat4 normal = -m.c[2];
    SimdFloat4 tangent = m.c[0];
    tangent[3] = -1.0f;
    const char* src = static_cast<const char*>(sourceBegin);
    const char* end = static_cast<const char*>(sourceEnd);
    char* dst = static_cast<char*>(destination);
    for (; src < end; src += kSourceStride) {
        SimdPrefetch(src, kPositionPrefetch);
        float position[3];
        std::memcpy(position, src, sizeof(position));
        SimdStore3(dst, m.TransformPoint(position));
        dst += 12;
        if constexpr (kNormal) {
            SimdStore3(dst, normal);
            dst += 12;
        }
        std::memcpy(dst, &color, sizeof(color));
        // Source bytes 12 to 19 are the texture coordinate; with the 4 colour bytes before it, the
        // step is 12.
        std::memcpy(dst + 4, src + 12, 8);
        dst += 12;
        if constexpr (kTangent) {
            SimdStore4(dst, tangent);
            dst += 16;
        }
    }
}

}}  // namespace ::ORVEX_FILE_ID

void TransformSpriteVerticesNEON(const void* sourceBegin, const void* sourceEnd, const Matrix4x4f* matrix, void* destination, uint32_t color) {
    ORVEX_FILE_ID::TransformSprite<false, false>(sourceBegin, sourceEnd, matrix, destination, color);
}
void TransformSpriteVerticesNormalNEON(const void* sourceBegin, const void* sourceEnd, const Matrix4x4f* matrix, void* destination, uint32_t color) {
    ORVEX_FILE_ID::TransformSprite<true, false>(sourceBegin, sourceEnd, matrix, destination, color);
}
void TransformSpriteVerticesNormalTangentNEON(const void* sourceBegin, const void* sourceEnd, const Matrix4x4f* matrix, void* destination, uint32_t color) {
    ORVEX_FILE_ID::TransformSprite<true, true>(sourceBegin, sourceEnd, matrix, destination, color);
}
