#include "Tools/DataBuilder/SecondaryEffectShaders.h"

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Shaders/BuiltinShaderTexts.h"
#include "Runtime/Shaders/Shader.h"
#include "Tools/DataBuilder/BuildObjects.h"

namespace { namespace ORVEX_FILE_ID {

// One pass that draws over whatever is there, without depth; `blend` adds a blend state.
std::string OverlayPass(const std::string& varyings, const std::string& vertex, const std::string& fragment,
                        const std::string& blend = "") {
    return "    Pass {\n        Cull Off ZTest Always ZWrite Off Fog { Mode Off }" + blend + "\n" +
           BuiltinPassPrograms(varyings, vertex, fragment) + "\n    }\n";
}

const char* const kQuadInputs = "attribute vec4 _glesVertex; attribute vec4 _glesMultiTexCoord0;\nuniform mat4 glstate_matrix_mvp;\n";

// A full-screen pass over the main texture: `fragmentBody` sees `uv` and `_MainTex`.
std::string ImagePass(const std::string& uniforms, const std::string& fragmentBody, const std::string& blend = "") {
    return OverlayPass("mediump vec2 uv;",
                       std::string(kQuadInputs) + "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; uv = _glesMultiTexCoord0.xy; }",
                       "uniform sampler2D _MainTex;\n" + uniforms + "\nvoid main() {\n" + fragmentBody + "\n}", blend);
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

// Blends each pixel towards two taps `span` texels either way along the edge through it, by how
// far the contrast of its diagonal neighbourhood exceeds `threshold`, times `sharpness`; `luma`
// reads brightness from a texel `s`. Straight edges along an axis stay as they are.
std::string EdgeSmoothPass(const std::string& threshold, const std::string& sharpness, const std::string& span, const std::string& luma) {
    return ImagePass(
        "uniform mediump vec4 _MainTex_TexelSize; uniform mediump float _EdgeThreshold; uniform mediump float _EdgeSharpness;\n"
        "lowp float luma(lowp vec4 s) { return " + luma + "; }",
        "mediump vec2 t = _MainTex_TexelSize.xy; lowp vec4 c = texture2D(_MainTex, uv);\n"
        "lowp float nw = luma(texture2D(_MainTex, uv + vec2(-t.x, t.y))); lowp float ne = luma(texture2D(_MainTex, uv + t));\n"
        "lowp float sw = luma(texture2D(_MainTex, uv - t)); lowp float se = luma(texture2D(_MainTex, uv + vec2(t.x, -t.y)));\n"
        "lowp float m = luma(c);\n"
        "lowp float contrast = max(max(max(nw, ne), max(sw, se)), m) - min(min(min(nw, ne), min(sw, se)), m);\n"
        "mediump vec2 along = vec2(sw + se - nw - ne, ne + se - nw - sw);\n"
        "mediump float size = length(along);\n"
        "along = size > 0.0 ? along / size * t * " + span + " : vec2(0.0);\n"
        "lowp vec4 blurred = (texture2D(_MainTex, uv + along) + texture2D(_MainTex, uv - along)) * 0.5;\n"
        "lowp float weight = clamp((contrast - " + threshold + ") * " + sharpness + ", 0.0, 1.0);\n"
        "gl_FragColor = vec4(mix(c.rgb, blurred.rgb, weight), 1.0);");
}

const char* const kLuma = "dot(s.rgb, vec3(0.299, 0.587, 0.114))";

std::string EdgeSmoothShader(const std::string& name, const std::vector<std::string>& passes, const std::string& properties = "") {
    return ImageShader("SecondaryGame/Edge Smooth " + name, properties, passes);
}

// Three per-channel rows of a 256-texel lookup, read at texel centres.
const char* const kCurveLookup =
    "lowp vec3 curves(sampler2D lookup, lowp vec3 c) {\n"
    "    mediump vec3 u = (c * 255.0 + 0.5) / 256.0;\n"
    "    return vec3(texture2D(lookup, vec2(u.r, 0.125)).r, texture2D(lookup, vec2(u.g, 0.375)).r, texture2D(lookup, vec2(u.b, 0.625)).r);\n"
    "}\n";

// The camera's depth texture as a 0..1 fraction of the far distance.
const char* const kLinearDepth =
    "uniform highp sampler2D _CameraDepthTexture; uniform highp vec4 _ZBufferParams;\n"
    "highp float linearDepth(mediump vec2 at) { return 1.0 / (_ZBufferParams.x * texture2D(_CameraDepthTexture, at).r + _ZBufferParams.y); }\n";

// A fog pass over the corner quad: `fogged` is the fogged length along the view ray, `thinning`
// the height factor (1 for none), both of `dist`, the distance to the point, and `thin`.
std::string FogPass(const std::string& fogged, const std::string& thinning) {
    return OverlayPass(
        "mediump vec2 uv; highp vec3 ray;",
        std::string(kQuadInputs) +
            "uniform highp mat4 _FrustumCornersWS;\n"
            "void main() {\n"
            "    highp vec4 row = vec4(equal(vec4(_glesVertex.z), vec4(0.0, 1.0, 2.0, 3.0)));\n"
            "    ray = (row * _FrustumCornersWS).xyz;\n"
            "    gl_Position = glstate_matrix_mvp * vec4(_glesVertex.xy, 0.0, 1.0); uv = _glesMultiTexCoord0.xy;\n"
            "}",
        std::string("uniform sampler2D _MainTex;\n") + kLinearDepth +
            "uniform highp vec4 _CameraWS; uniform highp vec4 _StartDistance; uniform highp vec4 _Height;\n"
            "uniform highp float _GlobalDensity; uniform lowp vec4 _FogColor;\n"
            "void main() {\n"
            "    highp vec3 toPoint = ray * linearDepth(uv);\n"
            "    highp float dist = length(toPoint);\n"
            "    highp float thin = exp(-max(_CameraWS.y + toPoint.y - _Height.x, 0.0) * _Height.y);\n"
            "    lowp float amount = 1.0 - exp(-_GlobalDensity * (" + fogged + ") * (" + thinning + "));\n"
            "    lowp vec4 c = texture2D(_MainTex, uv);\n"
            "    gl_FragColor = vec4(mix(c.rgb, _FogColor.rgb, amount), c.a);\n"
            "}");
}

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

std::string EdgeSmoothDefaultShaderText() {
    using namespace ORVEX_FILE_ID;
    return EdgeSmoothShader("Default", {EdgeSmoothPass("0.1", "8.0", "1.0", kLuma)});
}

std::string EdgeSmoothAnisoShaderText() {
    using namespace ORVEX_FILE_ID;
    return EdgeSmoothShader("Aniso", {EdgeSmoothPass("0.05", "8.0", "1.5", kLuma)});
}

std::string EdgeSmoothSecondShaderText() {
    using namespace ORVEX_FILE_ID;
    return EdgeSmoothShader("Second", {EdgeSmoothPass("0.1", "4.0", "0.75", "max(max(s.r, s.g), s.b)")});
}

std::string EdgeSmoothTunedShaderText() {
    using namespace ORVEX_FILE_ID;
    return EdgeSmoothShader("Tuned",
                            {EdgeSmoothPass("_EdgeThreshold", "_EdgeSharpness", "1.0", kLuma),
                             EdgeSmoothPass("_EdgeThreshold", "_EdgeSharpness", "2.0", kLuma)},
                            "    _EdgeThreshold (\"Threshold\", Float) = 0.2\n    _EdgeSharpness (\"Sharpness\", Float) = 18\n");
}

std::string EdgeSmoothDirectShaderText() {
    using namespace ORVEX_FILE_ID;
    return EdgeSmoothShader("Direct", {EdgeSmoothPass("0.0", "1000.0", "1.0", kLuma)});
}

std::string EdgeSmoothTwoPassShaderText() {
    using namespace ORVEX_FILE_ID;
    return EdgeSmoothShader("Two Pass", {ImagePass("", std::string("lowp vec4 s = texture2D(_MainTex, uv);\ngl_FragColor = vec4(s.rgb, ") +
                                                           kLuma + ");"),
                                         EdgeSmoothPass("0.1", "8.0", "1.0", "s.a"), EdgeSmoothPass("0.1", "8.0", "2.0", "s.a")});
}

std::string BloomGhostShaderText() {
    using namespace ORVEX_FILE_ID;
    return ImageShader("SecondaryGame/Bloom Ghosts",
                       "    _GhostColorA (\"Ghost A\", Color) = (1, 1, 1, 1)\n    _GhostColorB (\"Ghost B\", Color) = (1, 1, 1, 1)\n"
                       "    _GhostColorC (\"Ghost C\", Color) = (1, 1, 1, 1)\n    _GhostColorD (\"Ghost D\", Color) = (1, 1, 1, 1)\n",
                       {ImagePass("uniform lowp vec4 _GhostColorA; uniform lowp vec4 _GhostColorB; uniform lowp vec4 _GhostColorC;"
                                  " uniform lowp vec4 _GhostColorD;",
                                  "mediump vec2 centred = uv - 0.5;\n"
                                  "gl_FragColor = texture2D(_MainTex, 0.5 - centred * 0.5) * _GhostColorA + texture2D(_MainTex, 0.5 - centred) * _GhostColorB"
                                  " + texture2D(_MainTex, 0.5 - centred * 1.6) * _GhostColorC + texture2D(_MainTex, 0.5 + centred * 0.65) * _GhostColorD;",
                                  " Blend One One")});
}

std::string BloomVignetteShaderText() {
    using namespace ORVEX_FILE_ID;
    return ImageShader("SecondaryGame/Bloom Vignette", "    _VignetteAmount (\"Amount\", Float) = 1\n",
                       {ImagePass("uniform mediump float _VignetteAmount;",
                                  "mediump vec2 d = (uv - 0.5) * 2.0;\n"
                                  "gl_FragColor = texture2D(_MainTex, uv) * (1.0 - _VignetteAmount * clamp(dot(d, d) * 0.5, 0.0, 1.0));")});
}

std::string BloomAddShaderText() {
    using namespace ORVEX_FILE_ID;
    return ImageShader("SecondaryGame/Bloom Add", "    _Intensity (\"Intensity\", Float) = 1\n",
                       {ImagePass("uniform mediump float _Intensity;", "gl_FragColor = texture2D(_MainTex, uv) * _Intensity;", " Blend One One")});
}

std::string BloomCompositeShaderText() {
    using namespace ORVEX_FILE_ID;
    const char* const uniforms = "uniform sampler2D _ColorBuffer; uniform mediump float _Intensity; uniform mediump vec4 _MainTex_TexelSize;";
    const char* const bloom = "lowp vec4 c = texture2D(_ColorBuffer, uv); lowp vec4 b = texture2D(_MainTex, uv) * _Intensity;\n";
    return ImageShader(
        "SecondaryGame/Bloom Composite", "    _ColorBuffer (\"Image\", 2D) = \"black\" {}\n    _Intensity (\"Intensity\", Float) = 1\n",
        {ImagePass(uniforms, std::string(bloom) + "gl_FragColor = c + b;"),
         ImagePass(uniforms, std::string(bloom) + "gl_FragColor = vec4(1.0) - (vec4(1.0) - c) * (vec4(1.0) - clamp(b, 0.0, 1.0));"),
         ImagePass(uniforms, "mediump vec2 t = _MainTex_TexelSize.xy;\n"
                             "gl_FragColor = (texture2D(_MainTex, uv + t) + texture2D(_MainTex, uv - t) + texture2D(_MainTex, uv + vec2(t.x, -t.y))"
                             " + texture2D(_MainTex, uv + vec2(-t.x, t.y))) * 0.25;")});
}

std::string BloomStretchShaderText() {
    using namespace ORVEX_FILE_ID;
    const char* const uniforms =
        "uniform mediump vec4 _Offsets; uniform highp vec4 _Threshold; uniform lowp vec4 _TintColor; uniform mediump float _StretchWidth;";
    return ImageShader(
        "SecondaryGame/Bloom Stretch",
        "    _Offsets (\"Offsets\", Vector) = (0, 0, 0, 0)\n    _Threshold (\"Threshold\", Vector) = (0.3, 1.43, 0, 0)\n"
        "    _TintColor (\"Tint\", Color) = (1, 1, 1, 1)\n    _StretchWidth (\"Width\", Float) = 3.5\n",
        {ImagePass(uniforms, "gl_FragColor = texture2D(_MainTex, uv);"),
         ImagePass(uniforms, "mediump vec2 step = _Offsets.xy * _StretchWidth / 3.0; lowp vec4 sum = texture2D(_MainTex, uv);\n"
                             "for (int i = 1; i <= 3; ++i) sum += texture2D(_MainTex, uv + step * float(i)) + texture2D(_MainTex, uv - step * float(i));\n"
                             "gl_FragColor = sum / 7.0;"),
         // A threshold of 1 sends an infinite scale: nothing passes it.
         ImagePass(uniforms, "gl_FragColor = max(texture2D(_MainTex, uv) - vec4(_Threshold.x), vec4(0.0)) * min(_Threshold.y, 1.0e4);"),
         ImagePass(uniforms, "gl_FragColor = texture2D(_MainTex, uv) * _TintColor;")});
}

std::string BloomBrightPassShaderText() {
    using namespace ORVEX_FILE_ID;
    return ImageShader("SecondaryGame/Bloom Bright Pass",
                       "    _Threshold (\"Threshold\", Vector) = (0.5, 2, 0, 0)\n    _BrightBoost (\"Boost\", Float) = 0.5\n",
                       {ImagePass("uniform highp vec4 _Threshold; uniform mediump float _BrightBoost;",
                                  "gl_FragColor = max(texture2D(_MainTex, uv) - vec4(_Threshold.x), vec4(0.0)) * min(_Threshold.y, 1.0e4)"
                                  " * (1.0 + _BrightBoost);")});
}

std::string CurveColorShaderText() {
    using namespace ORVEX_FILE_ID;
    return ImageShader("SecondaryGame/Curve Color", "    _RgbTex (\"Curves\", 2D) = \"grey\" {}\n",
                       {ImagePass(std::string("uniform sampler2D _RgbTex;\n") + kCurveLookup,
                                  "lowp vec4 c = texture2D(_MainTex, uv);\ngl_FragColor = vec4(curves(_RgbTex, c.rgb), c.a);")});
}

std::string CurveColorDepthShaderText() {
    using namespace ORVEX_FILE_ID;
    return ImageShader("SecondaryGame/Curve Color Depth",
                       "    _RgbTex (\"Curves\", 2D) = \"grey\" {}\n    _ZCurve (\"Depth Curve\", 2D) = \"black\" {}\n"
                       "    _RgbDepthTex (\"Far Curves\", 2D) = \"grey\" {}\n",
                       {ImagePass(std::string("uniform sampler2D _RgbTex; uniform sampler2D _ZCurve; uniform sampler2D _RgbDepthTex;\n") +
                                      kCurveLookup + kLinearDepth,
                                  "lowp vec4 c = texture2D(_MainTex, uv);\n"
                                  "lowp float far = texture2D(_ZCurve, vec2((clamp(linearDepth(uv), 0.0, 1.0) * 255.0 + 0.5) / 256.0, 0.5)).r;\n"
                                  "gl_FragColor = vec4(mix(curves(_RgbTex, c.rgb), curves(_RgbDepthTex, c.rgb), far), c.a);")});
}

std::string CurveSelectiveShaderText() {
    using namespace ORVEX_FILE_ID;
    return ImageShader("SecondaryGame/Curve Color Selective",
                       "    _SelectFromColor (\"From\", Color) = (1, 1, 1, 1)\n    _SelectToColor (\"To\", Color) = (1, 1, 1, 1)\n",
                       {ImagePass("uniform lowp vec4 _SelectFromColor; uniform lowp vec4 _SelectToColor;",
                                  "lowp vec4 c = texture2D(_MainTex, uv);\n"
                                  "lowp float near = 1.0 - smoothstep(0.0, 0.25, distance(c.rgb, _SelectFromColor.rgb));\n"
                                  "gl_FragColor = vec4(mix(c.rgb, _SelectToColor.rgb, near), c.a);")});
}

std::string HeightFogShaderText() {
    using namespace ORVEX_FILE_ID;
    const char* const fromStart = "clamp(dist - 1.0 / _StartDistance.x, 0.0, max(_StartDistance.y, 0.0))";
    return ImageShader("SecondaryGame/Height Fog",
                       "    _FogColor (\"Fog Colour\", Color) = (0.5, 0.5, 0.5, 1)\n    _GlobalDensity (\"Density\", Float) = 0.01\n",
                       {FogPass(fromStart, "thin"), FogPass(fromStart, "1.0"), FogPass("dist", "thin")});
}

std::vector<Shader*> MakeSecondaryEffectShaders(BuildObjects& objects) {
    using namespace ORVEX_FILE_ID;
    std::vector<Shader*> shaders;
    for (const std::string& text : {FlashGlowShaderText(), TiledGrainShaderText(), SimpleBlurShaderText(), BlurCompositeShaderText(),
                                    SunShaftsShaderText(), ShaftClearShaderText(), ScreenDistortionShaderText(),
                                    QuarterPrepassShaderText(), DepthNormalsEdgeShaderText(),
                                    EdgeSmoothDefaultShaderText(), EdgeSmoothAnisoShaderText(), EdgeSmoothSecondShaderText(),
                                    EdgeSmoothTunedShaderText(), EdgeSmoothDirectShaderText(), EdgeSmoothTwoPassShaderText(),
                                    BloomGhostShaderText(), BloomVignetteShaderText(), BloomAddShaderText(), BloomCompositeShaderText(),
                                    BloomStretchShaderText(), BloomBrightPassShaderText(),
                                    CurveColorShaderText(), CurveColorDepthShaderText(), CurveSelectiveShaderText(),
                                    HeightFogShaderText()}) {
        Shader* shader = MakeEffectShader(objects, text);
        if (shader == nullptr) return {};
        shaders.push_back(shader);
    }
    return shaders;
}
