/*
 * Builds the one-level sprites demonstration, in which a tessellated polygon with two holes, a
 * sprite's generated mesh and its outline are drawn as flat shapes, each in its own tint.
 * BuildSpritesDemo makes the meshes and materials first, adds the meshes to the shared assets,
 * places those, then lays out the view and the shapes. The hole-point functions put the same
 * centre constants through ScreenPoint, so the pixels they name move along with the shapes as long
 * as the camera stays at kEye.
 */
#include "Tools/DataBuilder/SpritesDemoScene.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/SpriteOutline.h"
#include "Runtime/Graphics/Tessellator.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/DemoAssets.h"
#include "Tools/DataBuilder/DemoStage.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

// The view looks along +z from 10 units away with the default 60 degree field: a unit at z = 0
// covers 240 / (10 tan 30) pixels of the 320x480 screen.
const Vector3f kEye(0, 0, -10);
const float kPixelsPerUnit = 240.0f / (10.0f * std::tan(30.0f * 3.14159265f / 180.0f));

// The polygon: a square of 3 with two square holes of 0.9 side by side.
const Vector2f kPolygonCentre(0, 1.9f);
// With the hole sizes below, the holes span 0.3 to 1.2 on each side of the middle, inside the
// square's edge at 1.5, and leave a bar 0.6 wide between them.
constexpr float kPolygonSide = 3.0f;
constexpr float kHoleSide = 0.9f;
constexpr float kHoleOffset = 0.75f;
// The sprite: a 64-pixel ring texture, opaque from 16 to 30 pixels off its centre, at 32 pixels
// a unit; its mesh on the left, its outline on the right.
constexpr int kSpriteTexels = 64;
// In units the ring runs from 0.5 to about 0.94 off its centre, so the mesh and the outline,
// centred 2.6 apart, don't touch.
constexpr float kSpritePixelsPerUnit = 32.0f;
const Vector2f kSpriteCentre(-1.3f, -1.6f);
const Vector2f kOutlineCentre(1.3f, -1.6f);
constexpr float kOutlineWidth = 0.05f;

// World y points up and screen y down, hence the minus: the left hole's centre (-0.75, 1.9) lands
// near pixel (128.8, 161). Holds only at z = 0, the depth for which kPixelsPerUnit is worked out.
Vector2f ScreenPoint(const Vector2f& world) { return Vector2f(160.0f + world.x * kPixelsPerUnit, 240.0f - world.y * kPixelsPerUnit); }

