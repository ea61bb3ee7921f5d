#include "Runtime/Shaders/BuiltinForwardShaderTexts.h"

#include <string>
#include <vector>

namespace { namespace ORVEX_FILE_ID {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Each declaration of "a; b;" behind the qualifier.
std::string Qualified(const std::string& qualifier, const std::string& declarations) {
    std::string out;
    for (size_t from = 0, end; (end = declarations.find(';', from)) != std::string::npos; from = end + 1) {
        const size_t start = declarations.find_first_not_of(' ', from);
        out += qualifier + " " + declarations.substr(start, end + 1 - start) + "\n";
    }
    return out;
}

// One pass's programs for both devices, written once in ES 2.0 style: the ES 3.0 variant renames
// attributes, varyings, texture lookups and the fragment output. Each keyword set gets its own
// variant of both, with its keywords defined ahead of the text.
std::string Programs(const std::string& varyings, const std::string& vertex, const std::string& fragment,
                     const std::vector<std::vector<std::string>>& keywordSets = {{}}) {
    const std::string vertex3 = ReplaceAll(ReplaceAll(vertex, "attribute ", "in "), "varying ", "out ");
    std::string fragment3 = ReplaceAll(ReplaceAll(fragment, "gl_FragColor", "_glesFragColor"), "texture2D(", "texture(");
    fragment3 = ReplaceAll(ReplaceAll(fragment3, "textureCube(", "texture("), "shadow2DEXT(", "texture(");
    std::string gles, gles3;
    for (const std::vector<std::string>& keywords : keywordSets) {
        std::string block = keywords.empty() ? "" : "Keywords {";
        std::string defines, extensions;
        for (const std::string& keyword : keywords) {
            block += " \"" + keyword + "\"";
            defines += "#define " + keyword + "\n";
            // Native shadow maps are sampled through the 2.0 device's shadow-sampler extension.
            if (keyword == "SHADOWS_NATIVE") extensions = "#extension GL_EXT_shadow_samplers : enable\n";
        }
        if (!keywords.empty()) block += " } ";
        gles += "SubProgram \"gles \" { " + block + "\"!!GLES\n" + extensions + defines + Qualified("varying", varyings) +
                "#ifdef VERTEX\n" + vertex + "\n#endif\n#ifdef FRAGMENT\n" + fragment + "\n#endif\n\" } ";
        gles3 += "SubProgram \"gles3 \" { " + block + "\"!!GLES3\n#version 300 es\n" + defines + "#ifdef VERTEX\n" +
                 Qualified("out", varyings) + vertex3 + "\n#endif\n#ifdef FRAGMENT\n" + Qualified("in", varyings) +
                 "out lowp vec4 _glesFragColor;\n" + fragment3 + "\n#endif\n\" } ";
    }
    return "Program \"vp\" { " + gles + gles3 + "}";
}

// Face i of the sky cube is drawn with pass i, each with its own texture.
std::string SkyboxShader() {
    const char* const faces[6] = {"_FrontTex", "_BackTex", "_LeftTex", "_RightTex", "_UpTex", "_DownTex"};
    std::string text = "Shader \"RenderFX/Skybox\" {\nProperties {\n    _Tint (\"Tint Color\", Color) = (0.5, 0.5, 0.5, 0.5)\n";
    for (const char* face : faces) text += std::string("    ") + face + " (\"" + face + "\", 2D) = \"white\" {}\n";
    text += "}\nSubShader {\n    Tags { \"Queue\" = \"Background\" \"RenderType\" = \"Background\" }\n"
            "    Cull Off ZWrite Off Fog { Mode Off }\n";
    for (const char* face : faces)
        text += "    Pass {\n" +
                Programs("mediump vec2 uv;",
                         "attribute vec4 _glesVertex; attribute vec4 _glesMultiTexCoord0; uniform mat4 glstate_matrix_mvp;\n"
                         "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; uv = _glesMultiTexCoord0.xy; }",
                         std::string("uniform sampler2D ") + face + "; uniform lowp vec4 _Tint;\n"
                             "void main() { gl_FragColor = vec4(texture2D(" + face + ", uv).rgb * _Tint.rgb * 2.0, 1.0); }") +
                "\n    }\n";
    return text + "}\nFallback Off\n}\n";
}

// The shadow term of a receiver at world position p: from the light's shadow map through
// "_World2Shadow" (a directional or spot light, four taps when soft), or from a point light's cube
// of distances; faded out toward the shadow range's end; 1 without shadow keywords.
const char* const kShadowReceiving = R"GLSL(
uniform highp vec4 _LightShadowData; uniform highp vec4 orvex_ShadowFadeCenterAndType;
lowp float FadeShadow(lowp float s, highp vec3 p) {
    highp float fade = length(p - orvex_ShadowFadeCenterAndType.xyz) * _LightShadowData.z + _LightShadowData.w;
    return clamp(s + clamp(fade, 0.0, 1.0), 0.0, 1.0);
}
#if defined(SHADOWS_DEPTH) || defined(SHADOWS_SCREEN)
#ifdef SHADOWS_NATIVE
uniform highp sampler2DShadow _ShadowMapTexture;
lowp float ShadowTap(highp vec3 c) { return shadow2DEXT(_ShadowMapTexture, c); }
#else
uniform highp sampler2D _ShadowMapTexture;
lowp float ShadowTap(highp vec3 c) { return texture2D(_ShadowMapTexture, c.xy).r < c.z ? 0.0 : 1.0; }
#endif
uniform highp vec4 _ShadowOffsets0; uniform highp vec4 _ShadowOffsets1;
uniform highp vec4 _ShadowOffsets2; uniform highp vec4 _ShadowOffsets3;
lowp float SampleShadow(highp vec4 coord, highp vec3 p) {
    highp vec3 c = coord.xyz / coord.w;
#ifdef SHADOWS_SOFT
    lowp float s = 0.25 * (ShadowTap(c + _ShadowOffsets0.xyz) + ShadowTap(c + _ShadowOffsets1.xyz) +
                           ShadowTap(c + _ShadowOffsets2.xyz) + ShadowTap(c + _ShadowOffsets3.xyz));
#else
    lowp float s = ShadowTap(c);
#endif
    // Past the map's far end nothing was drawn.
    if (c.z >= 1.0) s = 1.0;
    return FadeShadow(mix(_LightShadowData.x, 1.0, s), p);
}
#elif defined(SHADOWS_CUBE)
uniform highp samplerCube _ShadowMapTexture; uniform highp vec4 _LightPositionRange;
lowp float SampleShadow(highp vec4 coord, highp vec3 p) {
    highp vec3 v = p - _LightPositionRange.xyz;
    highp float stored = dot(textureCube(_ShadowMapTexture, v), vec4(1.0, 1.0 / 255.0, 1.0 / 65025.0, 1.0 / 16581375.0));
    return FadeShadow(stored < length(v) * _LightPositionRange.w * 0.97 ? _LightShadowData.x : 1.0, p);
}
#else
lowp float SampleShadow(highp vec4 coord, highp vec3 p) { return 1.0; }
#endif
)GLSL";

// The receivers' shadow variants: a directional light's as the screen-space keyword selects them
// on these devices, a spot light's by depth, a point light's by cube. The additive pass also tells
// a spot light, whose cone and cookie it applies, from the others.
std::vector<std::vector<std::string>> ShadowVariants(bool additive) {
    std::vector<std::vector<std::string>> sets = {{}};
    if (additive) sets.push_back({"SPOT"});
    std::vector<std::vector<std::string>> kinds = {{"SHADOWS_SCREEN"}};
    if (additive) kinds.push_back({"SPOT", "SHADOWS_DEPTH"});
    for (const std::vector<std::string>& kind : kinds)
        for (const bool native : {false, true})
            for (const bool soft : {false, true}) {
                std::vector<std::string> set = kind;
                if (native) set.push_back("SHADOWS_NATIVE");
                if (soft) set.push_back("SHADOWS_SOFT");
                sets.push_back(set);
            }
    if (additive) sets.push_back({"SHADOWS_CUBE"});
    return sets;
}

// Depth as seen from the light, pushed back by the light's bias (directional casters in front of
// the near plane are flattened onto it); for a point light the distance over the range, spread
// over four bytes of colour.
std::string ShadowCasterPass() {
    return "    Pass {\n        Name \"ShadowCaster\"\n        Tags { \"LIGHTMODE\" = \"SHADOWCASTER\" }\n"
           "        Fog { Mode Off } ZWrite On ZTest LEqual\n" +
           Programs("highp vec3 toLight;",
                    "attribute vec4 _glesVertex; uniform mat4 glstate_matrix_mvp; uniform mat4 _Object2World;\n"
                    "uniform vec4 orvex_LightShadowBias; uniform vec4 _LightPositionRange;\n"
                    "void main() { gl_Position = glstate_matrix_mvp * _glesVertex;\n"
                    "toLight = (_Object2World * _glesVertex).xyz - _LightPositionRange.xyz;\n"
                    "#ifndef SHADOWS_CUBE\n"
                    "gl_Position.z += orvex_LightShadowBias.x;\n"
                    "if (orvex_LightShadowBias.y > 0.5) gl_Position.z = max(gl_Position.z, -gl_Position.w);\n"
                    "#endif\n}",
                    "uniform highp vec4 _LightPositionRange;\nvoid main() {\n#ifdef SHADOWS_CUBE\n"
                    "highp float d = min(length(toLight) * _LightPositionRange.w, 0.999);\n"
                    "highp vec4 e = fract(vec4(1.0, 255.0, 65025.0, 16581375.0) * d);\n"
                    "gl_FragColor = e - e.yzww * vec4(1.0 / 255.0, 1.0 / 255.0, 1.0 / 255.0, 0.0);\n"
                    "#else\ngl_FragColor = vec4(0.0);\n#endif\n}",
                    {{}, {"SHADOWS_CUBE"}}) +
           "\n    }\n";
}

const char* const kLitVertexInputs =
    "attribute vec4 _glesVertex; attribute vec3 _glesNormal; attribute vec4 _glesMultiTexCoord0;\n"
    "uniform mat4 glstate_matrix_mvp; uniform mat4 _Object2World; uniform vec4 _MainTex_ST;\n"
    "uniform vec4 _WorldSpaceLightPos0; uniform mat4 _World2Shadow;\n";

const char* const kLitFragment =
    "uniform sampler2D _MainTex; uniform lowp vec4 _Color;\n"
    "void main() { lowp vec4 albedo = texture2D(_MainTex, uv) * _Color;\n";

// The device's fixed-function lights, in eye space: a directional light's position is its
// direction (w 0); point and spot lights fade by distance, spot lights by angle as well.
const char* const kVertexLitInputs =
    "attribute vec4 _glesVertex; attribute vec3 _glesNormal; attribute vec4 _glesMultiTexCoord0;\n"
    "uniform mat4 glstate_matrix_mvp; uniform mat4 glstate_matrix_modelview0; uniform mat4 glstate_matrix_invtrans_modelview0;\n"
    "uniform vec4 _MainTex_ST; uniform vec4 glstate_lightmodel_ambient;\n"
    "uniform vec4 glstate_light0_position; uniform vec4 glstate_light0_diffuse; uniform vec4 glstate_light0_attenuation; uniform vec4 glstate_light0_spotDirection;\n"
    "uniform vec4 glstate_light1_position; uniform vec4 glstate_light1_diffuse; uniform vec4 glstate_light1_attenuation; uniform vec4 glstate_light1_spotDirection;\n"
    "uniform vec4 glstate_light2_position; uniform vec4 glstate_light2_diffuse; uniform vec4 glstate_light2_attenuation; uniform vec4 glstate_light2_spotDirection;\n"
    "uniform vec4 glstate_light3_position; uniform vec4 glstate_light3_diffuse; uniform vec4 glstate_light3_attenuation; uniform vec4 glstate_light3_spotDirection;\n"
    "vec3 VertexLight(vec4 position, vec4 diffuse, vec4 atten, vec4 spot, vec3 p, vec3 n) {\n"
    "vec3 toLight = position.xyz - p * position.w; float d2 = max(dot(toLight, toLight), 0.000001);\n"
    "toLight *= inversesqrt(d2);\n"
    "float fade = position.w > 0.5 ? 1.0 / (1.0 + atten.z * d2) : 1.0;\n"
    "if (atten.x > -0.5) fade *= clamp((max(dot(toLight, spot.xyz), 0.0) - atten.x) * atten.y, 0.0, 1.0);\n"
    "return diffuse.rgb * max(0.0, dot(n, toLight)) * fade; }\n";

// The main directional light and the ambient colour in the base pass; one more light per
// additive pass, attenuated by its range; either light darkened where it is shadowed. Fog is the
// scene's, applied by the device.
std::string DiffuseShader() {
    const std::string& common = kLitVertexInputs;
    const std::string uvAndPosition =
        "gl_Position = glstate_matrix_mvp * _glesVertex; uv = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;\n"
        "vec3 p = (_Object2World * _glesVertex).xyz; vec3 n = normalize((_Object2World * vec4(_glesNormal, 0.0)).xyz);\n"
        "worldPos = p; shadowCoord = _World2Shadow * vec4(p, 1.0);\n";
    const std::string shadowed = "mediump vec2 uv; lowp vec3 light; highp vec3 worldPos; highp vec4 shadowCoord;";
    // A lightmapped object takes its lightmap (doubled) in place of the ambient colour and the main
    // light, which the lightmap holds.
    std::vector<std::vector<std::string>> baseVariants = ShadowVariants(false);
    baseVariants.push_back({"LIGHTMAP_ON"});
    const std::string base = Programs(
        shadowed + " lowp vec3 ambient; mediump vec2 lightmapUV;",
        common + "uniform vec4 _LightColor0; uniform vec4 glstate_lightmodel_ambient;\n"
                 "#ifdef LIGHTMAP_ON\nattribute vec4 _glesMultiTexCoord1; uniform vec4 orvex_LightmapST;\n#endif\nvoid main() {\n" +
            uvAndPosition +
            "ambient = glstate_lightmodel_ambient.rgb * 2.0;\n"
            "light = _LightColor0.rgb * max(0.0, dot(n, _WorldSpaceLightPos0.xyz));\n"
            "#ifdef LIGHTMAP_ON\nlightmapUV = _glesMultiTexCoord1.xy * orvex_LightmapST.xy + orvex_LightmapST.zw;\n#endif\n}",
        std::string(kShadowReceiving) + "#ifdef LIGHTMAP_ON\nuniform sampler2D orvex_Lightmap;\n#endif\n" + kLitFragment +
            "#ifdef LIGHTMAP_ON\ngl_FragColor = vec4(albedo.rgb * texture2D(orvex_Lightmap, lightmapUV).rgb * 2.0, albedo.a);\n"
            "#else\ngl_FragColor = vec4(albedo.rgb * (ambient + light * SampleShadow(shadowCoord, worldPos)), albedo.a);\n#endif\n}",
        baseVariants);
    // A spot light's matrix projects onto its cookie: in front of the light and inside the cone,
    // the cookie at xy / w + 0.5 shapes the light; elsewhere it is dark.
    const std::string additive = Programs(
        shadowed + " highp vec4 lightCoord;",
        common + "uniform vec4 _LightColor0; uniform mat4 _LightMatrix0;\nvoid main() {\n" + uvAndPosition +
            "vec3 toLight = _WorldSpaceLightPos0.xyz - p * _WorldSpaceLightPos0.w;\n"
            "lightCoord = _LightMatrix0 * vec4(p, 1.0); vec3 lightSpace = lightCoord.xyz;\n"
            "float atten = _WorldSpaceLightPos0.w > 0.5 ? clamp(1.0 - dot(lightSpace, lightSpace), 0.0, 1.0) : 1.0;\n"
            "light = _LightColor0.rgb * max(0.0, dot(n, normalize(toLight))) * atten; }",
        std::string(kShadowReceiving) + "#ifdef SPOT\nuniform sampler2D _LightTexture0;\n#endif\n" + kLitFragment +
            "lowp float cookie = 1.0;\n"
            "#ifdef SPOT\nhighp vec2 c = lightCoord.xy / lightCoord.w + 0.5;\n"
            "bool inCone = lightCoord.w > 0.0 && all(greaterThanEqual(c, vec2(0.0))) && all(lessThanEqual(c, vec2(1.0)));\n"
            "cookie = inCone ? texture2D(_LightTexture0, c).w : 0.0;\n#endif\n"
            "gl_FragColor = vec4(albedo.rgb * light * cookie * SampleShadow(shadowCoord, worldPos), 0.0); }",
        ShadowVariants(true));
    const std::string vertexLit = Programs(
        "mediump vec2 uv; lowp vec3 light;",
        std::string(kVertexLitInputs) + "void main() {\n"
            "gl_Position = glstate_matrix_mvp * _glesVertex; uv = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;\n"
            "vec3 p = (glstate_matrix_modelview0 * _glesVertex).xyz;\n"
            "vec3 n = normalize((glstate_matrix_invtrans_modelview0 * vec4(_glesNormal, 0.0)).xyz);\n"
            "light = glstate_lightmodel_ambient.rgb * 2.0"
            " + VertexLight(glstate_light0_position, glstate_light0_diffuse, glstate_light0_attenuation, glstate_light0_spotDirection, p, n)"
            " + VertexLight(glstate_light1_position, glstate_light1_diffuse, glstate_light1_attenuation, glstate_light1_spotDirection, p, n)"
            " + VertexLight(glstate_light2_position, glstate_light2_diffuse, glstate_light2_attenuation, glstate_light2_spotDirection, p, n)"
            " + VertexLight(glstate_light3_position, glstate_light3_diffuse, glstate_light3_attenuation, glstate_light3_spotDirection, p, n); }",
        std::string(kLitFragment) + "gl_FragColor = vec4(albedo.rgb * light, albedo.a); }");
    const std::string vertexLightmapped = Programs(
        "mediump vec2 uv; mediump vec2 lightmapUV;",
        "attribute vec4 _glesVertex; attribute vec4 _glesMultiTexCoord0; attribute vec4 _glesMultiTexCoord1;\n"
        "uniform mat4 glstate_matrix_mvp; uniform vec4 _MainTex_ST; uniform vec4 orvex_LightmapST;\n"
        "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; uv = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;\n"
        "lightmapUV = _glesMultiTexCoord1.xy * orvex_LightmapST.xy + orvex_LightmapST.zw; }",
        std::string("uniform sampler2D orvex_Lightmap;\n") + kLitFragment +
            "gl_FragColor = vec4(albedo.rgb * texture2D(orvex_Lightmap, lightmapUV).rgb * 2.0, albedo.a); }");
    // The light pre-pass: the world-space normal into the normals buffer, then the albedo lit by
    // the light buffer (exp2-encoded unless HDR) and the ambient colour.
    const std::string prePassBase = Programs(
        "mediump vec3 normal;",
        "attribute vec4 _glesVertex; attribute vec3 _glesNormal; uniform mat4 glstate_matrix_mvp; uniform mat4 _Object2World;\n"
        "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; normal = (_Object2World * vec4(_glesNormal, 0.0)).xyz; }",
        "void main() { gl_FragColor = vec4(normalize(normal) * 0.5 + 0.5, 0.0); }");
    // A lightmapped object takes its lightmap (doubled) where the others take the ambient colour.
    const std::string prePassFinal = Programs(
        "mediump vec2 uv; highp vec4 clip; mediump vec2 lightmapUV;",
        "attribute vec4 _glesVertex; attribute vec4 _glesMultiTexCoord0; attribute vec4 _glesMultiTexCoord1;\n"
        "uniform mat4 glstate_matrix_mvp; uniform vec4 _MainTex_ST; uniform vec4 orvex_LightmapST;\n"
        "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; clip = gl_Position;\n"
        "uv = _glesMultiTexCoord0.xy * _MainTex_ST.xy + _MainTex_ST.zw;\n"
        "lightmapUV = _glesMultiTexCoord1.xy * orvex_LightmapST.xy + orvex_LightmapST.zw; }",
        std::string("uniform sampler2D _LightBuffer; uniform lowp vec4 glstate_lightmodel_ambient;\n"
                    "#ifdef LIGHTMAP_ON\nuniform sampler2D orvex_Lightmap;\n#endif\n") + kLitFragment +
            "highp vec3 light = texture2D(_LightBuffer, clip.xy / clip.w * 0.5 + 0.5).rgb;\n"
            "#ifndef HDR_LIGHT_PREPASS_ON\nlight = -log2(max(light, vec3(0.0001)));\n#endif\n"
            "#ifdef LIGHTMAP_ON\nlight += texture2D(orvex_Lightmap, lightmapUV).rgb * 2.0;\n"
            "#else\nlight += glstate_lightmodel_ambient.rgb * 2.0;\n#endif\n"
            "gl_FragColor = vec4(albedo.rgb * light, albedo.a); }",
        {{}, {"HDR_LIGHT_PREPASS_ON"}, {"LIGHTMAP_ON"}, {"LIGHTMAP_ON", "HDR_LIGHT_PREPASS_ON"}});
    // Each additive light fogs to black, so the fog colour is added once; normals are never fogged.
    return "Shader \"Diffuse\" {\nProperties {\n    _Color (\"Main Color\", Color) = (1, 1, 1, 1)\n"
           "    _MainTex (\"Base (RGB)\", 2D) = \"white\" {}\n}\nSubShader {\n    Tags { \"RenderType\" = \"Opaque\" }\n"
           "    LOD 200\n    Pass {\n        Tags { \"LIGHTMODE\" = \"FORWARDBASE\" }\n" +
           base + "\n    }\n    Pass {\n        Tags { \"LIGHTMODE\" = \"FORWARDADD\" }\n        ZWrite Off Blend One One Fog { Color (0, 0, 0, 0) }\n" +
           additive + "\n    }\n    Pass {\n        Tags { \"LIGHTMODE\" = \"VERTEX\" }\n" + vertexLit +
           "\n    }\n    Pass {\n        Tags { \"LIGHTMODE\" = \"VERTEXLM\" }\n" + vertexLightmapped + "\n    }\n" "    Pass {\n        Tags { \"LIGHTMODE\" = \"PREPASSBASE\" }\n        Fog { Mode Off }\n" + prePassBase +
           "\n    }\n    Pass {\n        Tags { \"LIGHTMODE\" = \"PREPASSFINAL\" }\n" + prePassFinal + "\n    }\n" +
           ShadowCasterPass() + "}\n}\n";
}

// The collected shadow term (red) blurred over a disc of eight taps around each pixel, taking only
// taps at the pixel's depth (green: view depth in hundreds of units). The radius shrinks with
// depth by "orvex_ShadowBlurParams".y; taps count as the same depth within 0.001 / its x. The
// rotated variant turns the disc per pixel, trading banding for noise.
std::string ShadowBlurShader(const std::string& name, bool rotated) {
    std::string offsets, taps;
    for (int i = 0; i < 8; ++i) {
        offsets += "uniform highp vec4 _BlurOffsets" + std::to_string(i) + ";\n";
        taps += "Tap(disc * _BlurOffsets" + std::to_string(i) + ".xy * radius, centre, sum, weight);\n";
    }
    const std::string turn = rotated ? "highp float a = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453) * 6.2831853;\n"
                                       "highp mat2 disc = mat2(cos(a), sin(a), -sin(a), cos(a));\n"
                                     : "highp mat2 disc = mat2(1.0);\n";
    return "Shader \"" + name + "\" {\nProperties {\n    _MainTex (\"Base\", 2D) = \"white\" {}\n}\nSubShader {\n"
           "    Pass {\n        ZTest Always Cull Off ZWrite Off Fog { Mode Off }\n" +
           Programs("highp vec2 uv;",
                    "attribute vec4 _glesVertex; attribute vec4 _glesMultiTexCoord0; uniform mat4 glstate_matrix_mvp;\n"
                    "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; uv = _glesMultiTexCoord0.xy; }",
                    "uniform sampler2D _MainTex; uniform highp vec4 orvex_ShadowBlurParams;\n" + offsets +
                        "void Tap(highp vec2 offset, highp vec4 centre, inout highp float sum, inout highp float weight) {\n"
                        "highp vec4 s = texture2D(_MainTex, uv + offset);\n"
                        "highp float w = abs(s.g - centre.g) * 100.0 * orvex_ShadowBlurParams.x < 0.001 ? 1.0 : 0.0;\n"
                        "sum += s.r * w; weight += w; }\n"
                        "void main() { highp vec4 centre = texture2D(_MainTex, uv);\n"
                        "highp float radius = clamp(1.0 - centre.g * 100.0 * orvex_ShadowBlurParams.y, 0.0, 1.0);\n" +
                        turn + "highp float sum = centre.r; highp float weight = 1.0;\n" + taps +
                        "gl_FragColor = vec4(sum / weight, centre.gba); }") +
           "\n    }\n}\nFallback Off\n}\n";
}

// A directional light's shadow term per pixel of the camera (red) and the view depth in hundreds
// of units (green, for the blur): the pixel's world position from the depth texture along the ray
// to the far plane's corner (the normal), sampled as a receiver samples the map.
std::string PrePassCollectShadowsShader() {
    return "Shader \"Hidden/Internal-PrePassCollectShadows\" {\nSubShader {\n"
           "    Pass {\n        ZTest Always Cull Off ZWrite Off Fog { Mode Off }\n" +
           Programs("highp vec2 uv; highp vec3 ray;",
                    "attribute vec4 _glesVertex; attribute vec3 _glesNormal; attribute vec4 _glesMultiTexCoord0;\n"
                    "uniform mat4 glstate_matrix_mvp;\n"
                    "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; uv = _glesMultiTexCoord0.xy; ray = _glesNormal; }",
                    std::string(kShadowReceiving) +
                        "uniform highp sampler2D _CameraDepthTexture; uniform highp vec4 _ZBufferParams; uniform highp vec4 _ProjectionParams;\n"
                        "uniform highp vec4 _WorldSpaceCameraPos; uniform highp mat4 _World2Shadow;\n"
                        "void main() { highp float d = 1.0 / (_ZBufferParams.x * texture2D(_CameraDepthTexture, uv).r + _ZBufferParams.y);\n"
                        "highp vec3 p = _WorldSpaceCameraPos.xyz + (ray - _WorldSpaceCameraPos.xyz) * d;\n"
                        "gl_FragColor = vec4(SampleShadow(_World2Shadow * vec4(p, 1.0), p), d * _ProjectionParams.z * 0.01, 1.0, 0.0); }",
                    {{"SHADOWS_DEPTH"}, {"SHADOWS_DEPTH", "SHADOWS_NATIVE"}}) +
           "\n    }\n}\nFallback Off\n}\n";
}

// Opaque objects by their "RenderType"; the depth texture keeps only the depth buffer.
std::string DepthTextureShader() {
    return "Shader \"Hidden/Camera-DepthTexture\" {\nSubShader {\n    Tags { \"RenderType\" = \"Opaque\" }\n"
           "    Pass {\n        Fog { Mode Off }\n" +
           Programs("", "attribute vec4 _glesVertex; uniform mat4 glstate_matrix_mvp;\n"
                        "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }",
                    "void main() { gl_FragColor = vec4(0.0); }") +
           "\n    }\n}\nFallback Off\n}\n";
}

// The view-space normal's x and y in red and green, the depth over the far plane in blue and
// alpha as two 8-bit parts.
std::string DepthNormalsTextureShader() {
    return "Shader \"Hidden/Camera-DepthNormalTexture\" {\nSubShader {\n    Tags { \"RenderType\" = \"Opaque\" }\n"
           "    Pass {\n        Fog { Mode Off }\n" +
           Programs("mediump vec4 normalAndDepth;",
                    "attribute vec4 _glesVertex; attribute vec3 _glesNormal; uniform mat4 glstate_matrix_mvp;\n"
                    "uniform mat4 glstate_matrix_modelview0; uniform mat4 glstate_matrix_invtrans_modelview0;\n"
                    "uniform vec4 _ProjectionParams;\nvoid main() { gl_Position = glstate_matrix_mvp * _glesVertex;\n"
                    "vec3 n = normalize((glstate_matrix_invtrans_modelview0 * vec4(_glesNormal, 0.0)).xyz);\n"
                    "normalAndDepth = vec4(n, -(glstate_matrix_modelview0 * _glesVertex).z * _ProjectionParams.w); }",
                    "void main() { mediump vec2 depth = fract(vec2(1.0, 255.0) * normalAndDepth.w);\n"
                    "depth.x -= depth.y / 255.0;\n"
                    "gl_FragColor = vec4(normalize(normalAndDepth.xyz).xy * 0.5 + 0.5, depth); }") +
           "\n    }\n}\nFallback Off\n}\n";
}

// The source texture as it is, over whatever the target holds.
std::string BlitCopyShader() {
    return "Shader \"Hidden/BlitCopy\" {\nProperties {\n    _MainTex (\"Texture\", 2D) = \"white\" {}\n}\nSubShader {\n"
           "    Pass {\n        ZTest Always Cull Off ZWrite Off Fog { Mode Off }\n" +
           Programs("mediump vec2 uv;",
                    "attribute vec4 _glesVertex; attribute vec4 _glesMultiTexCoord0; uniform mat4 glstate_matrix_mvp;\n"
                    "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; uv = _glesMultiTexCoord0.xy; }",
                    "uniform sampler2D _MainTex;\nvoid main() { gl_FragColor = texture2D(_MainTex, uv); }") +
           "\n    }\n}\nFallback Off\n}\n";
}

// Camera-facing quads and fans in camera space: the vertex colour over a texture's image (a
// flare's cells added on top of the scene) or its falloff (a halo brightening what is behind).
std::string ColoredQuadShader(const std::string& name, const std::string& texture, const std::string& blend,
                              const std::string& sample) {
    return "Shader \"" + name + "\" {\nSubShader {\n    Tags { \"Queue\" = \"Transparent\" }\n"
           "    Pass {\n        ZWrite Off Cull Off " + blend + " Fog { Mode Off }\n" +
           Programs("lowp vec4 color; mediump vec2 uv;",
                    "attribute vec4 _glesVertex; attribute vec4 _glesColor; attribute vec4 _glesMultiTexCoord0;\n"
                    "uniform mat4 glstate_matrix_mvp;\n"
                    "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; color = _glesColor; uv = _glesMultiTexCoord0.xy; }",
                    "uniform sampler2D " + texture + ";\nvoid main() { gl_FragColor = " + sample + " * color; }") +
           "\n    }\n}\nFallback Off\n}\n";
}

}}  // namespace ::ORVEX_FILE_ID

