/*
 * Turns a model recipe into one skinned mesh, a bone hierarchy and a renderer, and makes the
 * shader, palette and material that the figures share. FillSkinnedMesh checks the recipe, then
 * sends each part through the builder for its shape; the builders emit unit-space vertices through
 * PartFrame::Add, which places, shades and weights them. AddSkinnedModel lays out the bones, has
 * the mesh filled, then hands mesh, bones and material to the renderer. The bind poses and the
 * renderer's bone list must both keep the order of the recipe's bones.
 */
#include "Tools/DataBuilder/SkinnedModels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/MathConstants.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshSkinData.h"
#include "Runtime/Graphics/SkinnedMeshRenderer.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Shaders/BuiltinShaderTexts.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kLatheSegments = 14;
// Scales only the half-size of the resting bounds: an extent of 1 becomes 1.5 about the same
// centre.
constexpr float kBoundsSlack = 1.5f;
constexpr char kSkinChild[] = "Skin";
// The palette's cells sit in a square of kPaletteCells a side, each kCellPixels wide, so that a
// part's coordinates at its cell's centre never bleed into the next under filtering.
constexpr int kPaletteCells = 4;
constexpr int kCellPixels = 4;
constexpr int kPaletteSize = kPaletteCells * kCellPixels;

// In the order of the Shade values, since MakePalette reads this by cell number and
// PaletteCellCentre takes int(shade) as that number. The palette has room for 16 shades; 12 are in
// use.
const ColorRGBAf kShades[int(Shade::Count)] = {
    {0.78f, 0.18f, 0.22f, 1}, {0.52f, 0.3f, 0.78f, 1}, {0.35f, 0.62f, 0.28f, 1}, {0.92f, 0.58f, 0.16f, 1},
    {0.55f, 0.6f, 0.68f, 1},  {0.2f, 0.2f, 0.24f, 1},  {0.95f, 0.93f, 0.86f, 1}, {0.06f, 0.06f, 0.08f, 1},
    {0.95f, 0.82f, 0.2f, 1},  {0.14f, 0.13f, 0.12f, 1}, {0.45f, 0.78f, 0.95f, 1}, {1.0f, 0.4f, 0.12f, 1}};

