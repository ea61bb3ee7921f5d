/*
 * Prepares the geometry of the detail prototypes and the atlas texture their layers share.
 * SetupPrototypeMeshes fills the geometry and a texture list in prototype order, and
 * RemapPrototypeCoordinates then moves the texture coordinates into the atlas rectangles.
 * RefreshPrototypes either packs the atlas itself or takes over one that BuildPreloadedAtlas
 * packed earlier, which waits in m_UnregisteredAtlas with its rectangles in m_AtlasRects.
 */
#include "Runtime/Terrain/DetailDatabase.h"

#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshFilter.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Renderer.h"
#include "Runtime/Terrain/TerrainObjects.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kMaxAtlasSize = 2048;
constexpr int kAtlasFormat = 5;  // a, r, g, b bytes
constexpr int kClampWrap = 1;

void ClearPrototype(DetailPrototype& prototype) {
    prototype.vertices.clear();
    prototype.normals.clear();
    prototype.uvs.clear();
    prototype.colors.clear();
    prototype.triangles.clear();
}

// The standard quad a grass texture is drawn on; it has no normals.
void SetGrassQuad(DetailPrototype& prototype) {
    // Alpha 0 at the root and 255 at the tip is the weight the detail shader reads for sway and
    // tint, so the foot of the blade stays still.
    const ColorRGBA32 root(160, 160, 160, 0), tip(255, 255, 255, 255);
    prototype.vertices = {Vector3f(-0.5f, 0, 0), Vector3f(-0.5f, 1, 0), Vector3f(0.5f, 1, 0), Vector3f(0.5f, 0, 0)};
    prototype.colors = {root, tip, tip, root};
    prototype.uvs = {Vector2f(0, 0), Vector2f(0, 1), Vector2f(1, 1), Vector2f(1, 0)};
    prototype.triangles = {0, 1, 2, 2, 3, 0};
}

// The mesh of the prototype game object with its renderer's single material; null for a
// prototype that cannot give one.
Mesh* PrototypeMesh(GameObject& gameObject, Material*& material) {
    Component* rendererComponent = gameObject.QueryComponentDerived(kClassRenderer);
    if (rendererComponent == nullptr) return nullptr;
    Renderer& renderer = *static_cast<Renderer*>(rendererComponent);
    // A prototype has one texture entry for the atlas, so a renderer with several materials cannot
    // be represented.
    if (renderer.GetMaterialCount() != 1) return nullptr;
    material = renderer.GetMaterial(0);
    if (material == nullptr) return nullptr;
    Component* filter = gameObject.QueryComponentDerived(kClassMeshFilter);
    return filter != nullptr ? static_cast<MeshFilter*>(filter)->GetSharedMesh() : nullptr;
}

// False (the prototype cleared) when the mesh lacks positions, texture coordinates or triangles.
bool CopyMeshGeometry(const Mesh& mesh, DetailPrototype& prototype) {
    const size_t count = mesh.GetVertexCount();
    std::vector<uint32_t> triangles;
    // The checks come before the first write, so a refused mesh leaves the prototype as it was
    // passed in.
    if (count == 0 || !mesh.IsAvailable(kChannelPosition) || !mesh.IsAvailable(kChannelTexCoord0) ||
        !mesh.GetTriangles(triangles) || triangles.empty())
        return false;
    prototype.vertices.resize(count);
    mesh.GetVertices(prototype.vertices.data());
    // Defaults go in first and are overwritten when the mesh has the channel. White leaves the
    // tint unchanged, and the upward normals mean that a mesh prototype ends with one normal per
    // vertex.
    prototype.colors.assign(count, ColorRGBA32(255, 255, 255, 255));
    if (mesh.IsAvailable(kChannelColor)) mesh.GetColors32(prototype.colors.data());
    prototype.normals.assign(count, Vector3f(0, 1, 0));
    if (mesh.IsAvailable(kChannelNormal)) mesh.GetNormals(prototype.normals.data());
    prototype.uvs.resize(count);
    mesh.GetUv(0, prototype.uvs.data());
    prototype.triangles.assign(triangles.begin(), triangles.end());
    return true;
}

Texture2D* MainTexture2D(Material& material) {
    static const Quillet::FastPropertyName mainTex("_MainTex");
    Texture* texture = material.GetTexture(mainTex.index);
    return texture != nullptr && texture->IsDerivedFrom(kClassTexture2D) ? static_cast<Texture2D*>(texture) : nullptr;
}

// One texture with a nonzero colour space decides for the whole atlas; null entries are passed
// over.
int AtlasColorSpace(const std::vector<Texture2D*>& textures) {
    for (const Texture2D* texture : textures)
        if (texture != nullptr && texture->GetStoredColorSpace() != 0) return 1;
    return 0;
}

}}  // namespace ::ORVEX_FILE_ID

DetailDatabase::~DetailDatabase() { DestroyAtlas(); }

// A newly packed atlas goes first, even while m_Atlas still refers to an earlier one.
Texture2D* DetailDatabase::GetAtlasTexture() const {
    return m_UnregisteredAtlas != nullptr ? m_UnregisteredAtlas : ResolveTerrainTexture(m_Atlas, true);
}

void DetailDatabase::DestroyAtlas() {
    DestroyTerrainObject(GetAtlasTexture());
    m_UnregisteredAtlas = nullptr;
    m_Atlas = PPtr<Texture2D>();
}

