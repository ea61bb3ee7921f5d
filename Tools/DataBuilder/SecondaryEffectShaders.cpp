#include "Tools/DataBuilder/SecondaryEffectShaders.h"

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Shaders/BuiltinShaderTexts.h"
#include "Runtime/Shaders/Shader.h"
#include "Tools/DataBuilder/BuildObjects.h"

namespace { namespace ORVEX_FILE_ID {

// One pass that draws over whatever is there, without depth.
std::string OverlayPass(const std::string& varyings, const std::string& vertex, const std::string& fragment) {
    return "    Pass {\n        Cull Off ZTest Always ZWrite Off Fog { Mode Off }\n" + BuiltinPassPrograms(varyings, vertex, fragment) +
           "\n    }\n";
}

const char* const kQuadInputs = "attribute vec4 _glesVertex; attribute vec4 _glesMultiTexCoord0;\nuniform mat4 glstate_matrix_mvp;\n";

// A full-screen pass over the main texture: `fragmentBody` sees `uv` and `_MainTex`.
std::string ImagePass(const std::string& uniforms, const std::string& fragmentBody) {
    return OverlayPass("mediump vec2 uv;",
                       std::string(kQuadInputs) + "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; uv = _glesMultiTexCoord0.xy; }",
                       "uniform sampler2D _MainTex;\n" + uniforms + "\nvoid main() {\n" + fragmentBody + "\n}");
}

std::string ImageShader(const std::string& name, const std::string& properties, const std::vector<std::string>& passes) {
    std::string text = "Shader \"" + name + "\" {\nProperties {\n    _MainTex (\"Base (RGB)\", 2D) = \"white\" {}\n" + properties +
                       "}\nSubShader {\n";
    for (const std::string& pass : passes) text += pass;
    return text + "}\nFallback Off\n}\n";
}

// Five taps along one axis of the work texture.
std::string BlurPass(const char* axis) {
    return ImagePass("uniform mediump vec4 _MainTex_TexelSize;",
                     std::string("mediump vec2 step = vec2(") + axis + ") * _MainTex_TexelSize.xy;\n"
                     "gl_FragColor = texture2D(_MainTex, uv) * 0.375 + (texture2D(_MainTex, uv + step) + texture2D(_MainTex, uv - step)) * 0.25"
                     " + (texture2D(_MainTex, uv + 2.0 * step) + texture2D(_MainTex, uv - 2.0 * step)) * 0.0625;");
}

const char* const kGlowUniforms = "uniform lowp vec4 _GlowTint; uniform mediump vec4 _GlowParams; uniform sampler2D _GlowTex;";

Shader* MakeEffectShader(BuildObjects& objects, const std::string& text) {
    Shader* shader = objects.Make<Shader>(kClassShader);
    if (shader == nullptr) {
        ErrorString("Could not make an image effect's shader");
        return nullptr;
    }
    shader->SetScript(text);
    return shader;
}

}}  // namespace ::ORVEX_FILE_ID

std::string FlashGlowShaderText() {
    using namespace ORVEX_FILE_ID;
    // What is brighter than the cut-off in w survives extraction; the flash lowers the cut-off.
    const std::string extract = "lowp vec4 c = texture2D(_MainTex, uv);\ngl_FragColor = max(c - vec4(_GlowParams.w), vec4(0.0))";
    return ImageShader(
        "SecondaryGame/Flash Glow",
        "    _GlowTint (\"Tint\", Color) = (1, 1, 1, 1)\n    _GlowParams (\"Parameters\", Vector) = (0.0625, 0, 0, 0.5)\n"
        "    _GlowTex (\"Glow\", 2D) = \"black\" {}\n",
        {ImagePass(kGlowUniforms, "gl_FragColor = texture2D(_MainTex, uv) + texture2D(_GlowTex, uv) * _GlowParams.x * 4.0;"),
         ImagePass(kGlowUniforms, extract + ";"), BlurPass("1.0, 0.0"), BlurPass("0.0, 1.0"),
         ImagePass(kGlowUniforms, "gl_FragColor = texture2D(_MainTex, uv) + texture2D(_GlowTex, uv) * _GlowTint * _GlowParams.x * 4.0;"),
         ImagePass(kGlowUniforms, extract + " * 2.0;")});
}