// Clamps before scaling, so that an out-of-range channel can't wrap; 0.78 gives 198.9 and rounds
// to 199.
uint8_t Byte(float value) { return uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

Texture2D* MakePalette(BuildObjects& objects) {
    Texture2D* texture = objects.Make<Texture2D>(kClassTexture2D);
    if (texture == nullptr || !texture->InitTexture(kPaletteSize, kPaletteSize, kTexFormatRGBA32, 0, 1, 0)) {
        ErrorString("Could not make the figures' palette");
        return nullptr;
    }
    texture->SetName("FigurePalette");
    uint8_t* pixel = texture->GetRawImageData();
    for (int y = 0; y < kPaletteSize; ++y)
        for (int x = 0; x < kPaletteSize; ++x, pixel += 4) {
            // Cells run along a row, then on to the next: pixel (6, 9) lies in column 1 of row 2,
            // which is cell 9, the Tyre shade. PaletteCellCentre does the reverse, so the two must
            // change together.
            const int cell = (y / kCellPixels) * kPaletteCells + x / kCellPixels;
            const ColorRGBAf c = cell < int(Shade::Count) ? kShades[cell] : ColorRGBAf(1, 1, 1, 1);
            pixel[0] = Byte(c.r), pixel[1] = Byte(c.g), pixel[2] = Byte(c.b), pixel[3] = 255;
        }
    texture->GetSettings().m_WrapMode = kTexWrapClamp;
    texture->GetSettings().m_FilterMode = kTexFilterNearest;
    texture->UpdateImageDataDontTouchMipmaps();
    return texture;
}

// Lit by the sun and the ambient light, the palette's shade times the vertex colour, plus the rim.
std::string FigureShaderText() {
    // The rim is (1 - n.v) to the rim power: 0 where the surface faces the camera, 1 at the
    // silhouette, and with power 2 an n.v of 0.5 gives 0.25. It is added after the lighting, so it
    // shows on the unlit side too. MakeSkinnedModelAssets sets the properties by the names
    // declared here.
    return "Shader \"Battle/Skinned Figure\" {\nProperties {\n"
           "    _Color (\"Main Color\", Color) = (1, 1, 1, 1)\n    _MainTex (\"Palette (RGB)\", 2D) = \"white\" {}\n"
           "    _RimColor (\"Rim Color\", Color) = (1, 1, 1, 1)\n    _RimPower (\"Rim Power\", Range(0.5, 8)) = 2\n"
           "}\nSubShader {\n    Tags { \"RenderType\" = \"Opaque\" }\n    Pass {\n        Tags { \"LIGHTMODE\" = \"FORWARDBASE\" }\n" +
           BuiltinPassPrograms(
               "mediump vec2 uv; lowp vec4 tint; lowp vec3 light; lowp float rim;",
               "attribute vec4 _glesVertex; attribute vec3 _glesNormal; attribute vec4 _glesColor; attribute vec4 _glesMultiTexCoord0;\n"
               "uniform mat4 glstate_matrix_mvp; uniform mat4 _Object2World; uniform vec4 _WorldSpaceCameraPos;\n"
               "uniform vec4 _WorldSpaceLightPos0; uniform vec4 _LightColor0; uniform vec4 glstate_lightmodel_ambient;\n"
               "uniform float _RimPower;\nvoid main() {\ngl_Position = glstate_matrix_mvp * _glesVertex;\n"
               "vec3 p = (_Object2World * _glesVertex).xyz; vec3 n = normalize((_Object2World * vec4(_glesNormal, 0.0)).xyz);\n"
               "vec3 v = normalize(_WorldSpaceCameraPos.xyz - p);\n"
               "light = glstate_lightmodel_ambient.rgb * 2.0 + _LightColor0.rgb * max(0.0, dot(n, _WorldSpaceLightPos0.xyz));\n"
               "rim = pow(1.0 - clamp(dot(n, v), 0.0, 1.0), _RimPower); uv = _glesMultiTexCoord0.xy; tint = _glesColor; }",
               "uniform sampler2D _MainTex; uniform lowp vec4 _Color; uniform lowp vec4 _RimColor;\n"
               "void main() { lowp vec3 shade = texture2D(_MainTex, uv).rgb * tint.rgb * _Color.rgb;\n"
               "gl_FragColor = vec4(shade * light + _RimColor.rgb * rim, 1.0); }") +
           "\n    }\n}\nFallback Off\n}\n";
}

// The mesh as it is being filled.
struct MeshData {
    // One entry a vertex in each of the first four, kept in step because PartFrame::Add appends to
    // all of them together; `indices` counts from the start of the whole mesh, not of the part.
    std::vector<Vector3f> positions;
    std::vector<Vector3f> normals;
    std::vector<Vector2f> uvs;
    std::vector<BoneInfluence> weights;
    std::vector<uint16_t> indices;
};

// Places a vertex given in the part's own unit space (y from -0.5 to 0.5 bottom to top).
struct PartFrame {
    const ModelPart& part;
    Quaternionf turn;

    void Add(MeshData& mesh, const Vector3f& unit, const Vector3f& unitNormal) const {
        // Scale, then turn, then move: the size applies along the part's own axes, and the turn
        // goes about the part's centre, not the model's origin.
        const Vector3f local(unit.x * part.size.x, unit.y * part.size.y, unit.z * part.size.z);
        // Scaling a surface bends its normals by the inverse scale.
        const Vector3f bent(unitNormal.x / std::max(part.size.x, 1e-4f), unitNormal.y / std::max(part.size.y, 1e-4f),
                            unitNormal.z / std::max(part.size.z, 1e-4f));
        mesh.positions.push_back(part.centre + RotateVectorByQuat(turn, local));
        // With size (2, 1, 1) the normal (0.71, 0.71, 0) bends to (0.35, 0.71, 0) and comes out as
        // (0.45, 0.89, 0). The floor of 1e-4 above keeps a sheet of zero depth from dividing by
        // zero.
        mesh.normals.push_back(Normalize(RotateVectorByQuat(turn, bent)));
        mesh.uvs.push_back(PaletteCellCentre(part.shade));
        BoneInfluence influence{};
        const float along = std::clamp(unit.y + 0.5f, 0.0f, 1.0f);
        // Smoothstep, so that the weight leaves one bone and reaches the other gradually: a
        // quarter of the way up, the top bone gets 0.0625 * 2.5 = 0.156, and halfway 0.5.
        const float top = part.blendBone >= 0 ? along * along * (3.0f - 2.0f * along) : 0.0f;
        influence.weight[0] = 1.0f - top;
        influence.boneIndex[0] = part.bone;
        influence.weight[1] = top;
        // Without a blend this names the part's own bone at weight 0, so that the slot holds a
        // valid bone index rather than -1.
        influence.boneIndex[1] = part.blendBone >= 0 ? part.blendBone : part.bone;
        mesh.weights.push_back(influence);
    }
};

void AddQuad(MeshData& mesh, uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    for (uint16_t corner : {a, b, c, a, c, d}) mesh.indices.push_back(corner);
}

void AddBox(MeshData& mesh, const PartFrame& frame) {
    // Each face: its normal and two axes spanning it, counter-clockwise seen from outside.
    const Vector3f faces[6][3] = {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                  {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                                  {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},   {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}};
    // Each face gets four vertices of its own, 24 a box, as a corner shared by three faces needs
    // three normals.
    for (const auto& face : faces) {
        const uint16_t first = uint16_t(mesh.positions.size());
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& corner : corners)
            frame.Add(mesh, (face[0] + face[1] * corner[0] + face[2] * corner[1]) * 0.5f, face[0]);
        AddQuad(mesh, first, uint16_t(first + 1), uint16_t(first + 2), uint16_t(first + 3));
    }
}

void AddSheet(MeshData& mesh, const PartFrame& frame) {
    // Nine vertices a side bound the eight cells, 81 in all, and neighbouring cells share theirs.
    constexpr int kRow = kModelSheetCells + 1;
    const uint16_t first = uint16_t(mesh.positions.size());
    for (int y = 0; y < kRow; ++y)
        for (int x = 0; x < kRow; ++x)
            frame.Add(mesh, Vector3f(float(x) / kModelSheetCells - 0.5f, float(y) / kModelSheetCells - 0.5f, 0), Vector3f(0, 0, -1));
    for (int y = 0; y < kModelSheetCells; ++y)
        for (int x = 0; x < kModelSheetCells; ++x) {
            const uint16_t lowerLeft = uint16_t(first + y * kRow + x), upperLeft = uint16_t(lowerLeft + kRow);
            // Starts at the lower right corner, which turns the winding towards -z to agree with
            // the normal given above.
            AddQuad(mesh, uint16_t(lowerLeft + 1), lowerLeft, upperLeft, uint16_t(upperLeft + 1));
        }
}

// The outline's normal at point i, in its (radius, height) plane: the mean of its two segments'
// outward normals, one alone where the point is doubled.
Vector2f OutlineNormal(const std::vector<Vector2f>& outline, size_t i) {
    // (d.y, -d.x) points away from the axis when the outline runs bottom to top: a segment
    // straight up, (0, 1), gives (1, 0). An outline listed top to bottom would turn the normals
    // inward.
    Vector2f sum(0, 0);
    auto add = [&](const Vector2f& from, const Vector2f& to) {
        const Vector2f d = to - from;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        if (length > 1e-5f) sum += Vector2f(d.y, -d.x) * (1.0f / length);
    };
    if (i > 0) add(outline[i - 1], outline[i]);
    if (i + 1 < outline.size()) add(outline[i], outline[i + 1]);
    const float length = std::sqrt(sum.x * sum.x + sum.y * sum.y);
    // With no segment to go by, or two opposite normals that cancel, the point faces straight down
    // in the lower half and up otherwise, so the result has length 1 in every case.
    return length > 1e-5f ? sum * (1.0f / length) : Vector2f(0, outline[i].y < 0 ? -1.0f : 1.0f);
}

void AddLathe(MeshData& mesh, const PartFrame& frame) {
    const std::vector<Vector2f>& outline = frame.part.outline;
    const uint16_t first = uint16_t(mesh.positions.size());
    const int row = kLatheSegments + 1;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2f normal = OutlineNormal(outline, i);
        // Runs to kLatheSegments inclusive: the 15th vertex of each ring repeats the first at a
        // full turn, so the quads below need no wrap-around.
        for (int segment = 0; segment <= kLatheSegments; ++segment) {
            const float angle = 2.0f * kPI * float(segment) / kLatheSegments;
            const float c = std::cos(angle), s = std::sin(angle);
            // Radius 1 is half the part's diameter.
            frame.Add(mesh, Vector3f(outline[i].x * 0.5f * c, outline[i].y, outline[i].x * 0.5f * s),
                      Vector3f(normal.x * c, normal.y, normal.x * s));
        }
    }
    for (size_t i = 0; i + 1 < outline.size(); ++i)
        for (int segment = 0; segment < kLatheSegments; ++segment) {
            // `b` lies right above `a` on the next ring, and this order of corners faces outward.
            // Where one ring has radius 0, one of the two triangles has no area; between doubled
            // points neither has.
            const uint16_t a = uint16_t(first + i * row + segment), b = uint16_t(a + row);
            AddQuad(mesh, a, b, uint16_t(b + 1), uint16_t(a + 1));
        }
}

