#include "Runtime/Shaders/BuiltinPrePassShaderTexts.h"

#include <vector>

#include "Runtime/Shaders/BuiltinForwardShaderTexts.h"
#include "Runtime/Shaders/BuiltinShaderTexts.h"

namespace { namespace ORVEX_FILE_ID {

// One light's diffuse term at the pixel: the world-space normal the base pass stored, the position
// rebuilt from the depth texture along the camera-space ray through the pixel (a quad's corners
// carry it as their normal, a light volume's vertices are their own), the light's falloff, cookie
// and shadows. Pass 0 (low range) multiplies exp2(-light) into a buffer cleared to white, so that
// any number of lights fits in 8 bits; pass 1 (HDR) adds the light into a buffer cleared to black.
// The light colour comes doubled, as the forward passes' does not.
const char* const kLightingFragment = R"GLSL(
uniform sampler2D _CameraNormalsTexture; uniform highp sampler2D _CameraDepthTexture;
uniform highp vec4 _ZBufferParams; uniform highp vec4 _ProjectionParams; uniform highp mat4 _CameraToWorld;
uniform highp vec4 _LightDir; uniform highp vec4 _LightColor; uniform highp vec4 _LightPos;
uniform highp mat4 _LightMatrix0; uniform highp mat4 _World2Shadow;
#if defined(SPOT) || defined(DIRECTIONAL_COOKIE)
uniform sampler2D _LightTexture0;
#endif
#ifdef POINT_COOKIE
uniform samplerCube _LightTexture0;
#endif
highp vec3 LightAt(highp vec3 n, highp vec3 p) {
#if defined(DIRECTIONAL) || defined(DIRECTIONAL_COOKIE)
    highp vec3 toLight = -_LightDir.xyz;
    highp float atten = 1.0;
#ifdef DIRECTIONAL_COOKIE
    atten = texture2D(_LightTexture0, (_LightMatrix0 * vec4(p, 1.0)).xy).w;
#endif
#else
    highp vec3 toLight = _LightPos.xyz - p;
    highp float atten = clamp(1.0 - dot(toLight, toLight) * _LightPos.w, 0.0, 1.0);
    toLight = normalize(toLight);
#ifdef SPOT
    highp vec4 c = _LightMatrix0 * vec4(p, 1.0);
    highp vec2 cookie = c.xy / c.w;
    // The projection's w is the negated distance along the light: negative in front of it.
    bool inCone = c.w < 0.0 && all(greaterThanEqual(cookie, vec2(0.0))) && all(lessThanEqual(cookie, vec2(1.0)));
    atten *= inCone ? texture2D(_LightTexture0, cookie).w : 0.0;
#endif
#ifdef POINT_COOKIE
    atten *= textureCube(_LightTexture0, (_LightMatrix0 * vec4(p, 1.0)).xyz).w;
#endif
#endif
    return _LightColor.rgb * 0.5 * max(0.0, dot(n, toLight)) * atten;
}
)GLSL";

std::vector<std::vector<std::string>> LightingVariants() {
    std::vector<std::vector<std::string>> sets;
    for (const char* directional : {"DIRECTIONAL", "DIRECTIONAL_COOKIE"}) {
        sets.push_back({directional});
        sets.push_back({directional, "SHADOWS_SCREEN"});
    }
    sets.push_back({"SPOT"});
    for (const bool native : {false, true})
        for (const bool soft : {false, true}) {
            std::vector<std::string> set = {"SPOT", "SHADOWS_DEPTH"};
            if (native) set.push_back("SHADOWS_NATIVE");
            if (soft) set.push_back("SHADOWS_SOFT");
            sets.push_back(set);
        }
    for (const char* point : {"POINT", "POINT_COOKIE"}) {
        sets.push_back({point});
        sets.push_back({point, "SHADOWS_CUBE"});
    }
    return sets;
}

// The cull and depth states are the lighting pass's own for each light.
std::string LightingPass(const char* blend, const char* output) {
    return std::string("    Pass {\n        ZWrite Off ") + blend + " Fog { Mode Off }\n" +
           BuiltinPassPrograms("highp vec4 clip; highp vec3 ray;",
                               "attribute vec4 _glesVertex; attribute vec3 _glesNormal; uniform mat4 glstate_matrix_mvp;\n"
                               "uniform mat4 glstate_matrix_modelview0; uniform vec4 _LightAsQuad;\n"
                               "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; clip = gl_Position;\n"
                               "ray = _LightAsQuad.x > 0.5 ? _glesNormal : (glstate_matrix_modelview0 * _glesVertex).xyz; }",
                               std::string(BuiltinShadowReceivingProgram()) + kLightingFragment +
                                   "void main() { highp vec2 uv = clip.xy / clip.w * 0.5 + 0.5;\n"
                                   "highp vec3 n = normalize(texture2D(_CameraNormalsTexture, uv).xyz * 2.0 - 1.0);\n"
                                   "highp float depth = _ProjectionParams.z / (_ZBufferParams.x * texture2D(_CameraDepthTexture, uv).r + _ZBufferParams.y);\n"
                                   "highp vec3 view = ray * (depth / -ray.z);\n"
                                   "highp vec3 p = (_CameraToWorld * vec4(view.xy, -view.z, 1.0)).xyz;\n"
                                   "highp vec3 light = LightAt(n, p);\n"
                                   "#ifdef SHADOWS_SCREEN\nlight *= texture2D(_ShadowMapTexture, uv).r;\n#endif\n"
                                   "#if defined(SHADOWS_DEPTH) || defined(SHADOWS_CUBE)\nlight *= SampleShadow(_World2Shadow * vec4(p, 1.0), p);\n#endif\n"
                                   "gl_FragColor = " + std::string(output) + "; }",
                               LightingVariants()) +
           "\n    }\n";
}

std::string PrePassLightingShader() {
    return "Shader \"Hidden/Internal-PrePassLighting\" {\nSubShader {\n" +
           LightingPass("Blend DstColor Zero", "vec4(exp2(-light), 1.0)") + LightingPass("Blend One One", "vec4(light, 0.0)") +
           "}\nFallback Off\n}\n";
}

// The normals buffer's world-space normal turned into view space (x and y in red and green) and
// the depth texture's depth over the far plane in blue and alpha as two 8-bit parts, as the
// camera's depth-normals texture holds them; where nothing was drawn, its clear colour.
std::string CombineDepthNormalsShader() {
    return "Shader \"Hidden/Internal-CombineDepthNormals\" {\nSubShader {\n"
           "    Pass {\n        ZTest Always Cull Off ZWrite Off Fog { Mode Off }\n" +
           BuiltinPassPrograms("highp vec2 uv;",
                               "attribute vec4 _glesVertex; attribute vec4 _glesMultiTexCoord0; uniform mat4 glstate_matrix_mvp;\n"
                               "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; uv = _glesMultiTexCoord0.xy; }",
                               "uniform sampler2D _CameraNormalsTexture; uniform highp sampler2D _CameraDepthTexture;\n"
                               "uniform highp vec4 _ZBufferParams; uniform highp mat4 _WorldToCamera;\n"
                               "void main() { highp vec3 n = texture2D(_CameraNormalsTexture, uv).xyz * 2.0 - 1.0;\n"
                               "highp vec3 v = normalize((_WorldToCamera * vec4(n, 0.0)).xyz);\n"
                               "highp float d = 1.0 / (_ZBufferParams.x * texture2D(_CameraDepthTexture, uv).r + _ZBufferParams.y);\n"
                               "highp vec2 depth = fract(vec2(1.0, 255.0) * min(d, 0.999));\n"
                               "depth.x -= depth.y / 255.0;\n"
                               "gl_FragColor = vec4(v.xy * 0.5 + 0.5, depth);\n"
                               "if (texture2D(_CameraDepthTexture, uv).r >= 1.0) gl_FragColor = vec4(0.5, 0.5, 1.0, 1.0); }") +
           "\n    }\n}\nFallback Off\n}\n";
}

}}  // namespace ::ORVEX_FILE_ID

const char* FindBuiltinPrePassShaderText(const std::string& resourceName) {
    static const std::string lighting = ORVEX_FILE_ID::PrePassLightingShader();
    if (resourceName == kPrePassLightingShaderResourceName) return lighting.c_str();
    static const std::string combine = ORVEX_FILE_ID::CombineDepthNormalsShader();
    if (resourceName == kCombineDepthNormalsShaderResourceName) return combine.c_str();
    return nullptr;
}
