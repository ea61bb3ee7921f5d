/*
 * Assembles the GUI shaders from one template: ScreenShader joins the shared vertex code and
 * screen state with a caller's fragment snippet, and BuiltinPassPrograms turns the GLSL into the
 * device variants. The lookup builds all five texts on its first call and then hands out pointers
 * into those static strings, so callers need not free or copy them.
 */
#include "Runtime/Shaders/BuiltinGUIShaderTexts.h"

#include "Runtime/Shaders/BuiltinShaderTexts.h"

namespace { namespace ORVEX_FILE_ID {

// Screen drawing: over everything, blended by alpha, both faces.
constexpr const char* kScreenState = "        Cull Off ZWrite Off ZTest Always Fog { Mode Off }\n"
                                     "        Blend SrcAlpha OneMinusSrcAlpha\n";

// _MainTex_ST carries the texture scale in xy and the offset in zw, which kVertexMain applies to
// the coordinates.
const char* const kVertexInputs =
    "attribute vec4 _glesVertex; attribute vec4 _glesColor; attribute vec4 _glesMultiTexCoord0;\n"
    "uniform mat4 glstate_matrix_mvp; uniform vec4 _MainTex_ST;\n";

const char* const kVertexMain =
    "gl_Position = glstate_matrix_mvp * _glesVertex; color = _glesColor;\n"
    "uv = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;\n";

// `fragment` computes gl_FragColor from texel (the main texture at uv) and color.
std::string ScreenShader(const std::string& name, const std::string& properties, bool clipped, const std::string& fragment) {
    // The clip pieces stay empty for an unclipped shader, but the fragment still declares clip, as
    // 1.0, so a snippet may multiply by it in either form.
    const std::string clipVarying = clipped ? " mediump vec2 clipUV;" : "";
    // The clip rectangle is in eye space: text meshes are placed by a view translation.
    const std::string clipInputs = clipped ? "uniform mat4 _GUIClipTextureMatrix; uniform mat4 glstate_matrix_modelview0;\n" : "";
    // This is appended after kVertexMain inside main, and uses the modelview matrix without the
    // projection.
    const std::string clipMain = clipped ? "clipUV = (_GUIClipTextureMatrix * (glstate_matrix_modelview0 * _glesVertex)).xy;\n" : "";
    const std::string clipSampler = clipped ? " uniform sampler2D _GUIClipTexture;" : "";
    const std::string clipAlpha = clipped ? " lowp float clip = texture2D(_GUIClipTexture, clipUV).a;" : " lowp float clip = 1.0;";
    return "Shader \"" + name + "\" {\nProperties {\n    _MainTex (\"Texture\", 2D) = \"white\" {}\n" + properties +
           "}\nSubShader {\n    Tags { \"Queue\" = \"Overlay\" }\n    Pass {\n" + kScreenState +
           BuiltinPassPrograms("lowp vec4 color; mediump vec2 uv;" + clipVarying,
                               std::string(kVertexInputs) + clipInputs + "void main() {\n" + kVertexMain + clipMain + "}",
                               "uniform sampler2D _MainTex;" + clipSampler +
                                   "\nvoid main() { lowp vec4 texel = texture2D(_MainTex, uv);" + clipAlpha + "\n" +
                                   fragment + " }") +
           "\n    }\n}\nFallback Off\n}\n";
}

// White has an alpha of 1, so nothing is cut away while no clip texture is set.
const char* const kClipProperty = "    _GUIClipTexture (\"Clip\", 2D) = \"white\" {}\n";

}}  // namespace ::ORVEX_FILE_ID

const char* FindBuiltinGUIShaderText(const std::string& resourceName) {
    using namespace ORVEX_FILE_ID;
    // A tint of 0.5 shows the texture as it is.
    static const std::string texture =
        ScreenShader("Hidden/Internal-GUITexture", "", false, "gl_FragColor = texel * color * 2.0;");
    // The vertex colour is not doubled here, so white shows the texture as it is. The clip scales
    // alpha alone, and the blend then fades the pixel out.
    static const std::string clip =
        ScreenShader("Hidden/Internal-GUITextureClip", kClipProperty, true, "gl_FragColor = texel * color; gl_FragColor.a *= clip;");
    // Glyph textures carry coverage in alpha.
    static const std::string clipText = ScreenShader("Hidden/Internal-GUITextureClipText", kClipProperty, true,
                                                     "gl_FragColor = vec4(color.rgb, color.a * texel.a * clip);");
    static const std::string blit =
        ScreenShader("Hidden/Internal-GUITextureBlit", "", false, "gl_FragColor = texel * color;");
    // The formula is that of the clipped text, with clip fixed at 1.0: a coverage of 0.5 under a
    // vertex alpha of 0.5 gives 0.25.
    static const std::string font =
        ScreenShader("GUI/Text Shader", "", false, "gl_FragColor = vec4(color.rgb, color.a * texel.a * clip);");
    if (resourceName == kGUITextureShaderResourceName) return texture.c_str();
    if (resourceName == kGUITextureClipShaderResourceName) return clip.c_str();
    if (resourceName == kGUITextureClipTextShaderResourceName) return clipText.c_str();
    if (resourceName == kGUITextureBlitShaderResourceName) return blit.c_str();
    if (resourceName == kFontShaderResourceName) return font.c_str();
    // Null lets FindBuiltinShaderText go on to the next set.
    return nullptr;
}