// Where each bone sits in the model's space at rest.
std::vector<Vector3f> RestPositions(const ModelRecipe& recipe) {
    // One pass is enough because RecipeIsSound puts each parent before its children. The offsets
    // just add up: (0, 1, 0) below the root, then (0, 0.5, 0) below that, gives (0, 1.5, 0). Bone
    // 0 is at the origin whatever its own position says.
    std::vector<Vector3f> rest;
    for (const ModelBone& bone : recipe.bones)
        rest.push_back(bone.parent >= 0 ? rest[size_t(bone.parent)] + bone.position : Vector3f(0, 0, 0));
    return rest;
}

// The rules the mesh code relies on: bone 0 is the lone root, each later bone's parent has a lower
// index, parts name existing bones, and a lathed part has at least one segment to sweep. A
// negative blend bone passes and means no blend.
bool RecipeIsSound(const ModelRecipe& recipe) {
    if (recipe.bones.empty() || recipe.bones.front().parent != -1) return false;
    for (size_t i = 1; i < recipe.bones.size(); ++i)
        if (recipe.bones[i].parent < 0 || size_t(recipe.bones[i].parent) >= i) return false;
    const int count = int(recipe.bones.size());
    for (const ModelPart& part : recipe.parts)
        if (part.bone < 0 || part.bone >= count || part.blendBone >= count || (part.shape == PartShape::Lathe && part.outline.size() < 2))
            return false;
    return true;
}