const char* FindBuiltinForwardShaderText(const std::string& resourceName) {
    static const std::string skybox = ORVEX_FILE_ID::SkyboxShader();
    static const std::string diffuse = ORVEX_FILE_ID::DiffuseShader();
    static const std::string depth = ORVEX_FILE_ID::DepthTextureShader();
    static const std::string depthNormals = ORVEX_FILE_ID::DepthNormalsTextureShader();
    static const std::string blitCopy = ORVEX_FILE_ID::BlitCopyShader();
    if (resourceName == kSkyboxShaderResourceName) return skybox.c_str();
    if (resourceName == kDiffuseShaderResourceName) return diffuse.c_str();
    if (resourceName == kDepthTextureShaderResourceName) return depth.c_str();
    if (resourceName == kDepthNormalsTextureShaderResourceName) return depthNormals.c_str();
    if (resourceName == kBlitCopyShaderResourceName) return blitCopy.c_str();
    static const std::string blur = ORVEX_FILE_ID::ShadowBlurShader("Hidden/Shadow-ScreenBlur", false);
    static const std::string blurRotated = ORVEX_FILE_ID::ShadowBlurShader("Hidden/Shadow-ScreenBlurRotated", true);
    if (resourceName == kShadowBlurShaderResourceName) return blur.c_str();
    if (resourceName == kShadowBlurRotatedShaderResourceName) return blurRotated.c_str();
    static const std::string flare = ORVEX_FILE_ID::ColoredQuadShader("Hidden/Internal-Flare", "_FlareTexture", "ZTest Always Blend One One",
                                                                     "texture2D(_FlareTexture, uv)");
    static const std::string halo = ORVEX_FILE_ID::ColoredQuadShader("Hidden/Internal-Halo", "_HaloFalloff", "Blend OneMinusDstColor One",
                                                                    "texture2D(_HaloFalloff, uv).a");
    if (resourceName == kFlareShaderResourceName) return flare.c_str();
    static const std::string collect = ORVEX_FILE_ID::PrePassCollectShadowsShader();
    if (resourceName == kPrePassCollectShadowsShaderResourceName) return collect.c_str();
    if (resourceName == kHaloShaderResourceName) return halo.c_str();
    return nullptr;
}

const char* BuiltinShadowReceivingProgram() { return ORVEX_FILE_ID::kShadowReceiving; }

std::string BuiltinPassPrograms(const std::string& varyings, const std::string& vertex, const std::string& fragment,
                                const std::vector<std::vector<std::string>>& keywordSets) {
    return ORVEX_FILE_ID::Programs(varyings, vertex, fragment, keywordSets);
}
