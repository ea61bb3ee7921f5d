/*
 * Assembles the source text of four shaders from string pieces and puts each text into a shader
 * object. The shared pieces declare the vertex inputs and compute the normal, view direction and
 * sunlight; each shader adds its own varyings, vertex code and fragment code through
 * BuiltinPassPrograms. One of two wrappers, opaque or transparent, then supplies the properties
 * and render states. The pieces rely on one another's variable names inside plain strings, so the
 * C++ compiler does not notice a renamed or missing one. Sunlight, rim and glow are computed per
 * vertex and interpolated, so their smoothness depends on how finely the mesh is divided.
 */
#include "Tools/DataBuilder/BattleShaders.h"

#include <string>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Shaders/BuiltinShaderTexts.h"
#include "Runtime/Shaders/Shader.h"
#include "Tools/DataBuilder/BuildObjects.h"

namespace { namespace ORVEX_FILE_ID {

// These declarations must come before kNormalAndView in a vertex program, since that piece reads
// the position, normal, matrices and camera declared here.
const char* const kMeshInputs =
    "attribute vec4 _glesVertex; attribute vec3 _glesNormal; attribute vec4 _glesMultiTexCoord0;\n"
    "uniform mat4 glstate_matrix_mvp; uniform mat4 _Object2World; uniform vec4 _WorldSpaceCameraPos;\n";

// The world normal `n` and the direction `v` to the camera.
const char* const kNormalAndView =
    "gl_Position = glstate_matrix_mvp * _glesVertex;\n"
    "vec3 p = (_Object2World * _glesVertex).xyz; vec3 n = normalize((_Object2World * vec4(_glesNormal, 0.0)).xyz);\n"
    "vec3 v = normalize(_WorldSpaceCameraPos.xyz - p);\n";

// The main directional light and the ambient colour, as the scene's other lit objects get them.
const char* const kSunlight =
    "uniform vec4 _WorldSpaceLightPos0; uniform vec4 _LightColor0; uniform vec4 glstate_lightmodel_ambient;\n";
// An expression without a semicolon, usable only after kSunlight is declared and where `n` is in
// scope. It is a bare sum, so scaling it needs brackets around it. The max stops surfaces turned
// from the light from going below their ambient part; a normal 60 degrees off the light gets half
// the light's colour plus twice the ambient.
const char* const kSunlightTerm = "glstate_lightmodel_ambient.rgb * 2.0 + _LightColor0.rgb * max(0.0, dot(n, _WorldSpaceLightPos0.xyz))";

// Sets no cull, depth or blend state, so the pass keeps the ShaderLab defaults: back faces culled,
// depth written, no blending. The FORWARDBASE tag is what gets the pass the main directional light
// and the ambient colour.
std::string LitShader(const std::string& name, const std::string& properties, const std::string& programs) {
    return "Shader \"" + name + "\" {\nProperties {\n" + properties + "}\nSubShader {\n    Tags { \"RenderType\" = \"Opaque\" }\n"
           "    Pass {\n        Tags { \"LIGHTMODE\" = \"FORWARDBASE\" }\n" + programs + "\n    }\n}\nFallback Off\n}\n";
}

// `cull` is only the mode's name, while `blend` is a whole statement with its keyword. Depth is
// not written, so overlapping glows do not cut each other out, but the default depth test still
// lets opaque objects hide them.
std::string AdditiveShader(const std::string& name, const std::string& properties, const char* cull, const char* blend,
                           const std::string& programs) {
    return "Shader \"" + name + "\" {\nProperties {\n" + properties + "}\nSubShader {\n"
           "    Tags { \"Queue\" = \"Transparent\" \"IgnoreProjector\" = \"True\" \"RenderType\" = \"Transparent\" }\n"
           "    Pass {\n        Cull " + cull + " Lighting Off ZWrite Off Fog { Mode Off }\n        " + blend + "\n" + programs +
           "\n    }\n}\nFallback Off\n}\n";
}

// The ground texture twice, at its tiling and at a quarter of it, averaged, so that the repeat
// does not show across the planet.
std::string GroundShader() {
    // The wide coordinates come from the finished ones, so the material's offset is quartered too.
    // With a tiling of 8, one sample repeats 8 times and the other twice, and the blend repeats
    // only every four tiles.
    return LitShader("Battle/Planet Ground",
                     "    _Color (\"Main Color\", Color) = (1, 1, 1, 1)\n    _MainTex (\"Ground (RGB)\", 2D) = \"white\" {}\n",
                     BuiltinPassPrograms("mediump vec2 uv; mediump vec2 wideUv; lowp vec3 light;",
                                         std::string(kMeshInputs) + kSunlight + "uniform vec4 _MainTex_ST;\nvoid main() {\n" + kNormalAndView +
                                             "uv = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw; wideUv = uv * 0.25;\n"
                                             "light = " + kSunlightTerm + "; }",
                                         "uniform sampler2D _MainTex; uniform lowp vec4 _Color;\n"
                                         "void main() { lowp vec3 ground = mix(texture2D(_MainTex, uv).rgb, texture2D(_MainTex, wideUv).rgb, 0.5);\n"
                                         "gl_FragColor = vec4(ground * _Color.rgb * light, 1.0); }"));
}

// Lit like the rest, plus light where the surface turns away from the camera.
std::string RimLitShader() {
    // With the default power of 2, a normal 60 degrees from the view gives (1 - 0.5)^2 = 0.25 of
    // the rim colour; a higher power narrows the rim. The clamp keeps the base of pow from going
    // negative, where GLSL leaves the result undefined. The rim is not scaled by the sunlight, so
    // it also shows on the dark side.
    return LitShader("Battle/Rim Lit",
                     "    _Color (\"Main Color\", Color) = (1, 1, 1, 1)\n    _RimColor (\"Rim Color\", Color) = (1, 1, 1, 1)\n"
                     "    _RimPower (\"Rim Power\", Range(0.5, 8)) = 2\n",
                     BuiltinPassPrograms("lowp vec3 light; lowp float rim;",
                                         std::string(kMeshInputs) + kSunlight + "uniform float _RimPower;\nvoid main() {\n" + kNormalAndView +
                                             "light = " + kSunlightTerm + ";\n"
                                             "rim = pow(1.0 - clamp(dot(n, v), 0.0, 1.0), _RimPower); }",
                                         "uniform lowp vec4 _Color; uniform lowp vec4 _RimColor;\n"
                                         "void main() { gl_FragColor = vec4(_Color.rgb * light + _RimColor.rgb * rim, 1.0); }"));
}

// Brightest where the mesh faces the camera and fading to nothing at its outline; premultiplied,
// so that its light is added at the outline and hides what is behind its core (a hit's flash reads
// in the shot's colour in front of the enemy).
std::string GlowShader() {
    // The colour is already multiplied by the glow, hence the source factor One. At the default
    // falloff, a facing of 0.25 gives a glow of 0.125: an eighth of the tint over 0.875 of the
    // background.
    return AdditiveShader("Battle/Additive Glow",
                          "    _TintColor (\"Tint Color\", Color) = (1, 1, 1, 1)\n    _Falloff (\"Falloff\", Range(0.5, 8)) = 1.5\n", "Back",
                          "Blend One OneMinusSrcAlpha",
                          BuiltinPassPrograms("lowp float glow;",
                                              std::string(kMeshInputs) + "uniform float _Falloff;\nvoid main() {\n" + kNormalAndView +
                                                  "glow = pow(clamp(dot(n, v), 0.0, 1.0), _Falloff); }",
                                              "uniform lowp vec4 _TintColor;\nvoid main() { gl_FragColor = vec4(_TintColor.rgb * glow, glow); }"));
}

// The particle's colour and the glow texture's alpha weigh the tint.
std::string ParticleGlowShader() {
    // Declares its own inputs because it needs a vertex colour and no normal. Blend One One
    // ignores the output alpha, so the weight has to be multiplied into the colour for a particle
    // to fade out.
    return AdditiveShader("Battle/Additive Particle",
                          "    _TintColor (\"Tint Color\", Color) = (1, 1, 1, 1)\n    _MainTex (\"Glow (A)\", 2D) = \"white\" {}\n", "Off", "Blend One One",
                          BuiltinPassPrograms("lowp vec4 color; mediump vec2 uv;",
                                              "attribute vec4 _glesVertex; attribute vec4 _glesColor; attribute vec4 _glesMultiTexCoord0;\n"
                                              "uniform mat4 glstate_matrix_mvp;\nvoid main() { gl_Position = glstate_matrix_mvp * _glesVertex;\n"
                                              "color = _glesColor; uv = _glesMultiTexCoord0.xy; }",
                                              "uniform sampler2D _MainTex; uniform lowp vec4 _TintColor;\n"
                                              "void main() { lowp float weight = texture2D(_MainTex, uv).a * color.a;\n"
                                              "gl_FragColor = vec4(_TintColor.rgb * color.rgb * weight, 1.0); }"));
}

// `name` serves only the log message; the shader's own name is the one inside `text`.
Shader* MakeShader(BuildObjects& objects, const char* name, const std::string& text) {
    Shader* shader = objects.Make<Shader>(kClassShader);
    if (shader == nullptr) {
        ErrorString(FormatString("Could not make the shader '%s'", name));
        return nullptr;
    }
    shader->SetScript(text);
    return shader;
}

}}  // namespace ::ORVEX_FILE_ID

BattleShaders MakeBattleShaders(BuildObjects& objects) {
    using namespace ORVEX_FILE_ID;
    // The order must match the fields of BattleShaders: all four are the same pointer type, so a
    // swap would still compile. One failure leaves its own field null and the rest are still made.
    return {MakeShader(objects, "ground", GroundShader()), MakeShader(objects, "rim lit", RimLitShader()),
            MakeShader(objects, "glow", GlowShader()), MakeParticleGlowShader(objects)};
}

// Nothing is cached, so each call makes another object, apart from the one in the battle's set.
Shader* MakeParticleGlowShader(BuildObjects& objects) {
    return ORVEX_FILE_ID::MakeShader(objects, "particle glow", ORVEX_FILE_ID::ParticleGlowShader());
}
