/*
 * Builds the source text of a set of image-effect shaders by joining strings, then wraps each text
 * in a Shader object. The pieces nest: a fragment body becomes a full-screen pass, a list of
 * passes becomes a shader, and each public text function returns one complete shader. Text
 * functions share only constant snippets and the helpers, so they can run in any order. GLSL
 * fragments are pasted in unchecked, which means a mistake in one shows up only when the shader
 * text is compiled. Pass order inside a shader matters, because code that draws a chosen pass does
 * so by its position in the list.
 */
#include "Tools/DataBuilder/SecondaryEffectShaders.h"

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Shaders/BuiltinShaderTexts.h"
#include "Runtime/Shaders/Shader.h"
#include "Tools/DataBuilder/BuildObjects.h"

namespace { namespace ORVEX_FILE_ID {

// One pass that draws over whatever is there, without depth; `state` adds blending or a colour mask.
std::string OverlayPass(const std::string& varyings, const std::string& vertex, const std::string& fragment,
                        const std::string& state = "") {
    // `state` is pasted straight after the fog block, so it has to start with a space: " Blend One
    // One" yields "Fog { Mode Off } Blend One One". Left empty, the pass overwrites its target,
    // alpha included.
    return "    Pass {\n        Cull Off ZTest Always ZWrite Off Fog { Mode Off }" + state + "\n" +
           BuiltinPassPrograms(varyings, vertex, fragment) + "\n    }\n";
}

// Vertex-stage declarations only. The text ends in a line break so that a caller can append
// further uniforms or `main` directly.
const char* const kQuadInputs = "attribute vec4 _glesVertex; attribute vec4 _glesMultiTexCoord0;\nuniform mat4 glstate_matrix_mvp;\n";

// A full-screen pass over the main texture: `fragmentBody` sees `uv` and `_MainTex`.
std::string ImagePass(const std::string& uniforms, const std::string& fragmentBody, const std::string& state = "") {
    // `uniforms` lands outside `main` and `fragmentBody` inside it, so helper functions have to
    // travel in `uniforms`. `_MainTex` and `uv` are already declared here and must not be declared
    // again by a caller. GLSL ES gives fragment floats no default precision, which is why the
    // float declarations in these snippets name theirs.
    return OverlayPass("mediump vec2 uv;",
                       std::string(kQuadInputs) + "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; uv = _glesMultiTexCoord0.xy; }",
                       "uniform sampler2D _MainTex;\n" + uniforms + "\nvoid main() {\n" + fragmentBody + "\n}", state);
}

// Joins finished passes into one SubShader. The `_MainTex` property is added here, so `properties`
// holds only the extra ones, each a whole line with its own line break. With the fallback off,
// nothing is drawn in its place on hardware that can't run it.
std::string ImageShader(const std::string& name, const std::string& properties, const std::vector<std::string>& passes) {
    std::string text = "Shader \"" + name + "\" {\nProperties {\n    _MainTex (\"Base (RGB)\", 2D) = \"white\" {}\n" + properties +
                       "}\nSubShader {\n";
    // Passes keep the order of the list, the first being pass 0. Inserting one in the middle
    // renumbers those after it.
    for (const std::string& pass : passes) text += pass;
    return text + "}\nFallback Off\n}\n";
}

// Five taps along one axis of the work texture.
std::string BlurPass(const char* axis) {
    // `axis` is pasted in as the two arguments of a vec2: "1.0, 0.0" steps one texel sideways,
    // "0.0, 1.0" one texel vertically. The weights add up to 0.375 + 2 * 0.25 + 2 * 0.0625 = 1, so
    // flat areas keep their brightness. Running both axes in turn gives a 5 by 5 blur for ten
    // reads instead of 25.
    return ImagePass("uniform mediump vec4 _MainTex_TexelSize;",
                     std::string("mediump vec2 step = vec2(") + axis + ") * _MainTex_TexelSize.xy;\n"
                     "gl_FragColor = texture2D(_MainTex, uv) * 0.375 + (texture2D(_MainTex, uv + step) + texture2D(_MainTex, uv - step)) * 0.25"
                     " + (texture2D(_MainTex, uv + 2.0 * step) + texture2D(_MainTex, uv - 2.0 * step)) * 0.0625;");
}

// Three taps along the offsets vector, alpha blurred with the colour.
const char* const kOffsetsProperty = "    _Offsets (\"Offsets\", Vector) = (0, 0, 0, 0)\n";
// Kept apart from the blur body because the larger shaders list `_Offsets` among their own
// uniforms and would otherwise declare it twice.
const char* const kOffsetsUniform = "uniform mediump vec4 _Offsets;";
// The offsets are added to `uv` unscaled, so they are in texture coordinates and whoever sets them
// has to multiply by the texel size. Weights of 0.5 + 0.25 + 0.25 keep flat areas unchanged, and a
// zero offset turns the blur into a copy.
const char* const kOffsetsBlur =
    "gl_FragColor = texture2D(_MainTex, uv) * 0.5 + (texture2D(_MainTex, uv + _Offsets.xy) + texture2D(_MainTex, uv - _Offsets.xy)) * 0.25;";

// The camera's depth texture as a distance over the far plane: 0 at the eye, 1 at the far plane.
const char* const kLinearDepth =
    "uniform highp sampler2D _CameraDepthTexture; uniform highp vec4 _ZBufferParams;\n"
    "highp float depth01(highp vec2 p) { return 1.0 / (_ZBufferParams.x * texture2D(_CameraDepthTexture, p).r + _ZBufferParams.y); }\n";

// One list for all the glow passes. Of `_GlowParams` the passes read x, the strength of the glow,
// and w, the brightness cut-off.
const char* const kGlowUniforms = "uniform lowp vec4 _GlowTint; uniform mediump vec4 _GlowParams; uniform sampler2D _GlowTex;";

// Blends each pixel towards two taps `span` texels either way along the edge through it, by how
// far the contrast of its diagonal neighbourhood exceeds `threshold`, times `sharpness`; `luma`
// reads brightness from a texel `s`. Straight edges along an axis stay as they are.
std::string EdgeSmoothPass(const std::string& threshold, const std::string& sharpness, const std::string& span, const std::string& luma) {
    // The arguments are GLSL source, so each may be a literal or the name of a uniform. `along` is
    // the brightness gradient turned by a right angle: with 0 on the left and 1 on the right, sw +
    // se - nw - ne = 0 and ne + se - nw - sw = 2, which points up the edge, where both taps match
    // the centre. When the four corners cancel out the length is 0, and the guard avoids the
    // division and leaves the pixel as it was. Alpha comes out as 1, whatever the source held
    // there.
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

// Reads a texel that must be called `s`, so it works only where such a variable is in scope. The
// weights add up to 1, hence white gives exactly 1.
const char* const kLuma = "dot(s.rgb, vec3(0.299, 0.587, 0.114))";

// The passes come before the properties here, the reverse of ImageShader, so that variants without
// properties of their own can leave them out.
std::string EdgeSmoothShader(const std::string& name, const std::vector<std::string>& passes, const std::string& properties = "") {
    return ImageShader("SecondaryGame/Edge Smooth " + name, properties, passes);
}

// Three per-channel rows of a 256-texel lookup, read at texel centres.
const char* const kCurveLookup =
    "lowp vec3 curves(sampler2D lookup, lowp vec3 c) {\n"
    "    mediump vec3 u = (c * 255.0 + 0.5) / 256.0;\n"
    "    return vec3(texture2D(lookup, vec2(u.r, 0.125)).r, texture2D(lookup, vec2(u.g, 0.375)).r, texture2D(lookup, vec2(u.b, 0.625)).r);\n"
    "}\n";

// A fog pass over the corner quad: `fogged` is the fogged length along the view ray, `thinning`
// the height factor (1 for none), both of `dist`, the distance to the point, and `thin`.
std::string FogPass(const std::string& fogged, const std::string& thinning) {
    // The quad's z is an index, not a position: it must be exactly 0, 1, 2 or 3, and `equal` turns
    // it into a selector, so z = 2 gives (0, 0, 1, 0) and picks row 2 of the corner matrix.
    // Position therefore uses z = 0. Interpolated over the quad and scaled by depth, the ray runs
    // from the eye to the visible point. Fog builds up exponentially: density 0.01 over 100 units
    // without thinning gives 1 - exp(-1), about 0.63. Height thins it only above `_Height.x`;
    // below that `thin` stays 1.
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
            "    highp vec3 toPoint = ray * depth01(uv);\n"
            "    highp float dist = length(toPoint);\n"
            "    highp float thin = exp(-max(_CameraWS.y + toPoint.y - _Height.x, 0.0) * _Height.y);\n"
            "    lowp float amount = 1.0 - exp(-_GlobalDensity * (" + fogged + ") * (" + thinning + "));\n"
            "    lowp vec4 c = texture2D(_MainTex, uv);\n"
            "    gl_FragColor = vec4(mix(c.rgb, _FogColor.rgb, amount), c.a);\n"
            "}");
}
// Four taps around each target texel, half a target texel out; the texel size in `_PixelSize`.
const char* const kFourTapDownsample =
    "mediump vec2 d = _PixelSize.xy * 0.5;\n"
    "gl_FragColor = (texture2D(_MainTex, uv + d) + texture2D(_MainTex, uv - d) + texture2D(_MainTex, uv + vec2(d.x, -d.y)) +"
    " texture2D(_MainTex, uv - vec2(d.x, -d.y))) * 0.25;";

// Three taps along the offsets vector, the outer ones weighted by how much blur their alpha asks
// for, so that sharp texels do not bleed into blurred ones.
const char* const kWeightedBlur =
    "lowp vec4 c = texture2D(_MainTex, uv); lowp vec4 a = texture2D(_MainTex, uv + _Offsets.xy); lowp vec4 b = texture2D(_MainTex, uv - _Offsets.xy);\n"
    "mediump float wa = a.a * 0.25; mediump float wb = b.a * 0.25;\ngl_FragColor = (c * 0.5 + a * wa + b * wb) / (0.5 + wa + wb);";

// Copies alpha too. Under an additive blend state the same body adds to the target instead of
// replacing it.
const char* const kCopy = "gl_FragColor = texture2D(_MainTex, uv);";

// Makes the object through `objects` and gives it its source. A failure is logged here and
// reported as null, so callers only have to stop.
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

// The `extract` text is left without its closing semicolon so that one pass can end it as it is
// and another can append a factor of 2 first.
std::string FlashGlowShaderText() {
    using namespace ORVEX_FILE_ID;
    // What is brighter than the cut-off in w survives extraction; the flash lowers the cut-off.
    const std::string extract = "lowp vec4 c = texture2D(_MainTex, uv);\ngl_FragColor = max(c - vec4(_GlowParams.w), vec4(0.0))";
    // Passes in order: untinted composite, extraction, horizontal blur, vertical blur, tinted
    // composite, extraction at double strength. With the defaults the glow is added at 0.0625 * 4
    // = 0.25 of its value. A cut-off of 0.5 turns a channel of 0.8 into 0.3, or 0.6 in the doubled
    // pass, and 0.4 into 0; the `max` stops dark pixels from going negative.
    return ImageShader(
        "SecondaryGame/Flash Glow",
        "    _GlowTint (\"Tint\", Color) = (1, 1, 1, 1)\n    _GlowParams (\"Parameters\", Vector) = (0.0625, 0, 0, 0.5)\n"
        "    _GlowTex (\"Glow\", 2D) = \"black\" {}\n",
        {ImagePass(kGlowUniforms, "gl_FragColor = texture2D(_MainTex, uv) + texture2D(_GlowTex, uv) * _GlowParams.x * 4.0;"),
         ImagePass(kGlowUniforms, extract + ";"), BlurPass("1.0, 0.0"), BlurPass("0.0, 1.0"),
         ImagePass(kGlowUniforms, "gl_FragColor = texture2D(_MainTex, uv) + texture2D(_GlowTex, uv) * _GlowTint * _GlowParams.x * 4.0;"),
         ImagePass(kGlowUniforms, extract + " * 2.0;")});
}

// Adds a grain texture that can repeat over the screen independently of the image below it.
std::string TiledGrainShaderText() {
    using namespace ORVEX_FILE_ID;
    // Built on OverlayPass because two sets of coordinates are needed: the quad's texture
    // coordinates address the grain and may run past 1 to tile it, while the image is read at the
    // vertex position. The quad's corners must therefore lie at 0 and 1 in x and y.
    const std::string pass = OverlayPass(
        "mediump vec2 uv; mediump vec2 screenUv;",
        std::string(kQuadInputs) +
            "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; uv = _glesMultiTexCoord0.xy; screenUv = _glesVertex.xy; }",
        "uniform sampler2D _MainTex; uniform sampler2D _GrainTex; uniform mediump float _GrainAmount;\n"
        "void main() { lowp vec4 c = texture2D(_MainTex, screenUv);\n"
        "gl_FragColor = vec4(c.rgb + vec3((texture2D(_GrainTex, uv).r - 0.5) * _GrainAmount), c.a); }");
    // Grain is centred on 0.5, so it brightens as much as it darkens: at the default amount a
    // grain of 1 adds 0.0375 and a grain of 0 takes away 0.0375. The default gray texture thus
    // leaves the image almost as it was.
    return ImageShader("SecondaryGame/Tiled Grain",
                       "    _GrainTex (\"Grain\", 2D) = \"gray\" {}\n    _GrainAmount (\"Amount\", Float) = 0.075\n", {pass});
}

// A single pass whose direction and width come wholly from `_Offsets`; blurring both ways takes
// two draws with different offsets.
std::string SimpleBlurShaderText() {
    using namespace ORVEX_FILE_ID;
    return ImageShader("SecondaryGame/Simple Blur", kOffsetsProperty, {ImagePass(kOffsetsUniform, kOffsetsBlur)});
}

std::string BlurCompositeShaderText() {
    using namespace ORVEX_FILE_ID;
    // The threshold is taken off before scaling, and the `max` keeps a blurred value below it from
    // darkening the image. With blurred 0.8, threshold 0.2 and intensity 0.5, the pass adds 0.3.
    return ImageShader("SecondaryGame/Blur Composite",
                       "    _BlurTex (\"Blurred\", 2D) = \"black\" {}\n    _Intensity (\"Intensity\", Float) = 0.5\n"
                       "    _Threshold (\"Threshold\", Float) = 0\n",
                       {ImagePass("uniform sampler2D _BlurTex; uniform mediump float _Intensity; uniform mediump float _Threshold;",
                                  "gl_FragColor = texture2D(_MainTex, uv) + max(texture2D(_BlurTex, uv) - vec4(_Threshold), vec4(0.0)) * _Intensity;")});
}

// Holds every step of the shafts in one shader: masking the bright sky near the sun, smearing that
// mask along lines through the sun, and laying the result over the image.
std::string SunShaftsShaderText() {
    using namespace ORVEX_FILE_ID;
    const std::string uniforms =
        "uniform mediump vec4 _BlurRadius; uniform mediump vec4 _SunPosition; uniform mediump float _SkyWeight;\n"
        "uniform lowp vec4 _SunColor; uniform sampler2D _ShaftTex; uniform sampler2D _SkyTex; uniform highp sampler2D _CameraDepthTexture;";
    // Strongest at the sun, gone at the reach in w.
    const std::string nearSun = "mediump float nearSun = clamp(1.0 - length(_SunPosition.xy - uv) / _SunPosition.w, 0.0, 1.0);\n";
    // Opens both composites, which differ only in how they combine `c` and `s`.
    const std::string shafts = "lowp vec4 c = texture2D(_MainTex, uv); lowp vec4 s = texture2D(_ShaftTex, uv) * _SunColor;\n";
    // Passes in order: screen composite, radial blur, sky mask from depth, sky mask from a
    // sky-only image, additive composite. The blur takes six taps from the pixel towards the sun,
    // each `_BlurRadius` of the way further, so a radius of 0.1 reaches half way. The depth mask
    // tests the raw depth value, not a linear one. Screen blending cannot overshoot: 0.6 with
    // shafts of 0.5 gives 1 - 0.4 * 0.5 = 0.8, where adding gives 1.1. Its clamp keeps a strong
    // shaft from turning the factor negative.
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
    // Without a blend state the zeros replace colour and alpha wherever the drawn geometry covers
    // the target, and nowhere else, so the quad decides which part is cleared.
    return ImageShader("SecondaryGame/Shaft Clear", "", {ImagePass("", "gl_FragColor = vec4(0.0);")});
}

std::string ScreenDistortionShaderText() {
    using namespace ORVEX_FILE_ID;
    // The swapped `uv.yx` makes the sideways shift depend on height and the vertical shift on the
    // horizontal position, which bends straight lines instead of stretching them. The sine runs
    // through four full waves across the image. At uv.y = 0.0625 it peaks, and the default
    // strength then shifts the sample by 0.01, one hundredth of the width.
    return ImageShader("SecondaryGame/Screen Distortion", "    _Strength (\"Strength\", Vector) = (0.01, 0.01, 0.01, 0.01)\n",
                       {ImagePass("uniform mediump vec4 _Strength;",
                                  "mediump vec2 wobble = sin(uv.yx * 25.1327) * _Strength.xy;\n"
                                  "gl_FragColor = texture2D(_MainTex, uv + wobble);")});
}

std::string QuarterPrepassShaderText() {
    using namespace ORVEX_FILE_ID;
    // Pass 0 copies; pass 1 fades towards grey, where a `_FinalMix` of 0 keeps the colour and 1
    // removes it. At the default 0.2 pure red turns into about (0.86, 0.06, 0.06).
    return ImageShader("SecondaryGame/Quarter Prepass", "    _FinalMix (\"Final Mix\", Float) = 0.2\n",
                       {ImagePass("", "gl_FragColor = texture2D(_MainTex, uv);"),
                        ImagePass("uniform mediump float _FinalMix;",
                                  "lowp vec4 c = texture2D(_MainTex, uv);\n"
                                  "gl_FragColor = vec4(mix(c.rgb, vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), _FinalMix), c.a);")});
}

// Darkens pixels where depth or normal changes sharply between two diagonal neighbours.
std::string DepthNormalsEdgeShaderText() {
    using namespace ORVEX_FILE_ID;
    const std::string uniforms =
        "uniform sampler2D _CameraDepthNormalsTexture; uniform mediump vec4 _CameraDepthNormalsTexture_TexelSize;\n"
        "uniform mediump vec4 _Sensitivity; uniform lowp float _EdgesOnly; uniform lowp vec4 _BgColor;";
    // The depth is packed in zw, the normal's view-space xy in xy.
    const auto edge = [](const char* normalsTerm) {
        // `normalsTerm` is a GLSL expression over the samples `a` and `b`, which lie one texel
        // either way along a diagonal. Unpacking the depth is linear, so the packed difference can
        // be unpacked in one dot product instead of two. Either jump reaching 0.1 after its
        // sensitivity counts as an edge, for example a depth difference of 0.05 at a sensitivity
        // of 2. On an edge the output is 0 in alpha as well as colour.
        return std::string("mediump vec2 d = _CameraDepthNormalsTexture_TexelSize.xy;\n"
                           "mediump vec4 a = texture2D(_CameraDepthNormalsTexture, uv + d); mediump vec4 b = texture2D(_CameraDepthNormalsTexture, uv - d);\n"
                           "mediump float depthJump = abs(dot(a.zw - b.zw, vec2(1.0, 1.0 / 255.0))) * _Sensitivity.x;\n"
                           "mediump float normalJump = ") + normalsTerm + ";\n"
                           "lowp float edge = step(0.1, max(depthJump, normalJump));\n"
                           "lowp vec4 c = mix(texture2D(_MainTex, uv), _BgColor, _EdgesOnly);\ngl_FragColor = c * (1.0 - edge);";
    };
    // Pass 0 looks at depth and normals; pass 1 passes a constant 0 for the normal term and so
    // reacts to depth alone. Setting `_EdgesOnly` to 1 swaps the image for the background colour
    // under the lines.
    return ImageShader("SecondaryGame/Depth Normals Edges",
                       "    _BgColor (\"Background\", Color) = (1, 1, 1, 1)\n    _EdgesOnly (\"Edges Only\", Float) = 0\n",
                       {ImagePass(uniforms, edge("length(a.xy - b.xy) * _Sensitivity.y")), ImagePass(uniforms, edge("0.0"))});
}

std::string EdgeSmoothDefaultShaderText() {
    using namespace ORVEX_FILE_ID;
    // Smoothing starts at a contrast of 0.1 and is complete at 0.1 + 1 / 8 = 0.225; a contrast of
    // 0.15 gets a weight of 0.4.
    return EdgeSmoothShader("Default", {EdgeSmoothPass("0.1", "8.0", "1.0", kLuma)});
}

std::string EdgeSmoothAnisoShaderText() {
    using namespace ORVEX_FILE_ID;
    // Reacts from a contrast of 0.05 and is at full weight by 0.175. The span of 1.5 places the
    // taps further out than the default variant does.
    return EdgeSmoothShader("Aniso", {EdgeSmoothPass("0.05", "8.0", "1.5", kLuma)});
}

std::string EdgeSmoothSecondShaderText() {
    using namespace ORVEX_FILE_ID;
    // Brightness here is the strongest channel, so pure blue counts as 1 where the weighted sum
    // would give 0.114, and coloured edges are found more readily. The lower sharpness spreads the
    // ramp from 0.1 to 0.35.
    return EdgeSmoothShader("Second", {EdgeSmoothPass("0.1", "4.0", "0.75", "max(max(s.r, s.g), s.b)")});
}

std::string EdgeSmoothTunedShaderText() {
    using namespace ORVEX_FILE_ID;
    // Passes uniform names where the other variants pass numbers, which leaves the limits to the
    // material. At the defaults the ramp runs from 0.2 to 0.2 + 1 / 18, about 0.256. The two
    // passes differ only in how far out they sample.
    return EdgeSmoothShader("Tuned",
                            {EdgeSmoothPass("_EdgeThreshold", "_EdgeSharpness", "1.0", kLuma),
                             EdgeSmoothPass("_EdgeThreshold", "_EdgeSharpness", "2.0", kLuma)},
                            "    _EdgeThreshold (\"Threshold\", Float) = 0.2\n    _EdgeSharpness (\"Sharpness\", Float) = 18\n");
}

std::string EdgeSmoothDirectShaderText() {
    using namespace ORVEX_FILE_ID;
    // With no threshold and a factor of 1000, a contrast of 0.001 already gives full weight, so
    // the blend is in effect on or off.
    return EdgeSmoothShader("Direct", {EdgeSmoothPass("0.0", "1000.0", "1.0", kLuma)});
}

std::string EdgeSmoothTwoPassShaderText() {
    using namespace ORVEX_FILE_ID;
    // Pass 0 stores the brightness in alpha, and the other two read it back with "s.a" instead of
    // working it out for each of their five texels. They need a source prepared that way: an image
    // with constant alpha shows no contrast and comes out unsmoothed. The texel is named `s`
    // because the brightness expression demands it.
    return EdgeSmoothShader("Two Pass", {ImagePass("", std::string("lowp vec4 s = texture2D(_MainTex, uv);\ngl_FragColor = vec4(s.rgb, ") +
                                                           kLuma + ");"),
                                         EdgeSmoothPass("0.1", "8.0", "1.0", "s.a"), EdgeSmoothPass("0.1", "8.0", "2.0", "s.a")});
}

std::string BloomGhostShaderText() {
    using namespace ORVEX_FILE_ID;
    // Subtracting the centred position mirrors the sample through the middle of the screen. At uv
    // 0.9 the centred value is 0.4, so ghost A reads 0.3, B reads 0.1, C reads -0.14 and D, which
    // is not mirrored, reads 0.76. Ghost C can leave the 0 to 1 range, so the texture's wrap mode
    // shows there. The result is added to what the target already holds.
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
    // `d` runs from -1 to 1 on each axis. At the default amount the centre keeps its full
    // brightness, the middle of a side has dot(d, d) = 1 and drops to half, and a corner has 2 and
    // goes black.
    return ImageShader("SecondaryGame/Bloom Vignette", "    _VignetteAmount (\"Amount\", Float) = 1\n",
                       {ImagePass("uniform mediump float _VignetteAmount;",
                                  "mediump vec2 d = (uv - 0.5) * 2.0;\n"
                                  "gl_FragColor = texture2D(_MainTex, uv) * (1.0 - _VignetteAmount * clamp(dot(d, d) * 0.5, 0.0, 1.0));")});
}

std::string BloomAddShaderText() {
    using namespace ORVEX_FILE_ID;
    // The additive blend makes the target the running sum, so it has to hold valid content before
    // this pass draws; over an uncleared target old values would be added in.
    return ImageShader("SecondaryGame/Bloom Add", "    _Intensity (\"Intensity\", Float) = 1\n",
                       {ImagePass("uniform mediump float _Intensity;", "gl_FragColor = texture2D(_MainTex, uv) * _Intensity;", " Blend One One")});
}

// Merges bloom with the image in two ways, and carries a small downsampling pass alongside.
std::string BloomCompositeShaderText() {
    using namespace ORVEX_FILE_ID;
    const char* const uniforms = "uniform sampler2D _ColorBuffer; uniform mediump float _Intensity; uniform mediump vec4 _MainTex_TexelSize;";
    // The roles are the reverse of the usual: the bloom arrives as `_MainTex` and the image as
    // `_ColorBuffer`. `_Intensity` scales the bloom alone.
    const char* const bloom = "lowp vec4 c = texture2D(_ColorBuffer, uv); lowp vec4 b = texture2D(_MainTex, uv) * _Intensity;\n";
    // Passes in order: additive, screen, four-tap average. The screen pass clamps the bloom so
    // that an intensity above 1 cannot push the factor below 0; image 0.5 with bloom 1 gives 1.
    // The third pass reads a full texel out along both diagonals and ignores the image and the
    // intensity.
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
    // `_Threshold` is highp because its y may be very large, beyond what the lower precisions are
    // bound to hold.
    const char* const uniforms =
        "uniform mediump vec4 _Offsets; uniform highp vec4 _Threshold; uniform lowp vec4 _TintColor; uniform mediump float _StretchWidth;";
    // Passes in order: copy, stretch, threshold, tint. The stretch averages the centre and three
    // taps each way with equal weight; dividing the width by 3 puts the outermost tap at the full
    // width, 3.5 offsets out by default. The default threshold pair takes off 0.3 and multiplies
    // by 1.43, which brings a full 1 back to about 1. The loop bounds are constants because GLSL
    // ES 2 does not have to accept others.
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
    // Subtracts, rescales, then boosts: at the defaults a channel of 0.8 becomes 0.3 * 2 * 1.5 =
    // 0.9, and 0.5 or less becomes 0. The `min` keeps the scale finite when the threshold is 1, as
    // in the stretch shader.
    return ImageShader("SecondaryGame/Bloom Bright Pass",
                       "    _Threshold (\"Threshold\", Vector) = (0.5, 2, 0, 0)\n    _BrightBoost (\"Boost\", Float) = 0.5\n",
                       {ImagePass("uniform highp vec4 _Threshold; uniform mediump float _BrightBoost;",
                                  "gl_FragColor = max(texture2D(_MainTex, uv) - vec4(_Threshold.x), vec4(0.0)) * min(_Threshold.y, 1.0e4)"
                                  " * (1.0 + _BrightBoost);")});
}

std::string CurveColorShaderText() {
    using namespace ORVEX_FILE_ID;
    // Each channel is looked up on its own row, at the centres of the first three rows of a
    // texture four texels high: 0.125, 0.375 and 0.625. Horizontally 0 maps to 0.5 / 256 and 1 to
    // 255.5 / 256, the centres of the first and last texels, so filtering never mixes in the
    // opposite end. Alpha passes through.
    return ImageShader("SecondaryGame/Curve Color", "    _RgbTex (\"Curves\", 2D) = \"grey\" {}\n",
                       {ImagePass(std::string("uniform sampler2D _RgbTex;\n") + kCurveLookup,
                                  "lowp vec4 c = texture2D(_MainTex, uv);\ngl_FragColor = vec4(curves(_RgbTex, c.rgb), c.a);")});
}

std::string CurveColorDepthShaderText() {
    using namespace ORVEX_FILE_ID;
    // Two sets of curves are applied to the same pixel and mixed by depth. `_ZCurve` remaps the
    // linear depth into the share of the far curves, so its shape, not the distance itself,
    // decides where the change happens. Its black default gives a share of 0 and shows only the
    // near curves.
    return ImageShader("SecondaryGame/Curve Color Depth",
                       "    _RgbTex (\"Curves\", 2D) = \"grey\" {}\n    _ZCurve (\"Depth Curve\", 2D) = \"black\" {}\n"
                       "    _RgbDepthTex (\"Far Curves\", 2D) = \"grey\" {}\n",
                       {ImagePass(std::string("uniform sampler2D _RgbTex; uniform sampler2D _ZCurve; uniform sampler2D _RgbDepthTex;\n") +
                                      kCurveLookup + kLinearDepth,
                                  "lowp vec4 c = texture2D(_MainTex, uv);\n"
                                  "lowp float far = texture2D(_ZCurve, vec2((clamp(depth01(uv), 0.0, 1.0) * 255.0 + 0.5) / 256.0, 0.5)).r;\n"
                                  "gl_FragColor = vec4(mix(curves(_RgbTex, c.rgb), curves(_RgbDepthTex, c.rgb), far), c.a);")});
}

std::string CurveSelectiveShaderText() {
    using namespace ORVEX_FILE_ID;
    // Replacement is full for an exact match and fades out with distance in RGB: 0.125 away gives
    // one half, 0.25 or more gives nothing. Matching pixels move towards one flat colour, so their
    // own shading is lost as the match gets closer.
    return ImageShader("SecondaryGame/Curve Color Selective",
                       "    _SelectFromColor (\"From\", Color) = (1, 1, 1, 1)\n    _SelectToColor (\"To\", Color) = (1, 1, 1, 1)\n",
                       {ImagePass("uniform lowp vec4 _SelectFromColor; uniform lowp vec4 _SelectToColor;",
                                  "lowp vec4 c = texture2D(_MainTex, uv);\n"
                                  "lowp float near = 1.0 - smoothstep(0.0, 0.25, distance(c.rgb, _SelectFromColor.rgb));\n"
                                  "gl_FragColor = vec4(mix(c.rgb, _SelectToColor.rgb, near), c.a);")});
}

std::string HeightFogShaderText() {
    using namespace ORVEX_FILE_ID;
    // `_StartDistance.x` holds the reciprocal of the start distance and y the longest stretch that
    // can be fogged. With x = 0.1 and y = 50, a point at 5 units gets 0, one at 30 gets 20, and
    // one at 200 gets 50. The inner `max` keeps the upper bound from falling under the lower, for
    // which GLSL leaves `clamp` undefined.
    const char* const fromStart = "clamp(dist - 1.0 / _StartDistance.x, 0.0, max(_StartDistance.y, 0.0))";
    // Passes in order: distance and height together, distance alone, height alone. The last fogs
    // the whole ray from the eye, with no start distance or limit.
    return ImageShader("SecondaryGame/Height Fog",
                       "    _FogColor (\"Fog Colour\", Color) = (0.5, 0.5, 0.5, 1)\n    _GlobalDensity (\"Density\", Float) = 0.01\n",
                       {FogPass(fromStart, "thin"), FogPass(fromStart, "1.0"), FogPass("dist", "thin")});
}

std::string DepthBlurDepthShaderText() {
    using namespace ORVEX_FILE_ID;
    // Packs the linear depth into alpha beside the colour, so later passes can get both from one
    // read. This replaces whatever alpha the image had.
    return ImageShader("SecondaryGame/Depth Blur Depth", "",
                       {ImagePass(kLinearDepth, "gl_FragColor = vec4(texture2D(_MainTex, uv).rgb, clamp(depth01(uv), 0.0, 1.0));")});
}

std::string DepthBlurCompositeShaderText() {
    using namespace ORVEX_FILE_ID;
    // Reads three images: the sharp colour from `_MainTex`, the blurred colour from `_HalfTex`,
    // and the blur amount from the alpha of `_FullTex`. An alpha of 0.5 at the default intensity
    // mixes in 0.25 of the blurred image. The amount is clamped, so a higher intensity makes the
    // blur complete sooner and never overshoots.
    return ImageShader("SecondaryGame/Depth Blur Composite",
                       "    _FullTex (\"Full\", 2D) = \"black\" {}\n    _HalfTex (\"Half\", 2D) = \"black\" {}\n"
                       "    _Strength (\"Intensity\", Float) = 0.5\n",
                       {ImagePass("uniform sampler2D _FullTex; uniform sampler2D _HalfTex; uniform mediump float _Strength;",
                                  "lowp vec4 c = texture2D(_MainTex, uv);\n"
                                  "mediump float far = clamp(texture2D(_FullTex, uv).a * _Strength, 0.0, 1.0);\n"
                                  "gl_FragColor = vec4(mix(c.rgb, texture2D(_HalfTex, uv).rgb, far), c.a);")});
}

// Near and far blur are handled separately: `nearSharp` falls only in front of the focal depth and
// `farSharp` only behind it. With the default focus of 0.2 and width of 1, depth 0 has a near
// sharpness of 0.8 and depth 0.7 a far sharpness of 0.5. The small floor on the width prevents a
// division by zero.
std::string SimpleDepthOfFieldShaderText() {
    using namespace ORVEX_FILE_ID;
    // Alpha carries sharpness: 1 in focus, 0 fully blurred, over the curve width in w about the
    // focal depth in y.
    const std::string uniforms =
        std::string(kLinearDepth) +
        "\nuniform sampler2D _FocusTex; uniform sampler2D _BlurTex; uniform highp vec4 _CurveParams; uniform mediump vec4 _Offsets;\n"
        "highp float nearSharp(highp float d) { return 1.0 - clamp((_CurveParams.y - d) / max(_CurveParams.w, 0.0001), 0.0, 1.0); }\n"
        "highp float farSharp(highp float d) { return 1.0 - clamp((d - _CurveParams.y) / max(_CurveParams.w, 0.0001), 0.0, 1.0); }";
    // Passes in order: near sharpness into alpha, mix of focus and blurred images, copy, blur, red
    // display of what is out of focus, near mix that also writes far sharpness, blur again, and
    // the lower of two sharpness values. The mixes take `_FocusTex` alpha as the weight, so that
    // texture must have been through a pass that writes sharpness. The blur passes soften this
    // alpha together with the colour.
    return ImageShader(
        "SecondaryGame/Simple Depth Of Field",
        "    _FocusTex (\"Focus\", 2D) = \"black\" {}\n    _BlurTex (\"Blurred\", 2D) = \"black\" {}\n"
        "    _CurveParams (\"Curve\", Vector) = (0, 0.2, 1, 1)\n" + std::string(kOffsetsProperty),
        {ImagePass(uniforms, "lowp vec4 c = texture2D(_MainTex, uv);\ngl_FragColor = vec4(c.rgb, nearSharp(depth01(uv)));"),
         ImagePass(uniforms, "lowp vec4 f = texture2D(_FocusTex, uv);\n"
                             "gl_FragColor = vec4(mix(texture2D(_BlurTex, uv).rgb, f.rgb, f.a), texture2D(_MainTex, uv).a);"),
         ImagePass(uniforms, kCopy), ImagePass(uniforms, kOffsetsBlur),
         ImagePass(uniforms, "lowp vec4 f = texture2D(_FocusTex, uv);\ngl_FragColor = vec4(mix(vec3(1.0, 0.0, 0.0), f.rgb, f.a), 1.0);"),
         ImagePass(uniforms, "lowp vec4 f = texture2D(_FocusTex, uv); lowp vec4 c = texture2D(_MainTex, uv);\n"
                             "gl_FragColor = vec4(mix(f.rgb, c.rgb, f.a), farSharp(depth01(uv)));"),
         ImagePass(uniforms, kOffsetsBlur),
         ImagePass(uniforms, "lowp vec4 b = texture2D(_MainTex, uv);\ngl_FragColor = vec4(b.rgb, min(b.a, texture2D(_FocusTex, uv).a));")});
}

// The blur functions are 0 within `_FocusCurve.z` of the focal depth and rise linearly outside it.
// At the defaults, with focus 0.1, no range and slope 2, a depth of 0.35 gives a far blur of 0.5.
// Slopes are capped at 10000 so that an infinite one cannot meet a zero distance and produce an
// undefined product. Note that alpha means the opposite here to the simple depth of field, where 1
// is sharp.
std::string LayeredFocusShaderText() {
    using namespace ORVEX_FILE_ID;
    // Alpha carries how much blur a texel wants: 0 in focus, 1 fully blurred. The curve holds the
    // near and far slopes, half the in-focus range and the focal depth.
    const std::string uniforms =
        std::string(kLinearDepth) +
        "\nuniform sampler2D _DefocusTex; uniform sampler2D _MediumTex; uniform sampler2D _ForegroundTex;\n"
        "uniform highp vec4 _FocusCurve; uniform mediump vec4 _PixelSize; uniform mediump vec4 _BokehThreshold; uniform mediump float _ForegroundSpread;\n"
        "highp float farBlur(highp float d) { return clamp((d - _FocusCurve.w - _FocusCurve.z) * min(_FocusCurve.y, 10000.0), 0.0, 1.0); }\n"
        "highp float nearBlur(highp float d) { return clamp((_FocusCurve.w - _FocusCurve.z - d) * min(_FocusCurve.x, 10000.0), 0.0, 1.0); }\n"
        "mediump float bokehCandidate(lowp vec4 c) {\n"
        "    return step(_BokehThreshold.y, dot(c.rgb, vec3(0.299, 0.587, 0.114))) * step(_BokehThreshold.x, c.a); }";
    // Tints the frame with a flat colour by a blur amount, to make the blurred areas visible. Both
    // arguments are GLSL text, and `amount` may use the frame's texel `c`.
    const auto overlay = [&uniforms](const char* colour, const char* amount) {
        return ImagePass(uniforms, std::string("lowp vec4 c = texture2D(_MainTex, uv);\ngl_FragColor = vec4(mix(c.rgb, vec3(") + colour + "), " +
                                       amount + "), 1.0);");
    };
    // Passes 0 to 5: mix in the defocused image, green and red blur displays, far blur, foreground
    // mix, near blur. Passes 6 to 11: downsample, copy, additive copy, copy, dimmed highlights,
    // highlights alone. The far blur pass writes only alpha, so the target must have an alpha
    // channel and its colour survives for the mix of pass 0. A highlight needs a brightness of at
    // least 0.55 and a blur of at least 0.1 by default; pass 10 then leaves it 1 - 0.95 = 5
    // percent of its light, while pass 11 keeps it whole and blacks out the rest.
    return ImageShader(
        "SecondaryGame/Layered Focus",
        "    _DefocusTex (\"Defocused\", 2D) = \"black\" {}\n    _MediumTex (\"Medium\", 2D) = \"black\" {}\n"
        "    _ForegroundTex (\"Foreground\", 2D) = \"black\" {}\n    _FocusCurve (\"Curve\", Vector) = (2, 2, 0, 0.1)\n"
        "    _PixelSize (\"Texel Size\", Vector) = (0.002, 0.002, 0, 0)\n    _BokehThreshold (\"Bokeh Threshold\", Vector) = (0.1, 0.55, 0.95, 0)\n"
        "    _ForegroundSpread (\"Foreground Spread\", Float) = 1.15\n",
        {ImagePass(uniforms, "lowp vec4 c = texture2D(_MainTex, uv);\ngl_FragColor = vec4(mix(c.rgb, texture2D(_DefocusTex, uv).rgb, c.a), c.a);"),
         overlay("0.0, 1.0, 0.0", "max(c.a, texture2D(_ForegroundTex, uv).a)"), overlay("1.0, 0.0, 0.0", "c.a"),
         ImagePass(uniforms, "gl_FragColor = vec4(0.0, 0.0, 0.0, farBlur(depth01(uv)));", " ColorMask A"),
         ImagePass(uniforms, "lowp vec4 c = texture2D(_MainTex, uv); lowp vec4 f = texture2D(_ForegroundTex, uv);\n"
                             "gl_FragColor = vec4(mix(c.rgb, f.rgb, clamp(max(c.a, f.a) * _ForegroundSpread, 0.0, 1.0)), 1.0);"),
         ImagePass(uniforms, "gl_FragColor = vec4(texture2D(_MainTex, uv).rgb, nearBlur(depth01(uv)));"),
         ImagePass(uniforms, kFourTapDownsample), ImagePass(uniforms, kCopy), ImagePass(uniforms, kCopy, " Blend One One"),
         ImagePass(uniforms, kCopy),
         ImagePass(uniforms, "lowp vec4 c = texture2D(_MainTex, uv);\n"
                             "gl_FragColor = vec4(c.rgb * (1.0 - bokehCandidate(c) * _BokehThreshold.z), c.a);"),
         ImagePass(uniforms, "lowp vec4 c = texture2D(_MainTex, uv);\ngl_FragColor = c * bokehCandidate(c);")});
}

// Blurs for a source whose alpha is the wanted amount of blur, as the layered focus passes write
// it.
std::string LayeredBlurShaderText() {
    using namespace ORVEX_FILE_ID;
    const std::string uniforms = "uniform mediump vec4 _Offsets; uniform sampler2D _LowTex; uniform sampler2D _MediumTex; uniform sampler2D _BlurSourceTex;";
    // The foreground's blur grows its reach: alpha takes the widest of the taps and the source.
    const std::string foreground =
        "lowp vec4 c = texture2D(_MainTex, uv); lowp vec4 a = texture2D(_MainTex, uv + _Offsets.xy); lowp vec4 b = texture2D(_MainTex, uv - _Offsets.xy);\n"
        "gl_FragColor = vec4((c * 0.5 + (a + b) * 0.25).rgb, max(max(a.a, b.a), max(c.a, texture2D(_BlurSourceTex, uv).a)));";
    // Passes in order: weighted blur, foreground blur twice, mix of the medium and low images,
    // plain blur. In the weighted blur, one neighbour with alpha 1 and one with 0 gives (0.5 c +
    // 0.25 a) / 0.75; with both at 0 the texel stays as it is, and the divisor is never under 0.5.
    // The two foreground passes are the same text and keep separate numbers. The mix takes its
    // weight from the alpha of the medium image and hands it on.
    return ImageShader(
        "SecondaryGame/Layered Blur",
        std::string(kOffsetsProperty) + "    _LowTex (\"Low\", 2D) = \"black\" {}\n    _MediumTex (\"Medium\", 2D) = \"black\" {}\n"
                                        "    _BlurSourceTex (\"Blur Source\", 2D) = \"black\" {}\n",
        {ImagePass(uniforms, kWeightedBlur), ImagePass(uniforms, foreground), ImagePass(uniforms, foreground),
         ImagePass(uniforms, "lowp vec4 m = texture2D(_MediumTex, uv);\ngl_FragColor = vec4(mix(m.rgb, texture2D(_LowTex, uv).rgb, m.a), m.a);"),
         ImagePass(uniforms, kOffsetsBlur)});
}

// Needs a mesh with two sets of texture coordinates whose positions are already in clip space,
// since no matrix is applied. A corner of (1, 1) moves by the full scale and (0, 0) by its
// negative, so a scale of 0.1 makes a sprite 0.2 wide in clip units and a scale of 0 leaves
// nothing to draw.
std::string LayeredBokehShaderText() {
    using namespace ORVEX_FILE_ID;
    // Each sprite is a collapsed quad at its cell: the corner in the first texture coordinates
    // opens it by the scale, the cell in the second picks its light from the bokeh texture.
    const std::string pass = OverlayPass(
        "mediump vec2 uv; mediump vec2 cell;",
        "attribute vec4 _glesVertex; attribute vec4 _glesMultiTexCoord0; attribute vec4 _glesMultiTexCoord1;\nuniform highp vec4 _SpriteScale;\n"
        "void main() { uv = _glesMultiTexCoord0.xy; cell = _glesMultiTexCoord1.xy;\n"
        "gl_Position = vec4(_glesVertex.xy + (uv * 2.0 - 1.0) * _SpriteScale.xy, 0.0, 1.0); }",
        "uniform sampler2D _MainTex; uniform sampler2D _BokehInfoTex; uniform mediump float _Intensity;\n"
        "void main() { gl_FragColor = texture2D(_MainTex, uv) * texture2D(_BokehInfoTex, cell + vec2(0.0001)) * _Intensity; }",
        " Blend One One");
    // The additive blend makes the order of the sprites irrelevant and lets overlapping ones
    // brighten each other. A cell that is black in the bokeh texture adds nothing, though its
    // sprite is still drawn.
    return ImageShader("SecondaryGame/Layered Bokeh",
                       "    _BokehInfoTex (\"Bokeh\", 2D) = \"black\" {}\n    _SpriteScale (\"Scale\", Vector) = (0.1, 0.1, 0.5, 0.5)\n"
                       "    _Intensity (\"Intensity\", Float) = 0.15\n",
                       {pass});
}

std::string HeightBlurShaderText() {
    using namespace ORVEX_FILE_ID;
    const std::string uniforms = "uniform mediump vec4 _Offsets; uniform sampler2D _BlurTexA; uniform sampler2D _BlurTexB;";
    // The first two passes are identical weighted blurs driven by `_Offsets`; the third averages
    // two finished blurs, alpha included, and ignores `_MainTex`.
    return ImageShader("SecondaryGame/Height Blur",
                       std::string(kOffsetsProperty) + "    _BlurTexA (\"Input A\", 2D) = \"black\" {}\n    _BlurTexB (\"Input B\", 2D) = \"black\" {}\n",
                       {ImagePass(uniforms, kWeightedBlur), ImagePass(uniforms, kWeightedBlur),
                        ImagePass(uniforms, "gl_FragColor = (texture2D(_BlurTexA, uv) + texture2D(_BlurTexB, uv)) * 0.5;")});
}

std::string HeightBlurCompositeShaderText() {
    using namespace ORVEX_FILE_ID;
    const std::string uniforms =
        "uniform sampler2D _FirstLayer; uniform sampler2D _SecondLayer; uniform sampler2D _BlurTexB; uniform mediump float _Intensity;\n"
        "uniform mediump vec4 _PixelSize;";
    // The layer mixed in by the blur amount in the frame's alpha.
    const auto mixLayer = [&uniforms](const char* layer, const char* alpha) {
        // `alpha` is GLSL text for the output's alpha: "c.a" keeps the blur amount so that another
        // layer can be mixed in afterwards, while "1.0" drops it and so suits the last step. The
        // amount is scaled by `_Intensity` and clamped, so 0.5 at intensity 3 mixes in the layer
        // completely.
        return ImagePass(uniforms, std::string("lowp vec4 c = texture2D(_MainTex, uv);\ngl_FragColor = vec4(mix(c.rgb, texture2D(") + layer +
                                       ", uv).rgb, clamp(c.a * _Intensity, 0.0, 1.0)), " + alpha + ");");
    };
    // The quad's z names the row of its corner ray; the pixel's world height is the eye's plus
    // its depth along the ray, set against the reference's height, scale and half height.
    const std::string vertex =
        std::string(kQuadInputs) +
        "uniform highp mat4 _FrustumCornersWS;\n"
        "void main() { gl_Position = glstate_matrix_mvp * vec4(_glesVertex.xy, 0.0, 1.0); uv = _glesMultiTexCoord0.xy;\n"
        "highp float row = _glesVertex.z; highp mat4 m = _FrustumCornersWS;\n"
        "ray = row < 0.5 ? vec4(m[0][0], m[1][0], m[2][0], m[3][0]) : row < 1.5 ? vec4(m[0][1], m[1][1], m[2][1], m[3][1])\n"
        "    : row < 2.5 ? vec4(m[0][2], m[1][2], m[2][2], m[3][2]) : vec4(m[0][3], m[1][3], m[2][3], m[3][3]); }";
    // Gives 0.5 at the reference height and reaches 0 and 1 at one half height below and above
    // when the scales are 1. With the default half height of 0.55, a point 0.55 above gives 0.5 +
    // 0.55 / 1.1 = 1. The floor of 0.001 covers a half height of zero. The function reads the
    // `ray` varying, so only passes that declare it can use this text.
    const std::string heights =
        std::string("uniform sampler2D _MainTex; uniform highp vec4 _CameraWS; uniform highp vec4 _HeightReference;\n") + kLinearDepth +
        "\nmediump float aboveReference(highp vec2 p) {\n"
        "    highp float y = _CameraWS.y + depth01(p) * ray.y;\n"
        "    return clamp(0.5 + (y - _HeightReference.x) * _HeightReference.y * _HeightReference.z / max(2.0 * _HeightReference.w, 0.001), 0.0, 1.0); }\n";
    // Completes `heights` with a `main` around the given body. Both strings are captured by
    // reference, which holds because the lambda is used only inside this function.
    const auto frustumPass = [&](const char* body, const char* state) {
        return OverlayPass("mediump vec2 uv; highp vec4 ray;", vertex, heights + "void main() {\n" + body + "\n}", state);
    };
    // Passes in order: first layer, blurred input, blurred input keeping alpha, mask above the
    // reference, second layer, mask below it, downsample. The mask above writes alpha only and
    // leaves the colour in the target alone. The mask below writes colour as well and multiplies
    // by linear depth, so low points close to the eye stay sharp. The mixing passes read these
    // masks from the frame's alpha, so a mask has to be written before them.
    return ImageShader(
        "SecondaryGame/Height Blur Composite",
        "    _FirstLayer (\"First Layer\", 2D) = \"black\" {}\n    _SecondLayer (\"Second Layer\", 2D) = \"black\" {}\n"
        "    _BlurTexB (\"Input B\", 2D) = \"black\" {}\n    _Intensity (\"Intensity\", Float) = 1\n"
        "    _PixelSize (\"Texel Size\", Vector) = (0.002, 0.002, 0, 0)\n    _HeightReference (\"Reference\", Vector) = (0, 1, 1, 0.55)\n",
        {mixLayer("_FirstLayer", "c.a"), mixLayer("_BlurTexB", "1.0"), mixLayer("_BlurTexB", "c.a"),
         frustumPass("gl_FragColor = vec4(0.0, 0.0, 0.0, aboveReference(uv));", " ColorMask A"), mixLayer("_SecondLayer", "1.0"),
         frustumPass("gl_FragColor = vec4(texture2D(_MainTex, uv).rgb, (1.0 - aboveReference(uv)) * clamp(depth01(uv), 0.0, 1.0));", ""),
         ImagePass(uniforms, kFourTapDownsample)});
}

// Makes one shader per text and returns them in the order of the list below. An empty result means
// failure, since the list itself is never empty.
std::vector<Shader*> MakeSecondaryEffectShaders(BuildObjects& objects) {
    using namespace ORVEX_FILE_ID;
    std::vector<Shader*> shaders;
    // All the texts are built before the first shader is made, and the loop keeps the temporary
    // list alive until it ends. The order here is the order of the returned vector, so a caller
    // that goes by position depends on it.
    for (const std::string& text : {FlashGlowShaderText(), TiledGrainShaderText(), SimpleBlurShaderText(), BlurCompositeShaderText(),
                                    SunShaftsShaderText(), ShaftClearShaderText(), ScreenDistortionShaderText(),
                                    QuarterPrepassShaderText(), DepthNormalsEdgeShaderText(),
                                    EdgeSmoothDefaultShaderText(), EdgeSmoothAnisoShaderText(), EdgeSmoothSecondShaderText(),
                                    EdgeSmoothTunedShaderText(), EdgeSmoothDirectShaderText(), EdgeSmoothTwoPassShaderText(),
                                    BloomGhostShaderText(), BloomVignetteShaderText(), BloomAddShaderText(), BloomCompositeShaderText(),
                                    BloomStretchShaderText(), BloomBrightPassShaderText(),
                                    CurveColorShaderText(), CurveColorDepthShaderText(), CurveSelectiveShaderText(),
                                    HeightFogShaderText(),
                                    DepthBlurDepthShaderText(), DepthBlurCompositeShaderText(), SimpleDepthOfFieldShaderText(),
                                    LayeredFocusShaderText(), LayeredBlurShaderText(), LayeredBokehShaderText(),
                                    HeightBlurShaderText(), HeightBlurCompositeShaderText()}) {
        Shader* shader = MakeEffectShader(objects, text);
        // One failure discards the whole result, so a caller never gets a list with gaps or
        // shifted positions. Shaders made earlier in the loop are not destroyed here; they stay
        // with `objects`.
        if (shader == nullptr) return {};
        shaders.push_back(shader);
    }
    return shaders;
}
