/*
 * Generates shader source from a table of blend states and a clip mode, then wraps each text in a
 * shader asset. BuildTexts crosses the three blendings with the three clip modes and adds the
 * depth shader last, ten texts in all. ColoredShader writes the ShaderLab frame around the GLSL
 * that Programs assembles, while DepthCutoutShader writes both parts itself. UIShaderTexts keeps
 * the finished list, and MakeUIShaders follows its order, so a shader's index is also the index of
 * its text.
 */
#include "Tools/DataBuilder/UIShaders.h"

#include "Managed/UIToolkit/UIDrawCall.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Shaders/BuiltinShaderTexts.h"
#include "Runtime/Shaders/Shader.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"

namespace { namespace ORVEX_FILE_ID {

using UIToolkit::UIDrawCall;

// Alpha cuts hard at the rectangle's edge; Soft fades out towards it from the inside.
enum class Clip { None, Alpha, Soft };

// The state goes into the pass as it stands. The premultiplied flag has to agree with it, since it
// decides whether clipping scales the whole colour or only its alpha.
struct Blending {
    const char* name;
    const char* state;
    bool premultiplied;
};

// Straight alpha, the premultiplied family whose name carries its 13-character marker, and the
// shader texture widgets take when they are given none.
constexpr Blending kBlendings[] = {
    {"Unlit/Transparent Colored", "Blend SrcAlpha OneMinusSrcAlpha", false},
    {"Unlit/Premultiplied Colored", "Blend One OneMinusSrcAlpha", true},
    {"Unlit/Texture", "Blend SrcAlpha OneMinusSrcAlpha", false},
};

// Shared by the coloured and the depth programs; the depth one leaves the vertex colour unused.
const char* const kVertexInputs =
    "attribute vec4 _glesVertex; attribute vec4 _glesColor; attribute vec4 _glesMultiTexCoord0;\n"
    "uniform mat4 glstate_matrix_mvp;\n";

// The clip variants map the panel-space vertex through the main texture's offset and scale to
// -1..1 across the clip rectangle; the texture itself is read at the plain uvs.
std::string Programs(Clip clip, bool premultiplied) {
    const bool clipped = clip != Clip::None;
    const std::string varyings = std::string("lowp vec4 color; mediump vec2 uv;") + (clipped ? " mediump vec2 clipPos;" : "");
    // The scale is one over the rectangle's half-size and the offset moves its centre to 0. For a
    // centre at x = 50 and a half-width of 100, the scale is 0.01 and the offset -0.5, so the
    // right edge, x = 150, gives 1.5 - 0.5 = 1.
    const std::string vertex = std::string(kVertexInputs) + (clipped ? "uniform vec4 _MainTex_ST;\n" : "") +
                               "void main() {\ngl_Position = glstate_matrix_mvp * _glesVertex; color = _glesColor;\n"
                               "uv = _glesMultiTexCoord0.xy;\n" +
                               (clipped ? "clipPos = _glesVertex.xy * _MainTex_ST.xy + _MainTex_ST.zw;\n" : "") + "}";
    std::string fragment = "uniform sampler2D _MainTex;";
    if (clip == Clip::Soft) fragment += " uniform mediump vec4 _ClipEdgeSharpness;";
    fragment += "\nvoid main() { lowp vec4 c = texture2D(_MainTex, uv) * color;";
    // The larger of the two distances decides, so being outside on one axis is enough. A
    // premultiplied colour has to lose its rgb too, because "Blend One" would still add it to the
    // screen with alpha at 0.
    if (clip == Clip::Alpha)
        fragment += std::string(" mediump vec2 factor = abs(clipPos); if (max(factor.x, factor.y) > 1.0) ") +
                    (premultiplied ? "c = vec4(0.0);" : "c.a = 0.0;");
    // The fade is the distance to the nearer edge times the sharpness. With a sharpness of 10,
    // clipPos = (0.95, 0) gives 0.05 * 10 = 0.5, half visible; at the edge and beyond it the clamp
    // gives 0.
    if (clip == Clip::Soft)
        fragment += std::string(" mediump vec2 factor = (vec2(1.0) - abs(clipPos)) * _ClipEdgeSharpness.xy;"
                                " lowp float fade = clamp(min(factor.x, factor.y), 0.0, 1.0); ") +
                    (premultiplied ? "c *= fade;" : "c.a *= fade;");
    fragment += " gl_FragColor = c; }";
    return BuiltinPassPrograms(varyings, vertex, fragment);
}

std::string ColoredShader(const std::string& name, const Blending& blending, Clip clip) {
    // The default of 1000 squeezes the fade into the last thousandth of the half-size, close to a
    // hard edge, until a material sets a lower value.
    const std::string sharpness = clip == Clip::Soft ? "    _ClipEdgeSharpness (\"Clip edge sharpness\", Vector) = (1000, 1000, 0, 0)\n" : "";
    return "Shader \"" + name + "\" {\nProperties {\n    _MainTex (\"Base (RGB), Alpha (A)\", 2D) = \"white\" {}\n" + sharpness +
           "}\nSubShader {\n    Tags { \"Queue\" = \"Transparent\" \"IgnoreProjector\" = \"True\" \"RenderType\" = \"Transparent\" }\n"
           "    Pass {\n        Cull Off Lighting Off ZWrite Off Fog { Mode Off }\n        " +
           blending.state + "\n" + Programs(clip, blending.premultiplied) + "\n    }\n}\nFallback Off\n}\n";
}

// Writes depth where the texture is not transparent, and no colour.
std::string DepthCutoutShader() {
    const std::string vertex = std::string(kVertexInputs).append(
        "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; uv = _glesMultiTexCoord0.xy; }");
    // The discard is what keeps see-through texels out of the depth buffer, as every fragment that
    // survives writes depth. The colour written does not matter under ColorMask 0.
    const std::string fragment =
        "uniform sampler2D _MainTex;\nvoid main() { if (texture2D(_MainTex, uv).a < 0.01) discard; gl_FragColor = vec4(0.0); }";
    return std::string("Shader \"")
        .append(UIDrawCall::kDepthShaderName)
        .append("\" {\nProperties {\n    _MainTex (\"Base (RGB), Alpha (A)\", 2D) = \"white\" {}\n}\n"
                "SubShader {\n    Tags { \"Queue\" = \"Background\" \"IgnoreProjector\" = \"True\" }\n"
                "    Pass {\n        Cull Off Lighting Off ZWrite On ColorMask 0 Fog { Mode Off }\n")
        .append(BuiltinPassPrograms("mediump vec2 uv;", vertex, fragment))
        .append("\n    }\n}\nFallback Off\n}\n");
}

std::vector<UIShaderText> BuildTexts() {
    std::vector<UIShaderText> texts;
    for (const Blending& blending : kBlendings) {
        const std::string base = blending.name;
        texts.push_back({base, ColoredShader(base, blending, Clip::None)});
        // The same string goes into the record and into the shader's own first line, so the two
        // names cannot drift apart. The suffixes come from UIDrawCall.
        const std::string alpha = base + UIDrawCall::kAlphaClipSuffix;
        texts.push_back({alpha, ColoredShader(alpha, blending, Clip::Alpha)});
        const std::string soft = base + UIDrawCall::kSoftClipSuffix;
        texts.push_back({soft, ColoredShader(soft, blending, Clip::Soft)});
    }
    texts.push_back({UIDrawCall::kDepthShaderName, DepthCutoutShader()});
    return texts;
}

}}  // namespace ::ORVEX_FILE_ID

const std::vector<UIShaderText>& UIShaderTexts() {
    static const std::vector<UIShaderText> texts = ORVEX_FILE_ID::BuildTexts();
    return texts;
}

std::vector<Shader*> MakeUIShaders(BuildObjects& objects) {
    std::vector<Shader*> shaders;
    for (const UIShaderText& ui : UIShaderTexts()) {
        Shader* shader = objects.Make<Shader>(kClassShader);
        if (shader == nullptr) {
            ErrorString(FormatString("Could not make the shader '%s'", ui.name.c_str()));
            return {};
        }
        shader->SetScript(ui.text);
        shaders.push_back(shader);
    }
    return shaders;
}

// The order of the list fixes the IDs: ten shaders from 100 would take 100 to 109. Reordering
// kBlendings or the variants in BuildTexts therefore moves shaders to other IDs.
bool PlaceUIShaders(BuildObjectTable& table, const std::vector<Shader*>& shaders, const std::string& file, int firstPathID) {
    return table.AssignConsecutive(shaders, file, firstPathID);
}
