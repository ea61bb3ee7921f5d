// The vectorised kernels against the plain scalar loops they replace.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/MatrixKernels.h"
#include "Runtime/Core/Math/SkinningKernels.h"
#include "Runtime/Core/Math/VertexTransformKernels.h"

namespace { namespace ORVEX_FILE_ID {

// Pairs each NEON kernel with a scalar routine doing the same work: a matrix product, four-bone
// skinning, and a position and normal transform. Both sides of a pair call the same deterministic
// builders with the same counts, before the timed loop, so their times can be compared directly. A
// change to one side's input or vertex count has to be made to the other as well.
constexpr int kVertexCount = 4096;
constexpr int kBoneCount = 32;
// In bytes: three position floats and three normal floats, 6 * 4 = 24. The vertex buffers below
// are sized in floats instead, six per vertex.
constexpr size_t kPosNormalStride = 24;

std::vector<Matrix4x4f> MakeMatrices(int count) {
    std::vector<Matrix4x4f> matrices(static_cast<size_t>(count));
    // Elements run from 0 to 0.22 and depend only on the indices: matrix 1, element 6 gives (7 +
    // 18) % 23 = 2, so 0.02.
    for (int i = 0; i < count; ++i)
        for (int e = 0; e < 16; ++e) matrices[static_cast<size_t>(i)][e] = 0.01f * static_cast<float>((i * 7 + e * 3) % 23);
    return matrices;
}

std::vector<float> MakeFloats(size_t count) {
    std::vector<float> values(count);
    // Repeats every 17 values, from -0.8 up to about 0.8, so both signs occur.
    for (size_t i = 0; i < count; ++i) values[i] = 0.1f * static_cast<float>(i % 17) - 0.8f;
    return values;
}

std::vector<BoneInfluence4> MakeInfluences() {
    std::vector<BoneInfluence4> influences(kVertexCount);
    // The weights sum to 1, and the modulo keeps each index inside the 32 bones: vertex 31 uses
    // bones 31, 4, 10 and 16. The offsets differ by less than 32, so a vertex never names the same
    // bone twice.
    for (int v = 0; v < kVertexCount; ++v)
        influences[static_cast<size_t>(v)] = {{0.4f, 0.3f, 0.2f, 0.1f}, {v % kBoneCount, (v + 5) % kBoneCount, (v + 11) % kBoneCount, (v + 17) % kBoneCount}};
    return influences;
}

void BM_MultiplyMatricesKernel(benchmark::State& state) {
    const std::vector<Matrix4x4f> m = MakeMatrices(2);
    Matrix4x4f out;
    for (auto _ : state) {
        MultiplyMatrices4x4NEON(&m[0], &m[1], &out);
        benchmark::DoNotOptimize(out);
        // With DoNotOptimize above, makes the compiler treat the result as observed in each
        // iteration, so the stores to it are not dropped.
        benchmark::ClobberMemory();
    }
}

void BM_MultiplyMatricesScalar(benchmark::State& state) {
    const std::vector<Matrix4x4f> m = MakeMatrices(2);
    Matrix4x4f out;
    for (auto _ : state) {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                float sum = 0.0f;
                for (int k = 0; k < 4; ++k) sum += m[0].Get(r, k) * m[1].Get(k, c);
                out.Get(r, c) = sum;
            }
        benchmark::DoNotOptimize(out);
        benchmark::ClobberMemory();
    }
}

void BM_SkinPosNormal4BonesKernel(benchmark::State& state) {
    const std::vector<Matrix4x4f> bones = MakeMatrices(kBoneCount);
    const std::vector<BoneInfluence4> influences = MakeInfluences();
    const std::vector<float> source = MakeFloats(kVertexCount * 6);
    std::vector<float> out(source.size());
    for (auto _ : state) {
        // The vertex count is not passed as such: the source range spans 4096 * 6 = 24576 floats,
        // and the output has the same length.
        SkinPosNormal4BonesNEON(bones.data(), source.data(), source.data() + source.size(), influences.data(), out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kVertexCount);
}

void BM_SkinPosNormal4BonesScalar(benchmark::State& state) {
    const std::vector<Matrix4x4f> bones = MakeMatrices(kBoneCount);
    const std::vector<BoneInfluence4> influences = MakeInfluences();
    const std::vector<float> source = MakeFloats(kVertexCount * 6);
    std::vector<float> out(source.size());
    for (auto _ : state) {
        for (int v = 0; v < kVertexCount; ++v) {
            const BoneInfluence4& influence = influences[static_cast<size_t>(v)];
            Matrix4x4f m;
            // Blends the four bone matrices element by element into one, so the position and the
            // normal each need a single transform afterwards.
            for (int e = 0; e < 16; ++e) {
                float sum = 0.0f;
                for (int k = 0; k < 4; ++k) sum += bones[static_cast<size_t>(influence.boneIndex[k])][e] * influence.weight[k];
                m[e] = sum;
            }
            const float* in = &source[static_cast<size_t>(v) * 6];
            const Vector3f p = m.MultiplyPoint3(Vector3f(in[0], in[1], in[2]));
            const Vector3f n = m.MultiplyVector3(Vector3f(in[3], in[4], in[5]));
            // Writes the position to floats 0 to 2 of the vertex and the normal to floats 3 to 5,
            // which relies on Vector3f being exactly three packed floats.
            std::memcpy(&out[static_cast<size_t>(v) * 6], &p, sizeof(p));
            std::memcpy(&out[static_cast<size_t>(v) * 6 + 3], &n, sizeof(n));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kVertexCount);
}

void BM_TransformPosNormalKernel(benchmark::State& state) {
    const Matrix4x4f m = MakeMatrices(1)[0];
    const std::vector<float> source = MakeFloats(kVertexCount * 6);
    std::vector<float> out(source.size());
    // Fetched once before the loop, so the table lookup is not part of the measured time.
    const TransformVerticesFunc kernel = TransformVerticesNEONTable[6];
    for (auto _ : state) {
        kernel(source.data(), source.data() + source.size(), nullptr, &m, out.data(), kPosNormalStride, nullptr);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kVertexCount);
}

void BM_TransformPosNormalScalar(benchmark::State& state) {
    const Matrix4x4f m = MakeMatrices(1)[0];
    const std::vector<float> source = MakeFloats(kVertexCount * 6);
    std::vector<float> out(source.size());
    for (auto _ : state) {
        TransformPointArrayStrided(m, source.data(), kPosNormalStride, out.data(), kPosNormalStride, kVertexCount);
        // Normals take a second pass over the same interleaved buffers. The + 3 counts floats
        // while the stride counts bytes, so vertex 1's normal is read from float 3 + 24 / 4 = 9.
        TransformDirectionArrayStrided(m, source.data() + 3, kPosNormalStride, out.data() + 3, kPosNormalStride, kVertexCount);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kVertexCount);
}

}}  // namespace ::ORVEX_FILE_ID

BENCHMARK(ORVEX_FILE_ID::BM_MultiplyMatricesKernel);
BENCHMARK(ORVEX_FILE_ID::BM_MultiplyMatricesScalar);
BENCHMARK(ORVEX_FILE_ID::BM_SkinPosNormal4BonesKernel);
BENCHMARK(ORVEX_FILE_ID::BM_SkinPosNormal4BonesScalar);
BENCHMARK(ORVEX_FILE_ID::BM_TransformPosNormalKernel);
BENCHMARK(ORVEX_FILE_ID::BM_TransformPosNormalScalar);
