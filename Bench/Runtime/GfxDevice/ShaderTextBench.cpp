// Program texts prepared for compiling, over larger and larger texts: splitting off the vertex
// section of a deeply nested text, and patching fog into a fragment text of many output writes.
// The time per directive or write stays flat as the text grows (the fitted complexity is linear).
#include <benchmark/benchmark.h>

#include <string>

#include "Runtime/Core/Platform/ShaderFogPatch.h"
#include "Runtime/GfxDevice/GLES/GlslShaderText.h"

namespace { namespace ORVEX_FILE_ID {

std::string Repeated(const char* line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line;
    return text;
}

void BM_SplitNestedSection(benchmark::State& state) {
    const int depth = (int)state.range(0);
    const std::string text = "uniform vec4 _Color;\n#ifdef VERTEX\n" + Repeated("#if A\n", depth) +
                             Repeated("#endif\n", depth) + "#endif\n";
    std::string section, rest;
    for (auto _ : state) {
        ExtractShaderSection(text, "VERTEX", section, rest);
        benchmark::DoNotOptimize(section.data());
    }
    state.SetComplexityN(state.range(0));
}

void BM_PatchFogOverManyWrites(benchmark::State& state) {
    const std::string vertex = "attribute vec4 v;\nvoid main() { gl_Position = v; }\n";
    const std::string fragment = "void main() {\n" + Repeated("  gl_FragColor = vec4(1.0);\n", (int)state.range(0)) + "}\n";
    for (auto _ : state) {
        std::string v = vertex, f = fragment;
        benchmark::DoNotOptimize(PatchShaderFog(v, f, 1, false));
    }
    state.SetComplexityN(state.range(0));
}

}}  // namespace ::ORVEX_FILE_ID

BENCHMARK(ORVEX_FILE_ID::BM_SplitNestedSection)->RangeMultiplier(4)->Range(1 << 8, 1 << 16)->Complexity();
BENCHMARK(ORVEX_FILE_ID::BM_PatchFogOverManyWrites)->RangeMultiplier(4)->Range(1 << 8, 1 << 16)->Complexity();