std::string TiledGrainShaderText() {
    using namespace ORVEX_FILE_ID;
    const std::string pass = OverlayPass(
        "mediump vec2 uv; mediump vec2 screenUv;",
        std::string(kQuadInputs) +
            "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; uv = _glesMultiTexCoord0.xy; screenUv = _glesVertex.xy; }",
        "uniform sampler2D _MainTex; uniform sampler2D _GrainTex; uniform mediump float _GrainAmount;\n"
        "void main() { lowp vec4 c = texture2D(_MainTex, screenUv);\n"
        "gl_FragColor = vec4(c.rgb + vec3((texture2D(_GrainTex, uv).r - 0.5) * _GrainAmount), c.a); }");
    return ImageShader("SecondaryGame/Tiled Grain",
                       "    _GrainTex (\"Grain\", 2D) = \"gray\" {}\n    _GrainAmount (\"Amount\", Float) = 0.075\n", {pass});
}

std::string SimpleBlurShaderText() {
    using namespace ORVEX_FILE_ID;
    return ImageShader("SecondaryGame/Simple Blur", "    _Offsets (\"Offsets\", Vector) = (0, 0, 0, 0)\n",
                       {ImagePass("uniform mediump vec4 _Offsets;",
                                  "gl_FragColor = texture2D(_MainTex, uv) * 0.5 + (texture2D(_MainTex, uv + _Offsets.xy) + "
                                  "texture2D(_MainTex, uv - _Offsets.xy)) * 0.25;")});
}

std::string BlurCompositeShaderText() {
    using namespace ORVEX_FILE_ID;
    return ImageShader("SecondaryGame/Blur Composite",
                       "    _BlurTex (\"Blurred\", 2D) = \"black\" {}\n    _Intensity (\"Intensity\", Float) = 0.5\n"
                       "    _Threshold (\"Threshold\", Float) = 0\n",
                       {ImagePass("uniform sampler2D _BlurTex; uniform mediump float _Intensity; uniform mediump float _Threshold;",
                                  "gl_FragColor = texture2D(_MainTex, uv) + max(texture2D(_BlurTex, uv) - vec4(_Threshold), vec4(0.0)) * _Intensity;")});
}

std::string SunShaftsShaderText() {
    using namespace ORVEX_FILE_ID;
    const std::string uniforms =
        "uniform mediump vec4 _BlurRadius; uniform mediump vec4 _SunPosition; uniform mediump float _SkyWeight;\n"
        "uniform lowp vec4 _SunColor; uniform sampler2D _ShaftTex; uniform sampler2D _SkyTex; uniform highp sampler2D _CameraDepthTexture;";
    // Strongest at the sun, gone at the reach in w.
    const std::string nearSun = "mediump float nearSun = clamp(1.0 - length(_SunPosition.xy - uv) / _SunPosition.w, 0.0, 1.0);\n";
    const std::string shafts = "lowp vec4 c = texture2D(_MainTex, uv); lowp vec4 s = texture2D(_ShaftTex, uv) * _SunColor;\n";
    return ImageShader(
        "SecondaryGame/Sun Shafts",
        "    _ShaftTex (\"Shafts\", 2D) = \"black\" {}\n    _SkyTex (\"Sky\", 2D) = \"black\" {}\n"
        "    _SunColor (\"Sun Colour\", Color) = (1, 1, 1, 1)\n",
        {ImagePass(uniforms, shafts + "gl_FragColor = vec4(1.0) - (vec4(1.0) - c) * (vec4(1.0) - clamp(s, 0.0, 1.0));"),
         ImagePass(uniforms,
                   "mediump vec2 step = (_SunPosition.xy - uv) * _BlurRadius.xy;\nlowp vec4 sum = vec4(0.0);\n"
                   "for (int i = 0; i < 6; ++i) sum += texture2D(_MainTex, uv + step * float(i));\ngl_FragColor = sum / 6.0;"),
         ImagePass(uniforms, nearSun +
                                 "lowp float sky = texture2D(_CameraDepthTexture, uv).r > 0.99 ? 1.0 : _SkyWeight;\n"
                                 "gl_FragColor = texture2D(_MainTex, uv) * sky * nearSun;"),
         ImagePass(uniforms, nearSun +
                                 "lowp vec4 c = texture2D(_MainTex, uv); lowp vec4 sky = texture2D(_SkyTex, uv);\n"
                                 "lowp float open = length(c.rgb - sky.rgb) < 0.2 ? 1.0 : _SkyWeight;\ngl_FragColor = c * open * nearSun;"),
         ImagePass(uniforms, shafts + "gl_FragColor = c + s;")});
}

