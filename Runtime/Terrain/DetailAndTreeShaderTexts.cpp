/*
 * Assembles the source text of the shaders that draw terrain details and trees. Each builder
 * writes a vertex and a fragment program as string literals, passes them through
 * BuiltinPassPrograms and wraps the result in ShaderText's frame; DetailAndTreeShaderTexts runs
 * the builders and keeps the list. The detail programs read what DetailDatabase bakes into its
 * patch meshes, so the meaning of colour alpha and tangent must change on both sides together.
 */
#include "Runtime/Terrain/DetailAndTreeShaderTexts.h"

#include "Runtime/Shaders/BuiltinShaderTexts.h"

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kTreeShaderName = "Nature/Soft Occlusion";
constexpr const char* kTreeBillboardShaderName = "Hidden/Nature/Soft Occlusion Billboard";
// Repeats the billboard shader's name as a literal, so a new value for kTreeBillboardShaderName
// has to be made here as well.
constexpr const char* kTreeDependencies = "Dependency \"BillboardShader\" = \"Hidden/Nature/Soft Occlusion Billboard\"\n";

// The pieces are joined as they stand, so properties, head and state bring their own line ends.
// The head may be empty; it lands between Properties and SubShader, where the tree shader puts its
// Dependency line.
std::string ShaderText(const std::string& name, const std::string& properties, const std::string& head,
                   const std::string& state, const std::string& programs) {
    return "Shader \"" + name + "\" {\nProperties {\n" + properties + "}\n" + head + "SubShader {\n    Pass {\n" + state +
           programs + "\n    }\n}\nFallback Off\n}\n";
}

// Objects in terrain space: the tip of a blade (colour alpha 1) sways with the wave and takes the
// tint; everything fades out towards the detail distance and is cut at "_Cutoff".
std::string DetailShader(const char* name, bool billboard) {
    // Added before the sway, so the wave works on the spread quad. A tangent of (-0.5, 2) moves
    // the vertex half a unit against the camera's right and two units along its up.
    const std::string spread = billboard ? "p.xyz += _glesTANGENT.x * _CameraRight.xyz + _glesTANGENT.y * _CameraUp.xyz;\n" : "";
    // Only the billboard variant declares the tangent, since BuildPatchMesh writes that channel
    // for no other mode.
    const std::string inputs =
        std::string("attribute vec4 _glesVertex; attribute vec4 _glesColor; attribute vec4 _glesMultiTexCoord0;\n") +
        (billboard ? "attribute vec4 _glesTANGENT; uniform vec4 _CameraRight; uniform vec4 _CameraUp;\n" : "") +
        "uniform mat4 glstate_matrix_mvp; uniform vec4 _WaveAndDistance; uniform vec4 _CameraPosition;\n"
        "uniform lowp vec4 _WavingTint;\n";
    // _CameraPosition.w scales the squared distance: at a product of 0.5 the fade is still 1, at
    // 0.75 it is 0.5 and at 1 it is 0, so with a cutoff of 0.5 an opaque texel is dropped beyond
    // 0.75. The position term in the sine puts neighbouring blades out of step. The tint is
    // doubled, so 0.5 leaves a colour as it is; a wave strength z of 0 makes sign() 0 and switches
    // the tint off.
    const std::string programs = BuiltinPassPrograms(
        "lowp vec4 color; highp vec2 uv;",
        inputs + "void main() { vec4 p = _glesVertex;\n" + spread +
            "float sway = sin(_WaveAndDistance.x * _WaveAndDistance.y + (p.x + p.z) * 0.2) * _WaveAndDistance.z * "
            "_glesColor.a * 0.1;\n"
            "p.x += sway; p.z += sway;\n"
            "vec3 d = p.xyz - _CameraPosition.xyz;\n"
            "float fade = clamp(2.0 * (1.0 - dot(d, d) * _CameraPosition.w), 0.0, 1.0);\n"
            "color = vec4(mix(_glesColor.rgb, _glesColor.rgb * _WavingTint.rgb * 2.0, _glesColor.a * "
            "sign(_WaveAndDistance.z)), fade);\n"
            "uv = _glesMultiTexCoord0.xy; gl_Position = glstate_matrix_mvp * p; }",
        "uniform sampler2D _MainTex; uniform lowp float _Cutoff;\n"
        "void main() { lowp vec4 c = texture2D(_MainTex, uv) * color; if (c.a < _Cutoff) discard;\n"
        "gl_FragColor = vec4(c.rgb, 1.0); }");
    // With these defaults nothing sways, takes the tint or fades: z is 0 in the wave vector, and w
    // is 0 in the camera position, which keeps the fade clamped at 1.
    return ShaderText(name,
                  "    _MainTex (\"Atlas\", 2D) = \"white\" {}\n    _Cutoff (\"Cutoff\", Float) = 0.5\n"
                  "    _WavingTint (\"Tint\", Color) = (0.7, 0.6, 0.5, 0)\n"
                  "    _WaveAndDistance (\"Wave and distance\", Vector) = (0, 0, 0, 1)\n"
                  "    _CameraPosition (\"Camera position\", Vector) = (0, 0, 0, 0)\n"
                  "    _CameraRight (\"Camera right\", Vector) = (1, 0, 0, 0)\n"
                  "    _CameraUp (\"Camera up\", Vector) = (0, 1, 0, 0)\n",
                  "", "        Cull Off\n", programs);
}