GameObject* ChildNamed(GameObject& parent, const std::string& name) {
    Transform& transform = *parent.GetTransformPtr();
    for (int i = 0; i < transform.GetChildrenCount(); ++i)
        if (name == transform.GetChild(i)->GetGameObject().GetName()) return &transform.GetChild(i)->GetGameObject();
    return nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

Vector2f PaletteCellCentre(Shade shade) {
    using namespace ORVEX_FILE_ID;
    // Adds half a cell to land in its middle: Tyre, cell 9, is column 1 of row 2 and gives (0.375,
    // 0.625).
    const int cell = int(shade);
    return Vector2f((float(cell % kPaletteCells) + 0.5f) / kPaletteCells, (float(cell / kPaletteCells) + 0.5f) / kPaletteCells);
}

// A half circle in eight steps from the bottom pole to the top. The radius runs to 1 but the
// height only to 0.5, since AddLathe halves the radius; equal part sizes thus give a ball.
std::vector<Vector2f> BallOutline() {
    std::vector<Vector2f> outline;
    for (int i = 0; i <= 8; ++i) {
        const float polar = kPI * float(i) / 8;
        outline.emplace_back(std::sin(polar), -0.5f * std::cos(polar));
    }
    return outline;
}

std::vector<Vector2f> CapsuleOutline(float straight) {
    // Each rounded end takes half of what the straight part leaves: `straight` = 0.5 gives ends of
    // 0.25, so the sides run from -0.25 to 0.25. The last point of the lower end and the first of
    // the upper one span them.
    const float cap = (1.0f - straight) * 0.5f;
    std::vector<Vector2f> outline;
    for (int i = 0; i <= 4; ++i) {
        const float polar = 0.5f * kPI * float(i) / 4;
        outline.emplace_back(std::sin(polar), -0.5f + cap * (1.0f - std::cos(polar)));
    }
    for (int i = 0; i <= 4; ++i) {
        const float polar = 0.5f * kPI * float(i) / 4;
        outline.emplace_back(std::cos(polar), 0.5f - cap * (1.0f - std::sin(polar)));
    }
    return outline;
}

std::vector<Vector2f> CylinderOutline() {
    // The rim points come twice so that OutlineNormal gives one of a pair the flat cap's normal
    // and the other the wall's: (1, -0.5) gets (0, -1), then (1, 0).
    return {{0, -0.5f}, {1, -0.5f}, {1, -0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0.5f}};
}

std::vector<Vector2f> DomeOutline() {
    // The loop's first point repeats (1, -0.5), which gives the flat base its sharp edge.
    std::vector<Vector2f> outline = {{0, -0.5f}, {1, -0.5f}};
    for (int i = 0; i <= 5; ++i) {
        const float polar = 0.5f * kPI * float(i) / 5;
        outline.emplace_back(std::cos(polar), -0.5f + std::sin(polar));
    }
    return outline;
}

std::vector<Object*> SkinnedModelAssets::All() const {
    if (shader == nullptr || palette == nullptr || figure == nullptr) return {};
    return {shader, palette, figure};
}

SkinnedModelAssets MakeSkinnedModelAssets(BuildObjects& objects, const ColorRGBAf& rimColour, float rimPower) {
    using namespace ORVEX_FILE_ID;
    SkinnedModelAssets assets;
    assets.shader = objects.Make<Shader>(kClassShader);
    assets.palette = MakePalette(objects);
    // Made only when the other two exist, so testing the material alone covers all three.
    assets.figure = assets.shader != nullptr && assets.palette != nullptr ? objects.Make<Material>(kClassMaterial) : nullptr;
    if (assets.figure == nullptr) {
        ErrorString("Could not make the figures' material");
        return {};
    }
    assets.shader->SetScript(FigureShaderText());
    Material& figure = *assets.figure;
    figure.SetName("Figure");
    figure.SetShader(assets.shader);
    auto& properties = figure.GetSavedProperties();
    properties.m_Colors[Quillet::FastPropertyName("_Color").index] = ColorRGBAf(1, 1, 1, 1);
    properties.m_Colors[Quillet::FastPropertyName("_RimColor").index] = rimColour;
    properties.m_Floats[Quillet::FastPropertyName("_RimPower").index] = rimPower;
    properties.m_TexEnvs[Quillet::FastPropertyName("_MainTex").index].m_Texture = PPtr<Texture>(assets.palette);
    return assets;
}

bool FillSkinnedMesh(Mesh& mesh, const ModelRecipe& recipe) {
    using namespace ORVEX_FILE_ID;
    if (!RecipeIsSound(recipe)) {
        ErrorString(FormatString("The model '%s' has a part or bone out of order", recipe.name.c_str()));
        return false;
    }
    MeshData data;
    for (const ModelPart& part : recipe.parts) {
        PartFrame frame{part, Quaternionf()};
        EulerToQuaternion(part.turn * (kPI / 180.0f), frame.turn);
        if (part.shape == PartShape::Box)
            AddBox(data, frame);
        else if (part.shape == PartShape::Sheet)
            AddSheet(data, frame);
        else
            AddLathe(data, frame);
    }
    // Indices are 16 bits wide. The builders cast them as they go, so in an oversized mesh they
    // have already wrapped by now; `mesh` itself has not been touched yet.
    if (data.positions.size() > 0xffff) {
        ErrorString(FormatString("The model '%s' has too many vertices", recipe.name.c_str()));
        return false;
    }
    std::vector<Matrix4x4f> bindPoses;
    // Takes a vertex from the model's space into the bone's; a bare translation is enough, as no
    // bone is turned at rest. For a bone at height 1.5, a vertex at height 1.7 lands at 0.2.
    for (const Vector3f& rest : RestPositions(recipe)) bindPoses.push_back(Matrix4x4f().SetTranslate(-rest));
    const std::vector<ColorRGBA32> white(data.positions.size(), ColorRGBA32(255, 255, 255, 255));
    mesh.SetName(recipe.name.c_str());
    mesh.SetVertices(data.positions.data(), data.positions.size());
    mesh.SetNormals(data.normals.data(), data.normals.size());
    mesh.SetUv(0, data.uvs.data(), data.uvs.size());
    mesh.SetColors32(white.data(), white.size());
    mesh.SetSubMeshCount(1);
    mesh.SetIndices(data.indices.data(), data.indices.size(), 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    mesh.SetBindposes(bindPoses.data(), bindPoses.size());
    // The colour reset writes the mesh's colours at run time.
    mesh.SetIsReadable(true);
    return mesh.SetBoneWeights(data.weights.data(), data.weights.size());
}

bool AddSkinnedModel(SceneBuild& scene, GameObject& model, const ModelRecipe& recipe, Material& material,
                     std::vector<GameObject*>& bones) {
    using namespace ORVEX_FILE_ID;
    // Drops what the caller's vector held and starts with the model, so that bones[i] matches
    // recipe.bones[i] and a parent can be looked up by index.
    bones.assign(1, &model);
    for (size_t i = 1; i < recipe.bones.size(); ++i) {
        const ModelBone& bone = recipe.bones[i];
        // The parent is tested here as well, because the recipe's full check comes later, within
        // FillSkinnedMesh.
        GameObject* parent = bone.parent >= 0 && size_t(bone.parent) < i ? bones[size_t(bone.parent)] : nullptr;
        // A child found by name keeps the transform it has; the recipe's position goes to new
        // objects alone, while the bind pose comes from the recipe in both cases.
        GameObject* made = parent == nullptr ? nullptr : ChildNamed(*parent, bone.name);
        if (made == nullptr && parent != nullptr) made = scene.AddGameObject(bone.name.c_str(), bone.position, model.GetLayer(), parent);
        if (made == nullptr) {
            ErrorString(FormatString("Could not place the bone '%s' of '%s'", bone.name.c_str(), recipe.name.c_str()));
            return false;
        }
        bones.push_back(made);
    }
    Mesh* mesh = scene.AddLevelObject<Mesh>(kClassMesh);
    GameObject* skin = mesh != nullptr ? scene.AddGameObject(kSkinChild, Vector3f(0, 0, 0), model.GetLayer(), &model) : nullptr;
    SkinnedMeshRenderer* renderer = skin != nullptr ? scene.AddComponent<SkinnedMeshRenderer>(*skin, kClassSkinnedMeshRenderer) : nullptr;
    // The mesh has to be filled before its bounds are read below. On failure this function takes
    // nothing back out of the scene.
    if (renderer == nullptr || !FillSkinnedMesh(*mesh, recipe)) return false;
    dynamic_array<PPtr<Transform>> boneTransforms(kMemTempAlloc);
    // Same order as the bind poses: a vertex's bone index selects from both lists.
    for (GameObject* bone : bones) boneTransforms.push_back(PPtr<Transform>(bone->GetTransformPtr()));
    renderer->SetMesh(PPtr<Mesh>(mesh));
    renderer->SetBones(boneTransforms);
    // No root bone: the renderer skins relative to its own transform, which rests on the model's,
    // and its bounds allow for the bones' play.
    const AABB& rest = mesh->GetBounds();
    renderer->SetLocalBounds(AABB(rest.m_Center, rest.m_Extent * kBoundsSlack));
    renderer->SetMaterialCount(1);
    renderer->SetMaterial(PPtr<Material>(&material), 0);
    return true;
}

SkinnedMeshRenderer* SkinOf(GameObject& model) {
    GameObject* skin = ORVEX_FILE_ID::ChildNamed(model, ORVEX_FILE_ID::kSkinChild);
    // Asking for the exact class ID is what makes the cast valid.
    return skin != nullptr ? static_cast<SkinnedMeshRenderer*>(skin->QueryComponentExactClassID(kClassSkinnedMeshRenderer)) : nullptr;
}
