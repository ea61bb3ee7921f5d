/*
 * Builds GLSL source by string concatenation from a fixed-function key, one entry point per shader
 * stage. The vertex text computes lighting, texture coordinates and fog terms; the fragment text
 * runs the packed combiner words, then fog and the alpha test. The two texts meet only in the
 * names and types of their varyings, so a change to one declaration loop must be mirrored in the
 * other. The helpers return pieces of code that rely on locals main has already declared, such as
 * eyePosition and vertexColor, so the order of the appends matters.
 */
#include "Runtime/GfxDevice/GLES/FixedFunctionShaderGenerator.h"

#include <algorithm>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GLES/FixedFunctionStateGLES.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"

namespace { namespace ORVEX_FILE_ID {

// Which part of the colour a combiner statement writes. It fixes the swizzle of each source and
// the GLSL type of constants: vec4, vec3 or float.
enum Target { kTargetColor, kTargetRGB, kTargetAlpha };

std::string N(int value) { return std::to_string(value); }

// The floats carry no precision qualifier. GLSL ES has a default float precision in vertex shaders
// but none in fragment shaders, so this text fits the vertex stage only.
const char* const kLightStructs =
    "struct LightModelParameters {\n    vec4 ambient;\n};\n"
    "struct MaterialParameters {\n    vec4 emission;\n    vec4 ambient;\n    vec4 diffuse;\n    vec4 specular;\n"
    "    float shininess;\n};\n"
    "uniform LightModelParameters _glesLightModel;\n"
    "uniform MaterialParameters _glesFrontMaterial;\n";

// A plain struct, not a uniform: LightingCode fills one local per light from flat uniforms. In
// atten, x and y shape the spot cone and z scales the distance falloff.
const char* const kLightSourceStruct =
    "struct LightSourceParameters {\n    vec4 diffuse;\n    vec4 position;\n    vec3 spotDirection;\n    vec4 atten;\n};\n";

// Shared by point and spot lights. The squared distance must be taken before dirToLight is
// normalized. With atten.z = 0.25 and a distance of 2, att is 1 / (1 + 0.25 * 4) = 0.5.
const char* const kPointLightBody =
    "    vec3 dirToLight = direction(eyePosition, light.position);\n"
    "    float distSqr = dot(dirToLight, dirToLight);\n"
    "    float att = 1.0 / (1.0 + light.atten.z * distSqr);\n"
    "    dirToLight *= inversesqrt(distSqr);\n";

// `diffuse` is GLSL text pasted into computeLighting, either a material member or "vertexColor".
// The latter is why every lighting function passes vertexColor along, even when the pasted text
// does not use it.
std::string LightFunctions(const FixedFunctionStateGLES& state, const std::string& diffuse) {
    std::string s;
    s += "\nvec3 direction(vec4 from, vec4 to)\n{\n    return (to.xyz * from.w - from.xyz * to.w);\n}\n";
    s += "\nvec3 computeLighting(LightSourceParameters light, vec3 dirToLight, vec3 eyeNormal, vec4 vertexColor)\n{\n";
    s += "    float NdotL = max(dot(eyeNormal, dirToLight), 0.0);\n";
    s += "    vec3 color = NdotL * " + diffuse + ".rgb * light.diffuse.rgb;\n";
    // The half vector adds a constant (0, 0, 1) in place of a per-vertex view direction, so the
    // viewer counts as infinitely far away. The NdotL guard keeps highlights off surfaces that
    // face away from the light.
    if (state.flags & kFFSpecular) {
        s += "    if (NdotL > 0.0)\n    {\n        vec3 h = normalize(dirToLight + vec3(0.0, 0.0, 1.0));\n";
        s += "\t\tfloat HdotN = max(dot(eyeNormal, h), 0.0);\n";
        s += "        color += pow(HdotN, _glesFrontMaterial.shininess) * _glesFrontMaterial.specular.rgb * light.diffuse.rgb;\n";
        s += "    }\n";
    }
    s += "    return color;\n}\n";
    s += "\nvec3 computeDirLight(LightSourceParameters light, vec3 eyeNormal, vec4 vertexColor)\n{\n";
    // The position is used as a direction without normalizing, so a directional light has to
    // supply a unit vector pointing toward the light.
    s += "    vec3 dirToLight = light.position.xyz;\n";
    s += "    return clamp(computeLighting(light, dirToLight, eyeNormal, vertexColor), 0.0, 1.0);\n}\n";
    s += "\nvec3 computePointLight(LightSourceParameters light, vec4 eyePosition, vec3 eyeNormal, vec4 vertexColor)\n{\n";
    s += kPointLightBody;
    s += "    return clamp(att * computeLighting(light, dirToLight, eyeNormal, vertexColor), 0.0, 1.0);\n}\n";
    s += "\nvec3 computeSpotLight(LightSourceParameters light, vec4 eyePosition, vec3 eyeNormal, vec4 vertexColor)\n{\n";
    s += kPointLightBody;
    // Both vectors point toward the light, so spotDirection runs from the lit area back to the
    // source. With atten.x = 0.5 and atten.y = 4, rho = 0.5 gives 0 and rho = 0.75 gives full
    // strength.
    s += "    float rho = max(dot(dirToLight, light.spotDirection), 0.0);\n";
    s += "    float spotAtt = (rho - light.atten.x) * light.atten.y;\n";
    s += "    spotAtt = clamp(spotAtt, 0.0, 1.0);\n";
    s += "    return clamp(att * spotAtt * computeLighting(light, dirToLight, eyeNormal, vertexColor), 0.0, 1.0);\n}\n";
    return s;
}

// Writes the varying of one stage. The cube test comes first, so a cube stage ignores the sphere
// map and object modes. Those two modes name the texture matrix without checking for it, so their
// keys must carry the stage's matrix bit for the uniform to be declared.
std::string StageTexCoord(const FixedFunctionStateGLES& state, int j) {
    const std::string jj = N(j);
    const std::string m = "glstate_matrix_texture" + jj;
    std::string s;
    if (state.IsCube(j)) {
        s += "    v_texCoord" + jj + " = vec3(" + m + " * _glesMultiTexCoord" + jj + ");\n";
        // The varying first holds the transformed coordinate, which serves here as the normal, and
        // is then overwritten with the reflected eye vector.
        if (state.texGen[j] == kTexGenCubeReflect)
            s += "{\n    vec3 n = v_texCoord" + jj + ".xyz;\n    v_texCoord" + jj +
                 " = reflect(eyePosition.xyz * eyePosition.w, n);\n}\n";
    } else if (state.texGen[j] == kTexGenSphereMap) {
        // The texture coordinate carries the normal. A reflection of (0, 0, 1) becomes (0, 0, 2),
        // m is 1/4 and the result is (0.5, 0.5), the centre of the map. The braces let several
        // stages declare the same local names.
        s += "{\n    vec3 n = vec3(glstate_matrix_invtrans_modelview0 * _glesMultiTexCoord" + jj + ");\n";
        s += "    vec3 refl = reflect(normalize(eyePosition.xyz), normalize(n)) + vec3(0,0,1);\n";
        s += "    float m = 1.0 / (2.0 * sqrt(dot(refl, refl)));\n";
        s += "    vec2 texCoord = refl.xy * m + vec2(0.5, 0.5);\n";
        s += "    v_texCoord" + jj + " = vec2(" + m + " * vec4(texCoord, 0,0));\n}\n";
    } else if (state.texGen[j] == kTexGenObject) {
        // All four components go through, because the fragment shader divides by w per pixel.
        s += "    v_texGenObjCoord" + jj + " = (" + m + " * _glesMultiTexCoord" + jj + ").xyzw;\n";
    } else if (state.NeedsTextureMatrix(j)) {
        // Projected stages divide by w here, once per vertex, unlike the object mode.
        s += "    vec4 tmpTexCoord" + jj + " = (" + m + " * _glesMultiTexCoord" + jj + ").xyzw;\n";
        s += "    v_texCoord" + jj + " = tmpTexCoord" + jj + (state.IsProjected(j) ? ".xy / tmpTexCoord" + jj + ".w;\n" : ".xy;\n");
    } else {
        s += "    v_texCoord" + jj + " = _glesMultiTexCoord" + jj + ".xy;\n";
    }
    return s;
}

// Reads gl_Position.z, so it must follow the write of gl_Position. The fragment shader computes
// color * _glesFogVar + _glesFogColorPreMul; a factor of 0.25 gives a quarter of the surface
// colour and three quarters fog. Setting _glesFogVar.a to 1 makes the premultiplied alpha 0, so
// fog leaves alpha unchanged.
std::string FogVertexCode(int fogMode) {
    const char* factor =
        "    _glesFogVar = vec4(clamp (exp2(-_patchFog), 0.0, 1.0)); _glesFogVar.a = 1.0;\n"
        "    _glesFogColorPreMul = _glesFogColor * (vec4(1.0)-_glesFogVar);\n";
    switch (fogMode) {
        case kFogExp2:
            return std::string("    float _patchFog = _glesFogParams.x * gl_Position.z;\n    _patchFog = _patchFog * _patchFog;\n") + factor;
        case kFogExp: return std::string("    float _patchFog = _glesFogParams.y * gl_Position.z;\n") + factor;
        case kFogLinear:
            return "    _glesFogVar = vec4(clamp (_glesFogParams.z * gl_Position.z + _glesFogParams.w, 0.0, 1.0)); _glesFogVar.a = 1.0;\n"
                   "    _glesFogColorPreMul = _glesFogColor * (vec4(1.0)-_glesFogVar);\n";
        default: return std::string();
    }
}

// Starts from emission plus ambient and adds one clamped term per light; the sum itself is not
// clamped. The three string arguments are GLSL expressions, not values.
std::string LightingCode(const FixedFunctionStateGLES& state, const std::string& emission, const std::string& ambient,
                         const std::string& diffuse) {
    std::string s = "    vec3 color        = " + emission + ".rgb + " + ambient + ".rgb * _glesLightModel.ambient.rgb;\n";
    if (state.lightCount > 0) {
        s += "    vec3 eyeNormal    = normalize(_glesNormalMatrix * _glesNormal);\n";
        // The clamp matters for a fresh key, whose count of 255 would otherwise name uniforms that
        // are not declared.
        for (int j = 0; j < std::min<int>(state.lightCount, kMaxFixedFunctionLights); ++j) {
            const std::string jj = N(j), light = "light" + jj;
            s += "    LightSourceParameters " + light + ";\n";
            s += "    " + light + ".diffuse = orvex_LightColor" + jj + ";\n";
            s += "    " + light + ".position = orvex_LightPosition" + jj + ";\n";
            s += "    " + light + ".spotDirection = orvex_SpotDirection" + jj + ".xyz;\n";
            s += "    " + light + ".atten = orvex_LightAtten" + jj + ";\n";
            // Type values other than directional and spot are treated as point lights. Spot and
            // point calls use eyePosition, which main declares for lights only when
            // kFFAllLightsDirectional is clear, so that flag must agree with the packed types.
            const int type = state.GetLightType(j);
            if (type == kFFLightDirectional) s += "    color += computeDirLight(" + light + ", eyeNormal, vertexColor);\n";
            else if (type == kFFLightSpot) s += "    color += computeSpotLight(" + light + ", eyePosition, eyeNormal, vertexColor);\n";
            else s += "    color += computePointLight(" + light + ", eyePosition, eyeNormal, vertexColor);\n";
        }
    }
    // Alpha comes straight from the diffuse colour; lights do not affect it.
    s += "    float alpha = " + diffuse + ".a;\n";
    s += "    v_color = vec4(color, alpha);\n";
    return s;
}

// One combiner source: selector in bits 0-1, modifier (plain, alpha, one minus, one minus alpha) above.
std::string Source(int stage, int selector, int modifier, Target form) {
    // The entry for selector 2 is a placeholder, since the stage constant needs the stage number
    // in its name and is built separately.
    static const char* const kNames[3] = {"prev", "texture", nullptr};
    const std::string name = selector == 3 ? "v_color" : selector == 2 ? "_glesTextureEnvColor" + N(stage) : kNames[selector];
    std::string s = "(" + std::string(modifier == 2 || modifier == 3 ? "vec4(1.0) - " : "") + name + ")";
    if (modifier <= 3) {
        const bool alpha = modifier == 1 || modifier == 3;
        if (form == kTargetColor) s += alpha ? ".aaaa" : ".rgba";
        else if (form == kTargetRGB) s += alpha ? ".aaa" : ".rgb";
        else s += ".a";
    }
    return s;
}

// Byte 0x0D has selector 1 and modifier 3, which for a whole colour gives "(vec4(1.0) -
// texture).aaaa".
std::string SourceByte(int stage, uint32_t byte, Target form) {
    return Source(stage, (int)(byte & 3u), (int)((byte >> 2) & 3u), form);
}

// Decodes one combiner word into an assignment to color: scale in the top byte, then first source,
// operation and second source. For 0x02010100 and a whole colour the result is "color =
// (texture).rgba * (prev).rgba * float(2.0);".
std::string Combiner(int stage, uint32_t word, Target target) {
    const char* type = target == kTargetColor ? "vec4" : target == kTargetRGB ? "vec3" : "float";
    const uint32_t first = (word >> 16) & 0xFFu, second = word & 0xFFu, scale = (word >> 24) & 0xFFu;
    const std::string s1 = SourceByte(stage, first, target), s2 = SourceByte(stage, second, target);
    const char* suffix = target == kTargetColor ? "" : target == kTargetRGB ? ".rgb" : ".a";
    std::string expression;
    // Bit 15 marks the three-source form, where the operation byte instead holds the third source
    // and the form. The low modifier bit is forced on, so the third source is read through its
    // alpha.
    if (word & 0x8000u) {
        const int selector = (int)((word >> 8) & 3u), modifier = (int)(((word >> 10) & 6u) | 1u);
        int form = (int)((word >> 13) & 3u);
        if (form == 2) {
            ErrorString("Combiner function not supported by OpenGLES, defaulting to LERP!");
            form = 0;
        }
        if (form == 0) {
            // mix returns its second argument at weight 1, so the first source is passed second.
            // Word 0x01018000 blends from prev to texture by the alpha of prev.
            expression = "mix(" + s2 + ", " + s1 + ", " + Source(stage, selector, modifier, kTargetAlpha) + ")";
        } else {
            const std::string s3 = Source(stage, selector, modifier, target);
            expression = "(" + s1 + " * " + s3 + (form == 1 ? " + " : " - ") + s2 + ")";
        }
    } else {
        const int operation = (int)((word >> 8) & 0xFFu);
        switch (operation) {
            case 0: expression = s1; break;
            case 1: expression = s1 + " * " + s2; break;
            case 2: expression = "(" + s1 + " + " + s2 + ")"; break;
            case 3: expression = "(" + s1 + " + " + s2 + " - " + type + "(0.5)" + ")"; break;
            case 4: expression = "(" + s1 + " - " + s2 + ")"; break;
            case 6:
            case 7: {
                // The dot products assign all four components from the colour pass, so as an alpha
                // word they add no statement and color.a stays as it was.
                if (target == kTargetAlpha) return std::string();
                suffix = "";
                const std::string a = SourceByte(stage, first, kTargetRGB), b = SourceByte(stage, second, kTargetRGB);
                // Sources hold vectors packed into 0..1. Two values of (1, 0.5, 0.5) become (0.5,
                // 0, 0), and 4 * 0.25 gives 1. Operation 6 keeps the first source's alpha, while 7
                // puts the dot product there too.
                expression = operation == 6
                    ? "vec4(vec3(4.0 * dot(" + a + " - vec3(0.5), " + b + " - vec3(0.5))), " + SourceByte(stage, first, kTargetAlpha) + ")"
                    : "vec4(4.0 * dot(" + a + " - vec3(0.5), " + b + " - vec3(0.5)))";
                break;
            }
            // A constant of the right type keeps the shader compilable after the error is logged.
            default:
                ErrorString(FormatString("Error: Unsupported combiner operation %d\n", operation));
                expression = std::string(type) + "(1.0)";
                break;
        }
    }
    std::string statement = "        color" + std::string(suffix) + " = " + expression;
    // The ".0" is needed because GLSL ES does not convert integers to floats implicitly.
    if (scale != 1) statement += " * float(" + N((int)scale) + ".0)";
    return statement + ";\n";
}

// Returns the negated test, since the shader discards the pixels that fail. For less-or-equal it
// is ">", so an alpha equal to the reference is kept. The default serves greater-or-equal alone,
// because the caller filters out never and always.
const char* FailingComparison(int function) {
    switch (function) {
        case kFuncLess: return ">=";
        case kFuncEqual: return "!=";
        case kFuncLEqual: return ">";
        case kFuncGreater: return "<=";
        case kFuncNotEqual: return "==";
        default: return "<";  // greater or equal
    }
}

}}  // namespace ::ORVEX_FILE_ID

