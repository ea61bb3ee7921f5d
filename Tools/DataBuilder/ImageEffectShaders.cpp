#include "Tools/DataBuilder/ImageEffectShaders.h"

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Shaders/BuiltinShaderTexts.h"
#include "Runtime/Shaders/Shader.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kBlitVertex =
    "attribute vec4 _glesVertex; attribute vec4 _glesMultiTexCoord0; uniform mat4 glstate_matrix_mvp;\n"
    "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; uv = _glesMultiTexCoord0.xy; }";

// One full-screen pass over the source image `_MainTex`, with a render state and a fragment body.
std::string Pass(const std::string& state, const std::string& fragment) {
    return "    Pass {\n        ZTest Always Cull Off ZWrite Off Fog { Mode Off } " + state + "\n" +
           BuiltinPassPrograms("mediump vec2 uv;", kBlitVertex, "uniform sampler2D _MainTex;\n" + fragment) + "\n    }\n";
}

std::string EffectShader(const std::string& name, const std::string& properties, const std::string& passes) {
    return "Shader \"" + name + "\" {\nProperties {\n    _MainTex (\"Base (RGB)\", RECT) = \"white\" {}\n" + properties +
           "}\nSubShader {\n" + passes + "}\nFallback Off\n}\n";
}

const char* const kLuminance = "dot(c.rgb, vec3(0.299, 0.587, 0.114))";

// The source's brightness picks a colour of the lookup strip, shifted by an offset.
std::string LookupShader(const std::string& name, bool offset) {
    const std::string shift = offset ? " + _LookupOffset" : "";
    return EffectShader(name,
                        "    _LookupTex (\"Lookup (RGB)\", 2D) = \"\" {}\n" +
                            std::string(offset ? "    _LookupOffset (\"Lookup Offset\", Float) = 0\n" : ""),
                        Pass("", std::string("uniform sampler2D _LookupTex;") + (offset ? " uniform mediump float _LookupOffset;" : "") +
                                     "\nvoid main() { lowp vec4 c = texture2D(_MainTex, uv);\n"
                                     "gl_FragColor = vec4(texture2D(_LookupTex, vec2(" + kLuminance + shift + ", 0.5)).rgb, c.a); }"));
}

// Towards grey by the strength.
std::string DesaturateShader() {
    return EffectShader("Hidden/Desaturate Effect", "    _Strength (\"Strength\", Float) = 0.04\n",
                        Pass("", std::string("uniform mediump float _Strength;\n"
                                             "void main() { lowp vec4 c = texture2D(_MainTex, uv);\n"
                                             "gl_FragColor = vec4(mix(c.rgb, vec3(") + kLuminance + "), clamp(_Strength, 0.0, 1.0)), c.a); }"));
}

std::string InvertShader() {
    return EffectShader("Hidden/Invert Effect", "",
                        Pass("", "void main() { lowp vec4 c = texture2D(_MainTex, uv); gl_FragColor = vec4(1.0 - c.rgb, c.a); }"));
}

// Inside the ellipse of the radius around the centre the image turns: by the full angle at the
// centre, fading to none at the edge (`wide`: fading with the distance, not its square).
std::string SwirlShader(const std::string& name, bool wide) {
    return EffectShader(name, "",
                        Pass("", std::string("uniform mediump mat4 _RotationMatrix; uniform mediump vec4 _CenterRadius; uniform mediump float _Angle;\n"
                                             "void main() { mediump vec2 offset = uv - _CenterRadius.xy;\n"
                                             "mediump vec2 unit = offset / _CenterRadius.zw; mediump float d = length(unit);\n"
                                             "mediump float fade = max(0.0, 1.0 - d);\n") +
                                 (wide ? "mediump float turn = _Angle * fade;\n" : "mediump float turn = _Angle * fade * fade;\n") +
                                 "mediump vec2 turned = vec2(cos(turn) * offset.x - sin(turn) * offset.y, sin(turn) * offset.x + cos(turn) * offset.y);\n"
                                 "gl_FragColor = texture2D(_MainTex, _CenterRadius.xy + (d < 1.0 ? turned : offset)); }"));
}

// The new frame over the accumulated one by the weight.
std::string AccumulationShader() {
    return EffectShader("Hidden/Accumulation Blur", "    _AccumOrig (\"Accumulation Weight\", Float) = 0.65\n",
                        Pass("Blend SrcAlpha OneMinusSrcAlpha ColorMask RGB",
                             "uniform lowp float _AccumOrig;\n"
                             "void main() { gl_FragColor = vec4(texture2D(_MainTex, uv).rgb, _AccumOrig); }"));
}