// Entry i of the texture list belongs to prototype i; null stays in place for one without a
// texture, so that the atlas rectangles line up. A prototype that cannot be set up ends with no
// vertices, which DrawsIn treats as nothing to draw.
void DetailDatabase::SetupPrototypeMeshes(std::vector<Texture2D*>& textures) {
    using namespace ORVEX_FILE_ID;
    textures.assign(m_DetailPrototypes.size(), nullptr);
    for (size_t i = 0; i < m_DetailPrototypes.size(); ++i) {
        DetailPrototype& prototype = m_DetailPrototypes[i];
        ClearPrototype(prototype);
        if (prototype.usePrototypeMesh != 0) {
            GameObject* gameObject = prototype.prototype;
            Material* material = nullptr;
            Mesh* mesh = gameObject != nullptr ? PrototypeMesh(*gameObject, material) : nullptr;
            // PrototypeMesh can set the material and still return null, so the mesh is what is
            // tested; a mesh that is not null comes with a material.
            if (mesh == nullptr || !CopyMeshGeometry(*mesh, prototype)) {
                ClearPrototype(prototype);
                continue;
            }
            textures[i] = MainTexture2D(*material);
            continue;
        }
        Texture2D* texture = ResolveTerrainTexture(prototype.prototypeTexture);
        if (texture == nullptr) continue;
        SetGrassQuad(prototype);
        textures[i] = texture;
    }
}

// Works in place, so it may run only once after each SetupPrototypeMeshes; a second pass would
// squeeze the coordinates again. With x 0.5 and width 0.25, a coordinate of 1 becomes 0.75.
void DetailDatabase::RemapPrototypeCoordinates(const TextureAtlasRect* rects, size_t count) {
    for (size_t i = 0; i < m_DetailPrototypes.size() && i < count; ++i) {
        const TextureAtlasRect& rect = rects[i];
        for (Vector2f& uv : m_DetailPrototypes[i].uvs)
            uv = Vector2f(rect.x + rect.width * uv.x, rect.y + rect.height * uv.y);
    }
}

void DetailDatabase::RefreshPrototypes() {
    using namespace ORVEX_FILE_ID;
    std::vector<Texture2D*> textures;
    SetupPrototypeMeshes(textures);
    if (Texture2D* preloaded = m_UnregisteredAtlas) {
        // Packed on the loading thread: registered and uploaded here, with the rectangles it kept.
        DestroyTerrainObject(ResolveTerrainTexture(m_Atlas));
        // The ID has to exist before m_Atlas is assigned below, as that reference holds the
        // texture by its ID.
        Object::AllocateInstanceID(preloaded);
        preloaded->SetHideFlags(kTerrainHideFlags);
        preloaded->SetWrapMode(kClampWrap);
        m_Atlas = preloaded;
        // From here the texture is reached through m_Atlas alone; left set, this pointer would
        // send the next refresh down the same path again.
        m_UnregisteredAtlas = nullptr;
        RemapPrototypeCoordinates(m_AtlasRects.data(), m_AtlasRects.size());
        preloaded->FinishLoad(kAwakeFromCode);
        m_PrototypesDirty = false;
        return;
    }
    // An atlas that still exists is packed again rather than replaced; a new one is made only when
    // none resolves.
    Texture2D* atlas = GetAtlasTexture();
    if (atlas == nullptr) {
        atlas = CreateTerrainTexture();
        atlas->SetHideFlags(kTerrainHideFlags);
        atlas->InitTexture(2, 2, kAtlasFormat, kTextureInitMipMap, 1);
        atlas->SetWrapMode(kClampWrap);
        m_Atlas = atlas;
    }
    atlas->SetStoredColorSpace(AtlasColorSpace(textures));
    std::vector<TextureAtlasRect> rects(textures.size());
    PackTextures(atlas, kMaxAtlasSize, int(textures.size()), textures.data(), rects.data(), 0, true, false);
    RemapPrototypeCoordinates(rects.data(), rects.size());
    m_PrototypesDirty = false;
}

void DetailDatabase::BuildPreloadedAtlas() {
    using namespace ORVEX_FILE_ID;
    if (m_PreloadTextureAtlasData.empty()) return;
    std::vector<Texture2D*> textures;
    for (const PPtr<Texture2D>& reference : m_PreloadTextureAtlasData) {
        Texture2D* texture = ResolveTerrainTexture(reference, true);
        // One missing texture ends the attempt before the earlier atlas or its rectangles are
        // touched. With no atlas waiting, RefreshPrototypes packs one itself.
        if (texture == nullptr) return;
        textures.push_back(texture);
    }
    // Without an instance ID until the main thread registers it.
    // A registered atlas is the main thread's: it goes when this one is registered.
    DestroyTerrainObject(m_UnregisteredAtlas);
    Texture2D* atlas = m_UnregisteredAtlas = NewTerrainTexture();
    atlas->Reset();
    atlas->FinishLoadOnLoadingThread();
    // The rectangles follow the preload list, and RefreshPrototypes applies rectangle i to
    // prototype i, so that list has to be in prototype order.
    m_AtlasRects.assign(textures.size(), TextureAtlasRect());
    atlas->SetStoredColorSpaceNoDirtyNoApply(AtlasColorSpace(textures));
    PackTextures(atlas, kMaxAtlasSize, int(textures.size()), textures.data(), m_AtlasRects.data(), 0, false,
                 false);
}