std::string ShaftClearShaderText() {
    using namespace ORVEX_FILE_ID;
    return ImageShader("SecondaryGame/Shaft Clear", "", {ImagePass("", "gl_FragColor = vec4(0.0);")});
}

std::string ScreenDistortionShaderText() {
    using namespace ORVEX_FILE_ID;
    return ImageShader("SecondaryGame/Screen Distortion", "    _Strength (\"Strength\", Vector) = (0.01, 0.01, 0.01, 0.01)\n",
                       {ImagePass("uniform mediump vec4 _Strength;",
                                  "mediump vec2 wobble = sin(uv.yx * 25.1327) * _Strength.xy;\n"
                                  "gl_FragColor = texture2D(_MainTex, uv + wobble);")});
}

std::string QuarterPrepassShaderText() {
    using namespace ORVEX_FILE_ID;
    return ImageShader("SecondaryGame/Quarter Prepass", "    _FinalMix (\"Final Mix\", Float) = 0.2\n",
                       {ImagePass("", "gl_FragColor = texture2D(_MainTex, uv);"),
                        ImagePass("uniform mediump float _FinalMix;",
                                  "lowp vec4 c = texture2D(_MainTex, uv);\n"
                                  "gl_FragColor = vec4(mix(c.rgb, vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), _FinalMix), c.a);")});
}

std::string DepthNormalsEdgeShaderText() {
    using namespace ORVEX_FILE_ID;
    const std::string uniforms =
        "uniform sampler2D _CameraDepthNormalsTexture; uniform mediump vec4 _CameraDepthNormalsTexture_TexelSize;\n"
        "uniform mediump vec4 _Sensitivity; uniform lowp float _EdgesOnly; uniform lowp vec4 _BgColor;";
    // The depth is packed in zw, the normal's view-space xy in xy.
    const auto edge = [](const char* normalsTerm) {
        return std::string("mediump vec2 d = _CameraDepthNormalsTexture_TexelSize.xy;\n"
                           "mediump vec4 a = texture2D(_CameraDepthNormalsTexture, uv + d); mediump vec4 b = texture2D(_CameraDepthNormalsTexture, uv - d);\n"
                           "mediump float depthJump = abs(dot(a.zw - b.zw, vec2(1.0, 1.0 / 255.0))) * _Sensitivity.x;\n"
                           "mediump float normalJump = ") + normalsTerm + ";\n"
                           "lowp float edge = step(0.1, max(depthJump, normalJump));\n"
                           "lowp vec4 c = mix(texture2D(_MainTex, uv), _BgColor, _EdgesOnly);\ngl_FragColor = c * (1.0 - edge);";
    };
    return ImageShader("SecondaryGame/Depth Normals Edges",
                       "    _BgColor (\"Background\", Color) = (1, 1, 1, 1)\n    _EdgesOnly (\"Edges Only\", Float) = 0\n",
                       {ImagePass(uniforms, edge("length(a.xy - b.xy) * _Sensitivity.y")), ImagePass(uniforms, edge("0.0"))});
}

std::vector<Shader*> MakeSecondaryEffectShaders(BuildObjects& objects) {
    using namespace ORVEX_FILE_ID;
    std::vector<Shader*> shaders;
    for (const std::string& text : {FlashGlowShaderText(), TiledGrainShaderText(), SimpleBlurShaderText(), BlurCompositeShaderText(),
                                    SunShaftsShaderText(), ShaftClearShaderText(), ScreenDistortionShaderText(),
                                    QuarterPrepassShaderText(), DepthNormalsEdgeShaderText()}) {
        Shader* shader = MakeEffectShader(objects, text);
        if (shader == nullptr) return {};
        shaders.push_back(shader);
    }
    return shaders;
}