// Four corners on the tree's position, spread along the imposter camera's axes by the second
// texture coordinate; the imposter's transparent background is cut away.
std::string BillboardTreeShader() {
    // The distance is measured from the tree's position, not from the spread corner, so the four
    // corners get the same alpha and the tree is kept or cut as a whole. _TreeBillboardDistances.x
    // is compared with a squared length: a limit of 100 units has to arrive as 10000.
    const std::string programs = BuiltinPassPrograms(
        "lowp vec4 color; highp vec2 uv;",
        "attribute vec4 _glesVertex; attribute vec4 _glesColor; attribute vec4 _glesMultiTexCoord0;\n"
        "attribute vec4 _glesMultiTexCoord1; uniform mat4 glstate_matrix_mvp;\n"
        "uniform vec4 _TreeBillboardCameraRight; uniform vec4 _TreeBillboardCameraUp;\n"
        "uniform vec4 _TreeBillboardCameraPos; uniform vec4 _TreeBillboardDistances;\n"
        "void main() { vec4 p = _glesVertex;\n"
        "p.xyz += _TreeBillboardCameraRight.xyz * _glesMultiTexCoord1.x + _TreeBillboardCameraUp.xyz * _glesMultiTexCoord1.y;\n"
        "vec3 d = _glesVertex.xyz - _TreeBillboardCameraPos.xyz;\n"
        "color = vec4(_glesColor.rgb, dot(d, d) <= _TreeBillboardDistances.x ? 1.0 : 0.0);\n"
        "uv = _glesMultiTexCoord0.xy; gl_Position = glstate_matrix_mvp * p; }",
        "uniform sampler2D _MainTex;\n"
        "void main() { lowp vec4 c = texture2D(_MainTex, uv); if (c.a * color.a < 0.5) discard;\n"
        "gl_FragColor = vec4(c.rgb * color.rgb, 1.0); }");
    return ShaderText("Hidden/TerrainEngine/BillboardTree",
                  "    _MainTex (\"Imposters\", 2D) = \"white\" {}\n"
                  "    _TreeBillboardCameraRight (\"Right\", Vector) = (1, 0, 0, 0)\n"
                  "    _TreeBillboardCameraUp (\"Up\", Vector) = (0, 1, 0, 0)\n"
                  "    _TreeBillboardCameraPos (\"Camera\", Vector) = (0, 0, 0, 0)\n"
                  "    _TreeBillboardDistances (\"Distances\", Vector) = (0, 0, 0, 0)\n",
                  "", "        Cull Off\n", programs);
}