// The four taps of a multi-tap blit, averaged and scaled by the main colour.
std::string FourTapProgram(const std::string& result) {
    return BuiltinPassPrograms("mediump vec2 uv0; mediump vec2 uv1; mediump vec2 uv2; mediump vec2 uv3;",
                               "attribute vec4 _glesVertex; attribute vec4 _glesMultiTexCoord0; attribute vec4 _glesMultiTexCoord1;\n"
                               "attribute vec4 _glesMultiTexCoord2; attribute vec4 _glesMultiTexCoord3; uniform mat4 glstate_matrix_mvp;\n"
                               "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; uv0 = _glesMultiTexCoord0.xy;\n"
                               "uv1 = _glesMultiTexCoord1.xy; uv2 = _glesMultiTexCoord2.xy; uv3 = _glesMultiTexCoord3.xy; }",
                               "uniform sampler2D _MainTex; uniform lowp vec4 _Color;\n"
                               "void main() { mediump vec4 c = texture2D(_MainTex, uv0) + texture2D(_MainTex, uv1) + texture2D(_MainTex, uv2)\n"
                               "    + texture2D(_MainTex, uv3);\n" + result + " }");
}

std::string GlowBlurShader() {
    return "Shader \"Hidden/Glow Blur\" {\nProperties {\n    _Color (\"Blur Boost\", Color) = (0, 0, 0, 0.25)\n"
           "    _MainTex (\"\", RECT) = \"white\" {}\n}\nSubShader {\n    Pass {\n        ZTest Always Cull Off ZWrite Off Fog { Mode Off }\n" +
           FourTapProgram("gl_FragColor = c * _Color.a;") + "\n    }\n}\nFallback Off\n}\n";
}

// The tinted brightness of a 4x4 block: the mean of sixteen texels (four bilinear taps each side).
std::string GlowDownsampleShader() {
    return EffectShader("Hidden/Glow Downsample", "    _Color (\"Color\", Color) = (1, 1, 1, 1)\n",
                        Pass("", "uniform lowp vec4 _Color;\n"
                                 "void main() { lowp vec4 c = texture2D(_MainTex, uv);\n"
                                 "gl_FragColor = vec4(c.rgb * _Color.rgb, c.a * _Color.a * 4.0); }"));
}

// The glow added onto what the destination holds, scaled by the strength.
std::string GlowCompositeShader() {
    return EffectShader("Hidden/Glow Compose", "    _Color (\"Glow Amount\", Color) = (1, 1, 1, 1)\n",
                        Pass("Blend One One", "uniform lowp vec4 _Color;\n"
                                              "void main() { gl_FragColor = texture2D(_MainTex, uv) * _Color.a; }"));
}

// Grain (grey, or per channel) added around mid-grey and scratches darkening, each tiled over
// the screen at its offset and scale and weighted by its strength.
std::string FilmGrainShader(const std::string& name, const std::string& grain) {
    return EffectShader(name,
                        "    _GrainTex (\"Grain\", 2D) = \"grey\" {}\n    _ScratchTex (\"Scratch\", 2D) = \"white\" {}\n",
                        Pass("", "uniform sampler2D _GrainTex; uniform sampler2D _ScratchTex;\n"
                                 "uniform mediump vec4 _GrainOffsetScale; uniform mediump vec4 _ScratchOffsetScale; uniform mediump vec4 _Intensity;\n"
                                 "void main() { lowp vec4 c = texture2D(_MainTex, uv);\n"
                                 "mediump vec4 g = texture2D(_GrainTex, uv * _GrainOffsetScale.zw + _GrainOffsetScale.xy);\n"
                                 "mediump vec3 grain = " + grain + " * 2.0 - 1.0;\n"
                                 "mediump vec3 scratch = texture2D(_ScratchTex, uv * _ScratchOffsetScale.zw + _ScratchOffsetScale.xy).rgb;\n"
                                 "mediump vec3 rgb = c.rgb + grain * _Intensity.x;\n"
                                 "rgb *= mix(vec3(1.0), scratch, _Intensity.y);\n"
                                 "gl_FragColor = vec4(rgb, c.a); }"));
}

// The adaptive contrast's four passes: brightness in every channel; a halving that averages
// the 2 x 2 texels under each new one; the remembered brightness moved toward the measured one
// (held within the limits) by the blend factor; and the image scaled so that the remembered
// brightness lands on mid-grey. The remembered value keeps a second byte of precision in green,
// so that the small steps of a slow adaptation are not lost to the eight bits of one channel.
const char* const kRemembered =
    "highp float Remembered(sampler2D t) { highp vec4 c = texture2D(t, vec2(0.5)); return c.r + c.g / 255.0; }\n";

