#include "Runtime/Shaders/BuiltinPrePassShaderTexts.h"

#include "Runtime/Shaders/BuiltinShaderTexts.h"

namespace { namespace ORVEX_FILE_ID {

// A light's diffuse term from the world-space normal the base pass stored at the pixel: a
// directional light's darkened by its collected screen-space shadows, a point light's at the
// pixel's position from the depth texture along the ray to the far plane's corner (the normal).
// Pass 0 (low range) multiplies exp2(-light) into a buffer cleared to white, so that any number of
// lights fits in 8 bits; pass 1 (HDR) adds the light into a buffer cleared to black. The light
// colour comes doubled, as the forward passes' does not.
std::string LightingPass(const char* blend, const char* output) {
    return std::string("    Pass {\n        ZWrite Off ZTest Always Cull Off ") + blend + " Fog { Mode Off }\n" +
           BuiltinPassPrograms("highp vec4 clip; highp vec3 ray;",
                               "attribute vec4 _glesVertex; attribute vec3 _glesNormal; uniform mat4 glstate_matrix_mvp;\n"
                               "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; clip = gl_Position; ray = _glesNormal; }",
                               "uniform sampler2D _CameraNormalsTexture; uniform highp vec4 _LightDir; uniform highp vec4 _LightColor;\n"
                               "#ifdef SHADOWS_SCREEN\nuniform sampler2D _ShadowMapTexture;\n#endif\n"
                               "#ifdef POINT\nuniform highp sampler2D _CameraDepthTexture; uniform highp vec4 _ZBufferParams;\n"
                               "uniform highp vec4 _WorldSpaceCameraPos; uniform highp vec4 _LightPos;\n#endif\n"
                               "void main() { highp vec2 uv = clip.xy / clip.w * 0.5 + 0.5;\n"
                               "highp vec3 n = normalize(texture2D(_CameraNormalsTexture, uv).xyz * 2.0 - 1.0);\n"
                               "#ifdef POINT\n"
                               "highp float d = 1.0 / (_ZBufferParams.x * texture2D(_CameraDepthTexture, uv).r + _ZBufferParams.y);\n"
                               "highp vec3 toLight = _LightPos.xyz - (_WorldSpaceCameraPos.xyz + (ray - _WorldSpaceCameraPos.xyz) * d);\n"
                               "highp float atten = clamp(1.0 - dot(toLight, toLight) * _LightPos.w, 0.0, 1.0);\n"
                               "highp vec3 light = _LightColor.rgb * 0.5 * max(0.0, dot(n, normalize(toLight))) * atten;\n"
                               "#else\n"
                               "highp vec3 light = _LightColor.rgb * 0.5 * max(0.0, dot(n, -_LightDir.xyz));\n"
                               "#endif\n"
                               "#ifdef SHADOWS_SCREEN\nlight *= texture2D(_ShadowMapTexture, uv).r;\n#endif\n"
                               "gl_FragColor = " + std::string(output) + "; }",
                               {{}, {"SHADOWS_SCREEN"}, {"POINT"}}) +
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