// Appends declarations first, then the lighting functions, then main, as GLSL needs names declared
// before use. Optional uniforms are declared under the same key tests that guard their use, so
// both sides have to change together.
std::string GenerateFixedFunctionVertexShader(const FixedFunctionStateGLES& state, int version) {
    using namespace ORVEX_FILE_ID;
    const std::string in = version >= 300 ? "in " : "attribute ";
    const std::string out = version >= 300 ? "out " : "varying ";
    // GLSL ES 1.00 has no uniform blocks, whatever the device offers.
    const bool blocks = gGraphicsCaps.uniformBuffers && version >= 300;
    const std::string u = blocks ? " " : "uniform ";
    const bool eye = state.NeedsEyePosition();
    const bool invTrans = state.NeedsInverseTranspose();
    const bool lighting = (state.flags & kFFLighting) != 0;
    const int stages = std::min<int>(state.stageCount, kMaxFixedFunctionStages);
    // Colour material works by text substitution: the vertex colour takes the place of the
    // material member wherever these strings are pasted.
    const std::string emission = (state.flags & kFFColorMaterialEmission) ? "vertexColor" : "_glesFrontMaterial.emission";
    const bool ambientDiffuse = (state.flags & kFFColorMaterialAmbientDiffuse) != 0;
    const std::string ambient = ambientDiffuse ? "vertexColor" : "_glesFrontMaterial.ambient";
    const std::string diffuse = ambientDiffuse ? "vertexColor" : "_glesFrontMaterial.diffuse";

    std::string s;
    // The directive must be the first thing in the source. Version 200 writes none, which makes
    // the compiler assume GLSL ES 1.00.
    if (version > 299) s += "#version " + N(version) + " es\n";
    if (blocks) s += "uniform _ffTransform {\n";
    s += "    " + u + "highp mat4 glstate_matrix_mvp;\n";
    if (eye) s += "    " + u + "highp mat4 glstate_matrix_modelview0;\n";
    if (invTrans) s += "    " + u + "highp mat4 glstate_matrix_invtrans_modelview0;\n";
    if (blocks) s += "};\n";
    s += in + "highp vec4 _glesVertex;\n" + in + "mediump vec3 _glesNormal;\n";
    // With no colour stream, a uniform supplies one colour for the whole draw; main copies either
    // into vertexColor, so later code need not know which.
    s += (state.flags & kFFNoVertexColor) ? "uniform lowp vec4 _glesFFColor;\n" : in + "lowp vec4 _glesColor;\n";
    s += out + "lowp vec4 v_color;\n";
    if (state.fogMode > 0) {
        s += "uniform highp vec4 _glesFogParams;\nuniform lowp vec4 _glesFogColor;\n";
        s += out + "lowp vec4 _glesFogColorPreMul;\n" + out + "lowp vec4 _glesFogVar;\n";
    }
    bool anyTextureMatrix = false;
    for (int j = 0; j < stages; ++j) {
        const std::string jj = N(j);
        // The varying declared for each stage must match the fragment shader's loop in name and
        // type: vec3 for cube, vec4 for object coordinates, otherwise vec2.
        s += in + (state.NeedsTextureMatrix(j) ? "highp" : "mediump") + " vec4 _glesMultiTexCoord" + jj + ";\n";
        if (state.IsCube(j)) s += out + "highp vec3 v_texCoord" + jj;
        else if (state.texGen[j] == kTexGenObject) s += out + "highp vec4 v_texGenObjCoord" + jj;
        else s += out + "mediump vec2 v_texCoord" + jj;
        s += ";\n";
        anyTextureMatrix = anyTextureMatrix || state.NeedsTextureMatrixUniform(j);
    }
    // The block is opened only if it will have a member, because GLSL does not allow an empty
    // uniform block.
    if (anyTextureMatrix) {
        if (blocks) s += "uniform _ffUVTransform {\n";
        for (int j = 0; j < stages; ++j)
            if (state.NeedsTextureMatrixUniform(j)) s += u + "highp mat4 glstate_matrix_texture" + N(j) + ";\n";
        if (blocks) s += "};\n";
    }
    if (lighting) {
        s += kLightStructs;
        if (state.lightCount > 0) {
            s += kLightSourceStruct;
            s += "uniform vec4 glstate_lightmodel_ambient;\n";
            // Declares the uniforms of all four lights whatever the count; main reads only those
            // in use.
            for (int j = 0; j < kMaxFixedFunctionLights; ++j) {
                const std::string jj = N(j);
                s += "uniform vec4 orvex_LightColor" + jj + ";\nuniform vec4 orvex_LightPosition" + jj + ";\n";
                s += "uniform vec4 orvex_SpotDirection" + jj + ";\nuniform vec4 orvex_LightAtten" + jj + ";\n";
            }
            s += "uniform mat3 _glesNormalMatrix;\n";
            s += LightFunctions(state, diffuse);
        }
    }
    // The position comes first because the fog code reads its z.
    s += "\nvoid main()\n{\n    gl_Position = glstate_matrix_mvp * _glesVertex;\n";
    // A point draw needs this, since the point size is undefined when the shader does not write
    // it.
    if (state.flags & kFFPoints) s += "    gl_PointSize = 1.0;\n";
    s += (state.flags & kFFNoVertexColor) ? "    vec4 vertexColor = _glesFFColor;\n" : "    vec4 vertexColor = _glesColor;\n";
    // Has to precede the stage and lighting code, both of which can read eyePosition.
    if (eye) s += "    highp vec4 eyePosition  = glstate_matrix_modelview0 * _glesVertex;\n";
    for (int j = 0; j < stages; ++j) s += StageTexCoord(state, j);
    s += FogVertexCode(state.fogMode);
    s += lighting ? LightingCode(state, emission, ambient, diffuse) : "    v_color = vertexColor;\n";
    s += "}\n";
    return s;
}