std::string ContrastLuminanceShader() {
    return EffectShader("Hidden/Contrast Luminance", "",
                        Pass("", std::string("void main() { lowp vec4 c = texture2D(_MainTex, uv); gl_FragColor = vec4(vec3(") +
                                     kLuminance + "), 1.0); }"));
}

std::string ContrastReduceShader() {
    return EffectShader("Hidden/Contrast Reduce", "",
                        Pass("", "uniform mediump vec4 _MainTex_TexelSize;\n"
                                 "void main() { mediump vec2 h = 0.5 * _MainTex_TexelSize.xy;\n"
                                 "gl_FragColor = 0.25 * (texture2D(_MainTex, uv - h) + texture2D(_MainTex, uv + h)\n"
                                 "    + texture2D(_MainTex, uv + vec2(h.x, -h.y)) + texture2D(_MainTex, uv + vec2(-h.x, h.y))); }"));
}

std::string ContrastAdaptShader() {
    return EffectShader("Hidden/Contrast Adapt", "    _CurTex (\"Measured\", 2D) = \"white\" {}\n",
                        Pass("", std::string("uniform sampler2D _CurTex; uniform highp vec4 _AdaptParams;\n").append(kRemembered) +
                                     "void main() { highp float measured = clamp(texture2D(_CurTex, vec2(0.5)).r, _AdaptParams.y, _AdaptParams.z);\n"
                                     "highp float scaled = mix(Remembered(_MainTex), measured, _AdaptParams.x) * 255.0;\n"
                                     "gl_FragColor = vec4(floor(scaled) / 255.0, fract(scaled), 0.0, 1.0); }"));
}

std::string ContrastApplyShader() {
    return EffectShader("Hidden/Contrast Apply", "    _AdaptTex (\"Remembered\", 2D) = \"grey\" {}\n",
                        Pass("", std::string("uniform sampler2D _AdaptTex;\n").append(kRemembered) +
                                     "void main() { lowp vec4 c = texture2D(_MainTex, uv);\n"
                                     "gl_FragColor = vec4(c.rgb * (0.5 / max(Remembered(_AdaptTex), 0.01)), c.a); }"));
}

// Depth in [0, 1] of the camera's depth-and-normals texture at a point.
const char* const kDecodeDepth =
    "uniform sampler2D _CameraDepthNormalsTexture;\n"
    "mediump float DepthAt(mediump vec2 p) { return dot(texture2D(_CameraDepthNormalsTexture, p).zw, vec2(1.0, 1.0 / 255.0)); }\n";

// Occlusion from the share of `taps` points around each pixel, in opposite pairs turned by the
// tiled noise, that lie nearer the camera than the pixel by more than the minimum depth, fading
// with the distance. On a flat wall at most one point of a pair is nearer; in a crease both are.
std::string OcclusionPass(int taps) {
    const std::string pairs = std::to_string(taps / 2);
    return Pass("", std::string(kDecodeDepth) +
                        "uniform sampler2D _RandomTexture; uniform mediump vec4 _NoiseScale; uniform mediump vec4 _Params;\n"
                        "mediump float Occludes(mediump float d, mediump vec2 p) { mediump float step = d - DepthAt(p);\n"
                        "    return step > _Params.y ? clamp(1.0 - step * _Params.z * 10.0, 0.0, 1.0) : 0.0; }\n"
                        "uniform mediump vec4 _CameraDepthNormalsTexture_TexelSize;\n"
                        "void main() { mediump vec2 q = 0.25 * _CameraDepthNormalsTexture_TexelSize.xy;\n"
                        // Four taps a quarter texel apart: where the occlusion's pixel centre falls
                        // between texels of the point-sampled depth, no neighbour is favoured.
                        "mediump float d = 0.25 * (DepthAt(uv - q) + DepthAt(uv + q) + DepthAt(uv + vec2(q.x, -q.y)) + DepthAt(uv + vec2(-q.x, q.y)));\n"
                        "mediump vec2 turn = texture2D(_RandomTexture, uv * _NoiseScale.xy).xy * 2.0 - 1.0;\n"
                        "mediump float occluded = 0.0;\n"
                        "for (int i = 0; i < " + pairs + "; ++i) {\n"
                        "    mediump float a = (float(i) + turn.x) * 3.1415927 / " + pairs + ".0;\n"
                        "    mediump vec2 o = vec2(cos(a), sin(a)) * _Params.x * 0.1 * (0.5 + 0.5 * fract(float(i) * 0.618 + turn.y));\n"
                        "    occluded += Occludes(d, uv + o) + Occludes(d, uv - o); }\n"
                        "gl_FragColor = vec4(1.0 - clamp(occluded / " + std::to_string(taps) + ".0 * _Params.w, 0.0, 1.0)); }");
}

