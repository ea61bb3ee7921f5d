#include "Runtime/Terrain/TerrainShaderTexts.h"

#include "Runtime/Shaders/BuiltinShaderTexts.h"

namespace { namespace ORVEX_FILE_ID {

// The first pass carries the terrain shader's current name; the splat materials still ask for it by
// its old name, which the script mapper's legacy names lead here.
constexpr const char* kFirstPassName = "Nature/Terrain/Diffuse";
constexpr const char* kAddPassName = "Hidden/TerrainEngine/Splatmap/Lightmap-AddPass";

// Four layers, each tiled by its own scale and offset, weighted by the control texture's channels.
std::string SplatPrograms() {
    std::string uniforms = "uniform sampler2D _Control;\n", vertexUniforms, sum;
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        uniforms += "uniform sampler2D _Splat" + n + ";\n";
        vertexUniforms += "uniform highp vec4 _Splat" + n + "_ST;\n";
        sum += " + control[" + n + "] * texture2D(_Splat" + n + ", tiled" + n + ")";
    }
    return BuiltinPassPrograms(
        "highp vec2 uv; highp vec2 tiled0; highp vec2 tiled1; highp vec2 tiled2; highp vec2 tiled3;",
        "attribute vec4 _glesVertex; attribute vec4 _glesMultiTexCoord0; uniform mat4 glstate_matrix_mvp;\n" + vertexUniforms +
            "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; uv = _glesMultiTexCoord0.xy;\n"
            "tiled0 = uv * _Splat0_ST.xy + _Splat0_ST.zw; tiled1 = uv * _Splat1_ST.xy + _Splat1_ST.zw;\n"
            "tiled2 = uv * _Splat2_ST.xy + _Splat2_ST.zw; tiled3 = uv * _Splat3_ST.xy + _Splat3_ST.zw; }",
        uniforms + "void main() { lowp vec4 control = texture2D(_Control, uv);\n"
                   "gl_FragColor = vec4((vec4(0.0)" + sum + ").rgb, 1.0); }");
}

std::string SplatProperties() {
    std::string properties = "Properties {\n    _Control (\"Control (RGBA)\", 2D) = \"red\" {}\n";
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        properties += "    _Splat" + n + " (\"Layer " + n + "\", 2D) = \"white\" {}\n";
        properties += "    _Normal" + n + " (\"Normal " + n + "\", 2D) = \"bump\" {}\n";
    }
    return properties + "}\n";
}

// A template material of the first pass finds the add pass and the base map's shader through them.
constexpr const char* kFirstPassDependencies =
    "Dependency \"AddPassShader\" = \"Hidden/TerrainEngine/Splatmap/Lightmap-AddPass\"\n"
    "Dependency \"BaseMapShader\" = \"Diffuse\"\n";

std::string SplatShader(const std::string& name, bool addPass) {
    const std::string queue = addPass ? "Geometry-99" : "Geometry-100";
    const std::string state = addPass ? "        ZWrite Off ZTest LEqual Blend One One\n" : "";
    std::string text = "Shader \"" + name + "\" {\n" + SplatProperties();
    if (!addPass) text += kFirstPassDependencies;
    text += "SubShader {\n    Tags { \"SplatCount\" = \"4\" \"Queue\" = \"" + queue + "\" \"RenderType\" = \"Opaque\" }\n    Pass {\n";
    text += state + SplatPrograms() + "\n    }\n}\nFallback Off\n}\n";
    return text;
}

}}  // namespace ::ORVEX_FILE_ID

const std::vector<TerrainShaderText>& TerrainShaderTexts() {
    using namespace ORVEX_FILE_ID;
    // The add pass first: the first pass's dependency names it.
    static const std::vector<TerrainShaderText> texts = {
        {kAddPassName, SplatShader(kAddPassName, true)},
        {kFirstPassName, SplatShader(kFirstPassName, false)},
    };
    return texts;
}