// A flat, white mesh in the view's plane, so that its material's tint is its colour.
Mesh* MakeFlatMesh(BuildObjects& objects, const char* name, const std::vector<Vector3f>& positions, const std::vector<uint16_t>& indices) {
    // Empty geometry is refused before an object is made, and the caller gets null as for a failed
    // make.
    Mesh* mesh = !positions.empty() && !indices.empty() ? objects.Make<Mesh>(kClassMesh) : nullptr;
    if (mesh == nullptr) {
        ErrorString(std::string("Could not make the demonstration's mesh ") + name);
        return nullptr;
    }
    const std::vector<Vector3f> normals(positions.size(), Vector3f(0, 0, -1));
    const std::vector<ColorRGBA32> colours(positions.size(), ColorRGBA32(255, 255, 255, 255));
    mesh->SetName(name);
    mesh->SetVertices(positions.data(), positions.size());
    mesh->SetNormals(normals.data(), normals.size());
    mesh->SetColors32(colours.data(), colours.size());
    mesh->SetSubMeshCount(1);
    mesh->SetIndices(indices.data(), indices.size(), 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    return mesh;
}

std::vector<Vector2f> Square(const Vector2f& centre, float side) {
    const float h = side * 0.5f;
    return {centre + Vector2f(-h, -h), centre + Vector2f(h, -h), centre + Vector2f(h, h), centre + Vector2f(-h, h)};
}

// The square with its holes, filled by the odd winding rule, in triangles about the local origin.
Mesh* MakePolygonMesh(BuildObjects& objects) {
    TessellatorPtr tessellator(Tessellator::Create(nullptr));
    if (!tessellator) return nullptr;
    const Vector2f origin(0, 0);
    // All three squares run the same way round. A point between the outer edge and the holes is
    // wound once and filled; one in a hole is wound twice, which is even, and stays empty.
    for (const std::vector<Vector2f>& contour : {Square(origin, kPolygonSide), Square(Vector2f(-kHoleOffset, 0), kHoleSide),
                                                 Square(Vector2f(kHoleOffset, 0), kHoleSide)})
        tessellator->AddContour(2, contour.data(), int(sizeof(Vector2f)), int(contour.size()));
    if (!tessellator->Tessellate(WindingOdd, ElementPolygons, 3, 2, nullptr)) {
        ErrorString("The demonstration's polygon could not be tessellated");
        return nullptr;
    }
    // The vertices come as flat x, y pairs and the elements as runs of three indices, as the call
    // above asked for.
    std::vector<Vector3f> positions;
    for (int i = 0; i < tessellator->GetVertexCount(); ++i)
        positions.push_back(Vector3f(tessellator->GetVertices()[2 * i], tessellator->GetVertices()[2 * i + 1], 0));
    std::vector<uint16_t> indices;
    for (int i = 0; i < tessellator->GetElementCount() * 3; ++i) indices.push_back(uint16_t(tessellator->GetElements()[i]));
    return MakeFlatMesh(objects, "DemoPolygon", positions, indices);
}

Texture2D* MakeRingTexture(BuildObjects& objects) {
    Texture2D* texture = objects.Make<Texture2D>(kClassTexture2D);
    if (texture == nullptr || !texture->InitTexture(kSpriteTexels, kSpriteTexels, kTexFormatRGBA32, 0, 1, 0)) return nullptr;
    texture->SetName("DemoSpriteRing");
    uint8_t* pixel = texture->GetRawImageData();
    const float centre = kSpriteTexels * 0.5f;
    for (int y = 0; y < kSpriteTexels; ++y)
        for (int x = 0; x < kSpriteTexels; ++x, pixel += 4) {
            // Measured from the pixel's centre: in row 32, x = 47 is about 15.5 off and clear, x =
            // 48 about 16.5 off and opaque, and x = 62, about 30.5 off, clear again.
            const float r = std::hypot(float(x) + 0.5f - centre, float(y) + 0.5f - centre);
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = r >= 16.0f && r <= 30.0f ? 255 : 0;
        }
    texture->UpdateImageDataDontTouchMipmaps();
    return texture;
}

// Each closed path drawn as a band of quads along its segments.
Mesh* MakeOutlineMesh(BuildObjects& objects, const OutlinePathList& paths) {
    std::vector<Vector3f> positions;
    std::vector<uint16_t> indices;
    for (const dynamic_array<Vector2f>& path : paths)
        for (size_t i = 0; i < path.size(); ++i) {
            // The modulo joins the last point back to the first, which closes the path.
            const Vector2f a = path[i], b = path[(i + 1) % path.size()];
            const Vector2f along = b - a;
            const float length = std::sqrt(Dot(along, along));
            // Two equal points have no direction and would divide by zero below.
            if (length <= 0.0f) continue;
            // Half the band's width at a right angle to the segment: for one along +x it is (0,
            // 0.025), so the quad reaches 0.025 to either side of the path.
            const Vector2f side = Vector2f(-along.y, along.x) * (kOutlineWidth * 0.5f / length);
            const uint16_t first = uint16_t(positions.size());
            for (const Vector2f& corner : {a - side, a + side, b + side, b - side}) positions.push_back(Vector3f(corner.x, corner.y, 0));
            for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(uint16_t(first + corner));
        }
    return MakeFlatMesh(objects, "DemoSpriteOutline", positions, indices);
}

struct SpriteMeshes {
    Mesh* mesh = nullptr;
    Mesh* outline = nullptr;
};

// The sprite's generated mesh and outline paths, as the sprite code makes them from its texture.
SpriteMeshes MakeSpriteMeshes(BuildObjects& objects) {
    Texture2D* texture = MakeRingTexture(objects);
    if (texture == nullptr) return {};
    OutlinePathList paths;
    dynamic_array<SpriteVertex> vertices(kMemSprites);
    dynamic_array<uint16_t> indices(kMemSprites);
    // Takes in the whole texture and fills the outline paths and the triangles together; only the
    // vertices' positions are used afterwards, as the shapes are drawn in a plain tint.
    GenerateSpriteOutline(PPtr<Texture2D>(texture), kSpritePixelsPerUnit, Rectf(0, 0, kSpriteTexels, kSpriteTexels), Vector2f(0, 0), 0.5f,
                          200, true, 1, 1, &paths, &vertices, &indices, nullptr, nullptr);
    std::vector<Vector3f> positions;
    for (const SpriteVertex& vertex : vertices) positions.push_back(vertex.position);
    return {MakeFlatMesh(objects, "DemoSpriteMesh", positions, std::vector<uint16_t>(indices.begin(), indices.end())),
            MakeOutlineMesh(objects, paths)};
}

bool AddShape(SceneBuild& scene, const char* name, const Vector2f& at, Mesh& mesh, Material& look) {
    GameObject* shape = scene.AddGameObject(name, Vector3f(at.x, at.y, 0));
    return shape != nullptr && AddPrimitive(scene, *shape, mesh, look);
}

bool BuildSpritesDemo(BuildObjects& objects, BuildObjectTable& table) {
    BuildScripts scripts(objects, table, LevelSharedAssetsFileName(0), kDemoFirstScriptPathID);
    bool made = false;
    DemoAssets assets = MakeDemoAssets(objects, table, made);
    Mesh* polygon = made ? MakePolygonMesh(objects) : nullptr;
    const SpriteMeshes sprite = polygon != nullptr ? MakeSpriteMeshes(objects) : SpriteMeshes();
    Material* polygonLook = sprite.mesh != nullptr && sprite.outline != nullptr
                                ? assets.Tint(objects, "PolygonLook", ColorRGBAf(0.2f, 0.9f, 0.3f, 1))
                                : nullptr;
    Material* spriteLook = polygonLook != nullptr ? assets.Tint(objects, "SpriteLook", ColorRGBAf(1.0f, 0.55f, 0.1f, 1)) : nullptr;
    Material* outlineLook = spriteLook != nullptr ? assets.Tint(objects, "OutlineLook", ColorRGBAf(1, 1, 1, 1)) : nullptr;
    // Each step above runs only if the one before it gave a result, so a non-null outline material
    // means that all the meshes and materials exist and may be dereferenced below.
    if (outlineLook == nullptr) return false;
    // Has to come before PlaceDemoAssets, which takes `assets` as it then stands.
    assets.made.insert(assets.made.end(), {polygon, sprite.mesh, sprite.outline});
    SceneBuild scene(objects, table, scripts, 0, kExtraScenePathID);
    // Stops at the first failure, so the scene is finished only when the assets, the view and all
    // three shapes are in place.
    return PlaceDemoAssets(assets, table, kDemoFirstAssetPathID) && AddDemoView(scene, kEye, Vector3f(0, 0, 0)).camera != nullptr &&
           AddShape(scene, "Polygon", kPolygonCentre, *polygon, *polygonLook) &&
           AddShape(scene, "SpriteMesh", kSpriteCentre, *sprite.mesh, *spriteLook) &&
           AddShape(scene, "SpriteOutline", kOutlineCentre, *sprite.outline, *outlineLook) && scene.Finish();
}

}}  // namespace ::ORVEX_FILE_ID

Vector2f SpritesDemoPolygonHolePoint(int hole) {
    using namespace ORVEX_FILE_ID;
    // 0 picks the left hole, any other number the right one.
    return ScreenPoint(kPolygonCentre + Vector2f(hole == 0 ? -kHoleOffset : kHoleOffset, 0));
}

// The shape's own position serves as the hole's, which is right while the ring's middle lies at
// the generated mesh's local origin; the result is near pixel (106, 306.5).
Vector2f SpritesDemoSpriteHolePoint() { return ORVEX_FILE_ID::ScreenPoint(ORVEX_FILE_ID::kSpriteCentre); }
Vector2f SpritesDemoOutlineHolePoint() { return ORVEX_FILE_ID::ScreenPoint(ORVEX_FILE_ID::kOutlineCentre); }

bool RunSpritesDemoDataFolderBuild(const std::string& folder) {
    const LevelScenes levels = {LevelScenePath(kSpritesDemoScene)};
    return RunLevelsDataFolderBuild(folder, levels, [](BuildObjects& objects, BuildObjectTable& table) {
        return ORVEX_FILE_ID::BuildSpritesDemo(objects, table);
    });
}