// Chains the stages through the local `color`, then writes the output and applies the alpha test.
// It reads no lighting fields, flags or texture matrix bits, which lets
// FixedFunctionFragmentKeyLess leave them out.
std::string GenerateFixedFunctionFragmentShader(const FixedFunctionStateGLES& state, int version) {
    using namespace ORVEX_FILE_ID;
    const std::string in = version >= 300 ? "in " : "varying ";
    const int stages = std::min<int>(state.stageCount, kMaxFixedFunctionStages);
    // Functions outside never..greater-or-equal (always, unknown) test nothing.
    const bool alphaTest = state.alphaFunc >= kFuncNever && state.alphaFunc < kFuncAlways;
    std::string s;
    if (version >= 300) s += "#version " + N(version) + " es\n";
    s += in + "lowp vec4 v_color;\n";
    if (alphaTest) s += "uniform lowp float _glesAlphaTestReference;\n";
    if (state.fogMode > 0) s += in + "lowp vec4 _glesFogColorPreMul;\n" + in + "lowp vec4 _glesFogVar;\n";
    for (int j = 0; j < stages; ++j) {
        const std::string jj = N(j);
        if (state.IsCube(j)) s += in + "highp vec3 v_texCoord" + jj + ";\n";
        else if (state.texGen[j] == kTexGenObject) s += in + "highp vec4 v_texGenObjCoord" + jj + ";\n";
        else s += in + "mediump vec2 v_texCoord" + jj + ";\n";
        s += (state.IsCube(j) ? "uniform samplerCube u_sampler" : "uniform sampler2D u_sampler") + jj + ";\n";
        s += "uniform lowp vec4 _glesTextureEnvColor" + jj + ";\n";
    }
    if (version >= 300) s += "out lowp vec4 _glesFragColor;\n";
    s += "\nvoid main()\n{\n    lowp vec4 color = v_color;\n";
    for (int j = 0; j < stages; ++j) {
        const std::string jj = N(j);
        // Declares a local under the name the other modes use for their varying, so the sampling
        // line below is the same for each mode.
        if (!state.IsCube(j) && state.texGen[j] == kTexGenObject)
            s += "\thighp vec2 v_texCoord" + jj + " = v_texGenObjCoord" + jj + ".xy / v_texGenObjCoord" + jj + ".w;\n";
    }
    for (int j = 0; j < stages; ++j) {
        const std::string jj = N(j);
        const char* sampler = version >= 300 ? "texture" : state.IsCube(j) ? "textureCube" : "texture2D";
        // The braces are required: the local `texture` hides the GLSL ES 3.00 function of that
        // name, and the next stage must be able to call it again.
        s += "    {\n        /* Combiner " + jj + " */\n";
        s += "        lowp vec4 texture = " + std::string(sampler) + "(u_sampler" + jj + ", v_texCoord" + jj + ");\n";
        // The copy keeps the earlier result intact. With separate words the RGB statement changes
        // color before the alpha statement runs, and both must read the same input.
        s += "        lowp vec4 prev = " + std::string(j == 0 ? "v_color" : "color") + ";\n";
        // Equal words need just one vec4 statement; different ones are written as an RGB and an
        // alpha statement.
        if (state.colorCombiners[j] != state.alphaCombiners[j]) {
            s += Combiner(j, state.colorCombiners[j], kTargetRGB);
            s += Combiner(j, state.alphaCombiners[j], kTargetAlpha);
        } else {
            s += Combiner(j, state.colorCombiners[j], kTargetColor);
        }
        s += "    }\n";
    }
    s += std::string("    ") + (version >= 300 ? "_glesFragColor" : "gl_FragColor") +
         (state.fogMode > 0 ? " = color * _glesFogVar + _glesFogColorPreMul;\n" : " = color;\n");
    if (alphaTest) {
        // For never, the condition is left out and the discard applies to every pixel.
        if (state.alphaFunc != kFuncNever) {
            s += std::string("    if (color.a ") + FailingComparison(state.alphaFunc) + "_glesAlphaTestReference)\n";
        }
        s += "        discard;\n";
    }
    s += "}\n";
    return s;
}