// Five passes: occlusion at three qualities, one separable blur step, and the combination.
std::string DepthOcclusionShader() {
    return EffectShader("Hidden/Depth Occlusion",
                        "    _RandomTexture (\"\", 2D) = \"grey\" {}\n    _SSAO (\"\", 2D) = \"white\" {}\n",
                        OcclusionPass(4) + OcclusionPass(8) + OcclusionPass(12) +
                            Pass("", "uniform sampler2D _SSAO; uniform mediump vec4 _TexelOffsetScale;\n"
                                     "void main() { mediump vec2 o = _TexelOffsetScale.xy;\n"
                                     "gl_FragColor = (texture2D(_SSAO, uv - 2.0 * o) + texture2D(_SSAO, uv - o) + texture2D(_SSAO, uv)\n"
                                     "    + texture2D(_SSAO, uv + o) + texture2D(_SSAO, uv + 2.0 * o)) * 0.2; }") +
                            Pass("", "uniform sampler2D _SSAO;\n"
                                     "void main() { lowp vec4 c = texture2D(_MainTex, uv); gl_FragColor = vec4(c.rgb * texture2D(_SSAO, uv).r, c.a); }"));
}

std::vector<ImageEffectShaderText> BuildTexts() {
    return {{"Hidden/Lookup Effect", LookupShader("Hidden/Lookup Effect", false)},
            {"Hidden/Offset Lookup Effect", LookupShader("Hidden/Offset Lookup Effect", true)},
            {"Hidden/Desaturate Effect", DesaturateShader()},
            {"Hidden/Invert Effect", InvertShader()},
            {"Hidden/Swirl Effect", SwirlShader("Hidden/Swirl Effect", false)},
            {"Hidden/Wide Swirl Effect", SwirlShader("Hidden/Wide Swirl Effect", true)},
            {"Hidden/Accumulation Blur", AccumulationShader()},
            {"Hidden/Glow Downsample", GlowDownsampleShader()},
            {"Hidden/Glow Blur", GlowBlurShader()},
            {"Hidden/Glow Compose", GlowCompositeShader()},
            {"Hidden/Film Grain", FilmGrainShader("Hidden/Film Grain", "vec3(g.r)")},
            {"Hidden/Film Grain Color", FilmGrainShader("Hidden/Film Grain Color", "g.rgb")},
            {"Hidden/Depth Occlusion", DepthOcclusionShader()},
            {"Hidden/Contrast Luminance", ContrastLuminanceShader()},
            {"Hidden/Contrast Reduce", ContrastReduceShader()},
            {"Hidden/Contrast Adapt", ContrastAdaptShader()},
            {"Hidden/Contrast Apply", ContrastApplyShader()}};
}

}}  // namespace ::ORVEX_FILE_ID

const std::vector<ImageEffectShaderText>& ImageEffectShaderTexts() {
    static const std::vector<ImageEffectShaderText> texts = ORVEX_FILE_ID::BuildTexts();
    return texts;
}

const std::string& FindImageEffectShaderText(const std::string& name) {
    static const std::string none;
    for (const ImageEffectShaderText& effect : ImageEffectShaderTexts())
        if (effect.name == name) return effect.text;
    return none;
}

std::vector<Shader*> MakeImageEffectShaders(BuildObjects& objects) {
    std::vector<Shader*> shaders;
    for (const ImageEffectShaderText& effect : ImageEffectShaderTexts()) {
        Shader* shader = objects.Make<Shader>(kClassShader);
        if (shader == nullptr) {
            ErrorString(FormatString("Could not make the shader '%s'", effect.name.c_str()));
            return {};
        }
        shader->SetScript(effect.text);
        shaders.push_back(shader);
    }
    return shaders;
}

Object* FindImageEffectAsset(const BuildObjectTable& table, int classID, const std::string& name) {
    for (Object* object : table.ObjectsOf(LevelSharedAssetsFileName(0)))
        if (object->GetClassID() == classID && name == object->GetName()) return object;
    ErrorString(FormatString("The build has no image effect asset '%s'", name.c_str()));
    return nullptr;
}