// The tree prefab's mesh: scaled and bent by the terrain's values, squashed towards the plane
// facing the camera as it fades into its billboard, cut at "_Cutoff".
std::string TreeShader() {
    // The bend matrix is applied with w 0, which leaves out its translation; w 1 comes back for
    // the final transform. For a normal of length 1, toPlane is the signed distance to the squash
    // plane. At distance 4, a _SquashAmount of 1 keeps 4, 0.25 keeps 1, and 0 flattens the vertex
    // onto the plane.
    const std::string programs = BuiltinPassPrograms(
        "highp vec2 uv;",
        "attribute vec4 _glesVertex; attribute vec4 _glesMultiTexCoord0; uniform mat4 glstate_matrix_mvp;\n"
        "uniform mat4 _TerrainEngineBendTree; uniform vec4 _Scale; uniform vec4 _SquashPlaneNormal;\n"
        "uniform float _SquashAmount;\n"
        "void main() { vec3 p = (_TerrainEngineBendTree * vec4(_glesVertex.xyz * _Scale.xyz, 0.0)).xyz;\n"
        "float toPlane = dot(p, _SquashPlaneNormal.xyz) + _SquashPlaneNormal.w;\n"
        "p -= _SquashPlaneNormal.xyz * toPlane * (1.0 - _SquashAmount);\n"
        "uv = _glesMultiTexCoord0.xy; gl_Position = glstate_matrix_mvp * vec4(p, 1.0); }",
        "uniform sampler2D _MainTex; uniform lowp vec4 _Color; uniform lowp float _Cutoff;\n"
        "void main() { lowp vec4 c = texture2D(_MainTex, uv) * _Color; if (c.a < _Cutoff) discard;\n"
        "gl_FragColor = vec4(c.rgb, 1.0); }");
    return ShaderText(kTreeShaderName,
                  "    _Color (\"Main Color\", Color) = (1, 1, 1, 1)\n    _MainTex (\"Base\", 2D) = \"white\" {}\n"
                  "    _Cutoff (\"Cutoff\", Float) = 0.5\n",
                  kTreeDependencies, "        Cull Off\n", programs);
}

// The tree as its imposter pictures it: its colour, with the alpha scaled so that the
// billboards' cut at 0.5 falls where the material's own cut-off would.
std::string TreeBillboardShader() {
    // Nothing is discarded here; the scaled alpha is written out for the imposter. With a cut-off
    // of 0.25 the factor is 0.5 / 0.25 = 2, so an alpha of 0.25 lands on 0.5, and from 0.5 up it
    // is clamped to 1.
    const std::string programs = BuiltinPassPrograms(
        "highp vec2 uv;",
        "attribute vec4 _glesVertex; attribute vec4 _glesMultiTexCoord0; uniform mat4 glstate_matrix_mvp;\n"
        "uniform mat4 _TerrainEngineBendTree;\n"
        "void main() { uv = _glesMultiTexCoord0.xy;\n"
        "gl_Position = glstate_matrix_mvp * vec4((_TerrainEngineBendTree * vec4(_glesVertex.xyz, 0.0)).xyz, 1.0); }",
        "uniform sampler2D _MainTex; uniform lowp vec4 _Color; uniform lowp float _HalfOverCutoff;\n"
        "void main() { lowp vec4 c = texture2D(_MainTex, uv) * _Color;\n"
        "gl_FragColor = vec4(c.rgb, clamp(c.a * _HalfOverCutoff, 0.0, 1.0)); }");
    return ShaderText(kTreeBillboardShaderName,
                  "    _Color (\"Main Color\", Color) = (1, 1, 1, 1)\n    _MainTex (\"Base\", 2D) = \"white\" {}\n"
                  "    _HalfOverCutoff (\"Half over cut-off\", Float) = 1\n",
                  "", "        Cull Off\n", programs);
}

}}  // namespace ::ORVEX_FILE_ID

// The list is built on the first call and kept in a static, so later calls return the same
// reference without building again.
const std::vector<TerrainShaderText>& DetailAndTreeShaderTexts() {
    using namespace ORVEX_FILE_ID;
    // Each entry's name repeats the one written into its text; keep the two equal when renaming.
    static const std::vector<TerrainShaderText> texts = {
        {"Hidden/TerrainEngine/Details/BillboardWavingDoublePass",
         DetailShader("Hidden/TerrainEngine/Details/BillboardWavingDoublePass", true)},
        {"Hidden/TerrainEngine/Details/Vertexlit", DetailShader("Hidden/TerrainEngine/Details/Vertexlit", false)},
        {"Hidden/TerrainEngine/Details/WavingDoublePass", DetailShader("Hidden/TerrainEngine/Details/WavingDoublePass", false)},
        {"Hidden/TerrainEngine/BillboardTree", BillboardTreeShader()},
        // Before the tree shader, whose dependency names it.
        {kTreeBillboardShaderName, TreeBillboardShader()},
        {kTreeShaderName, TreeShader()},
    };
    return texts;
}
