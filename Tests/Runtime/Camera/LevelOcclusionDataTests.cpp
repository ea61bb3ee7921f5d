// A level the data builder writes carries the occlusion data of the renderers its scene settings
// list; the loaded block culls what lies outside the view, and a block of another version is
// refused so that the scene culls by the frustum alone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Platform/OcclusionKit/OcclusionData.h"
#include "Runtime/Camera/RendererScene.h"
#include "Runtime/Camera/SceneSettings.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshFilter.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kLevelZeroFile = "mainData";
constexpr const char* kAssetsFile = "sharedassets0.assets";
// The settings take this path ID in the level file, and the objects of the renderers are numbered
// from the next one up.
constexpr int kSettingsPathID = kExtraScenePathID;
// Seen from 5 units away with a 60-degree view, the half width at z = 0 is about 2.89. A triangle
// spanning -1 to 1 is inside, and one spanning 49 to 51 is far outside.
const Vector3f kInViewPosition(0, 0, 0), kOutsidePosition(50, 0, 0);

// Level 0's scene settings listing two mesh renderers, one in the test camera's view and one far
// to its side, and optionally a third that cannot be measured.
class OccludedLevel {
public:
    // Newest first, so the renderers and filters go before the mesh, which was made first.
    ~OccludedLevel() {
        for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) Object::DestroySingleObject(*it);
    }

    // Returns false as soon as the table refuses an assignment. The order of the list matters: the
    // renderer in view has index 0, the one outside index 1, and an unmeasurable one follows at
    // index 2.
    bool Place(BuildObjectTable& table, bool listMeshless, bool listOtherFile) {
        Mesh* mesh = Make<Mesh>(kClassMesh);
        // These corners give the mesh a half size of 1 in x and y, which the test of the built
        // block expects in its boxes.
        const Vector3f corners[] = {Vector3f(-1, -1, 0), Vector3f(1, -1, 0), Vector3f(1, 1, 0)};
        const uint16_t indices[] = {0, 1, 2};
        mesh->SetVertices(corners, 3);
        mesh->SetSubMeshCount(1);
        mesh->SetIndices(indices, 3, 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
        mesh->RecalculateBounds();
        SceneSettings* settings = Make<SceneSettings>(kClassSceneSettings);
        bool placed = table.Assign(*mesh, kAssetsFile, kExtraAssetPathID) &&
                      table.Assign(*settings, kLevelZeroFile, kSettingsPathID);
        // A reference, so the renderers are added to the settings' own list.
        auto& listed = settings->GetPVSObjectsArray();
        for (const Vector3f& position : {kInViewPosition, kOutsidePosition})
            listed.push_back(AddRenderer(table, kLevelZeroFile, position, mesh, placed));
        // Without a mesh there are no bounds to measure. The next case has a mesh, but its
        // renderer is placed in a different file from the settings that list it.
        if (listMeshless) listed.push_back(AddRenderer(table, kLevelZeroFile, Vector3f(), nullptr, placed));
        if (listOtherFile) listed.push_back(AddRenderer(table, "level0", Vector3f(), mesh, placed));
        return placed;
    }

private:
    // The class ID must match T, because the cast is unchecked. The new object is recorded in
    // m_Objects, which owns it until the destructor runs.
    template <class T>
    T* Make(int classID) {
        T* object = static_cast<T*>(Object::Produce(classID, 0, kMemBaseObject, kCreateDefault));
        object->Reset();
        m_Objects.push_back(object);
        return object;
    }

    MeshRenderer* AddRenderer(BuildObjectTable& table, const char* file, const Vector3f& position, Mesh* mesh,
                              bool& placed) {
        GameObject* gameObject = Make<GameObject>(kClassGameObject);
        Transform* transform = Make<Transform>(kClassTransform);
        MeshFilter* filter = Make<MeshFilter>(kClassMeshFilter);
        MeshRenderer* renderer = Make<MeshRenderer>(kClassMeshRenderer);
        // The failing-build test looks for this name in the error message.
        gameObject->SetName("Static");
        gameObject->AddComponentNoNotify(transform);
        transform->SetLocalPosition(position);
        filter->SetSharedMesh(mesh);
        gameObject->AddComponentNoNotify(filter);
        gameObject->AddComponentNoNotify(renderer);
        // Takes four consecutive path IDs per renderer: the first gets offsets 1 to 4 after the
        // settings, the second 5 to 8. Once an assignment fails, placed stays false and the
        // remaining objects are skipped without using up IDs.
        for (Object* object : std::initializer_list<Object*>{gameObject, transform, filter, renderer})
            placed = placed && table.Assign(*object, file, m_NextPathID++);
        return renderer;
    }

    std::vector<Object*> m_Objects;
    int m_NextPathID = kSettingsPathID + 1;
};

bool BuildLevel(const std::string& data, bool listMeshless = false, bool listOtherFile = false) {
    // The callback uses this object during the build, so it has to outlive the call. It is
    // destroyed on return, so what the tests load afterwards comes from the written files.
    OccludedLevel level;
    return BuildDataFolder(data, [&](BuildObjectTable& table) { return level.Place(table, listMeshless, listOtherFile); });
}

// A camera at z = -5 looking along +z with a 60-degree view.
Matrix4x4f TestCameraWorldToClip() {
    // The product applies from right to left. The translation moves world z = 0 to 5 in front of
    // the camera, and the flip turns that into -5 because the projection looks along -z.
    Matrix4x4f projection, flip, view;
    projection.SetPerspective(60.0f, 1.0f, 0.3f, 1000.0f);
    flip.SetScale(Vector3f(1, 1, -1));
    view.SetTranslate(Vector3f(0, 0, 5));
    return projection * flip * view;
}

// The built level's scene settings, loaded as the player loads them.
class LoadedSettings {
public:
    explicit LoadedSettings(const std::string& data) {
        CreatePersistentManager();
        // Maps the bare file name used during the build to the path of the written file, so the
        // lookup below can use the same name.
        GetPersistentManager().SetPathRedirect(kLevelZeroFile, data + "/" + kLevelZeroFile);
        Object* loaded = LoadPersistentObject(GetPersistentManager().IDForPathAndPathID(kLevelZeroFile, kSettingsPathID));
        // A failed load or an object of another class leaves the pointer null, and the tests check
        // Get before going on.
        if (loaded != nullptr && loaded->GetClassIDFromFlags() == kClassSceneSettings)
            m_Settings = static_cast<SceneSettings*>(loaded);
        // ApplyOcclusionData takes no argument; the scene works with the settings installed here.
        SetManagerPtrInContext(kSceneSettingsIndex, m_Settings);
    }
    ~LoadedSettings() {
        // The context lets go of the settings before they are destroyed, so it never holds a
        // dangling pointer. The persistent manager goes last.
        SetManagerPtrInContext(kSceneSettingsIndex, nullptr);
        if (m_Settings != nullptr) Object::DestroySingleObject(m_Settings);
        DestroyPersistentManager();
    }
    SceneSettings* Get() const { return m_Settings; }

private:
    SceneSettings* m_Settings = nullptr;
};

TEST(LevelOcclusionData, ABuiltLevelCarriesItsRenderersBoxesAndTheBlockCullsWhatLiesOutsideTheView) {
    OrvexTest::TemporaryFolder folder;
    const std::string data = folder.Join("Data");
    ASSERT_TRUE(BuildLevel(data));
    // Declared after the folder, so the settings and the persistent manager are gone before the
    // folder is.
    LoadedSettings settings(data);
    ASSERT_NE(settings.Get(), nullptr);
    const OcclusionKit::Data* block = settings.Get()->GetOcclusionData();
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->GetObjectCount(), 2);
    EXPECT_EQ(block->GetGateCount(), 0);
    EXPECT_EQ(settings.Get()->GetPVSObjectsArray().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        // The user index is the renderer's position in the settings' list, which ties a query
        // result back to a renderer.
        EXPECT_EQ(block->GetObjectUserIndex(i), i);
        const AABB& box = block->GetObject(i).bounds;
        const Vector3f& expected = i == 0 ? kInViewPosition : kOutsidePosition;
        EXPECT_FLOAT_EQ(box.m_Center.x, expected.x) << i;
        EXPECT_FLOAT_EQ(box.m_Extent.x, 1.0f) << i;
        EXPECT_FLOAT_EQ(box.m_Extent.y, 1.0f) << i;
    }

    OcclusionKit::Query query(*block);
    query.SetCamera(TestCameraWorldToClip(), nullptr, 0);
    // Filled with -1, which is not a valid index, so a slot the query did not write cannot pass
    // for object 0.
    int visible[2] = {-1, -1};
    OcclusionKit::Visibility visibility(visible, 2, block->GetVisibilityListSize());
    ASSERT_EQ(query.QueryPortalVisibility(visibility), OcclusionKit::kQueryOk);
    // Just the object at the origin is left; the box around x = 50 falls outside the view.
    ASSERT_EQ(visibility.GetCount(), 1);
    EXPECT_EQ(visible[0], 0);

    // The render scene takes the block as its static part (the renderers are not loaded here, so
    // their slots are placeholders that keep the kit's indices).
    RendererScene& scene = GetRendererScene();
    scene.ApplyOcclusionData();
    EXPECT_EQ(scene.GetOcclusionData(), block);
    EXPECT_EQ(scene.GetStaticNodeCount(), 2);
    ASSERT_NE(scene.GetOcclusionQuery(), nullptr);
    // The scene is global and still refers to the block held by the settings, so it must drop it
    // before they are destroyed at the end of the scope.
    scene.ClearOcclusionData();
}

TEST(LevelOcclusionData, ABlockOfAnotherVersionIsRefusedAndTheSceneCullsByTheFrustum) {
    OrvexTest::TemporaryFolder folder;
    const std::string data = folder.Join("Data");
    ASSERT_TRUE(BuildLevel(data));
    const std::string path = data + "/" + kLevelZeroFile;
    std::vector<uint8_t> bytes(size_t(GetFileLength(path)));
    ASSERT_TRUE(ReadFromFile(path, bytes.data(), bytes.size()));
    const uint32_t header[2] = {OcclusionKit::kDataMagic, OcclusionKit::kDataVersion};
    // The block may start at any offset in the level file, so the search moves one byte at a time.
    size_t at = 0;
    while (at + sizeof(header) <= bytes.size() && std::memcmp(&bytes[at], header, sizeof(header)) != 0) ++at;
    // If nothing matches, the search stops at the first offset with fewer than eight bytes left,
    // and this check fails.
    ASSERT_LE(at + sizeof(header), bytes.size()) << "no occlusion block in the level";
    OcclusionKit::LoadResult result;
    // Loading the unchanged bytes first shows that offset and length are right, so the refusal
    // below can be put down to the version.
    ASSERT_NE(OcclusionKit::Data::Load(&bytes[at], 16 + 2 * 28, result), nullptr);
    // The version follows the four-byte magic, and on a little-endian machine this is its low
    // byte.
    bytes[at + 4] = uint8_t(OcclusionKit::kDataVersion + 1);
    EXPECT_EQ(OcclusionKit::Data::Load(&bytes[at], 16 + 2 * 28, result), nullptr);
    // A version one higher than the current one gets the old-format result as well.
    EXPECT_EQ(result, OcclusionKit::LoadResult::kUnsupportedOldFormat);
    ASSERT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), path));

    // Capture has to start before the settings load, because the warning is logged during loading.
    OrvexTest::LogCapture log;
    LoadedSettings settings(data);
    ASSERT_NE(settings.Get(), nullptr);
    // The settings themselves still load; it is the block alone that is dropped.
    EXPECT_EQ(settings.Get()->GetOcclusionData(), nullptr);
    bool warned = false;
    for (const OrvexTest::LoggedMessage& message : log.Get())
        warned |= message.message ==
                  "Loading deprecated Occlusion Culling is not supported. Please rebake the occlusion culling data.";
    EXPECT_TRUE(warned);
    // Without a block the scene has no static part and no kit query: culling takes the frustum pass.
    RendererScene& scene = GetRendererScene();
    scene.ApplyOcclusionData();
    EXPECT_EQ(scene.GetOcclusionData(), nullptr);
    EXPECT_EQ(scene.GetOcclusionQuery(), nullptr);
    EXPECT_EQ(scene.GetStaticNodeCount(), 0);
}

TEST(LevelOcclusionData, TheBuildFailsNamingAListedRendererItCannotMeasure) {
    struct Case {
        bool meshless, otherFile;
    };
    // One flag at a time, so the bad renderer is at index 2 in both rounds. Folder and log are new
    // in each round, so a message from the first cannot satisfy the second.
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        OrvexTest::TemporaryFolder folder;
        OrvexTest::LogCapture log;
        EXPECT_FALSE(BuildLevel(folder.Join("Data"), c.meshless, c.otherFile)) << c.meshless;
        // A false result could also come from a refused assignment, so the message is checked too.
        // All the renderers are called "Static", which leaves the index to tell which one is
        // meant.
        bool named = false;
        for (const OrvexTest::LoggedMessage& message : log.Get())
            named |= message.message.find("lists renderer 2 ('Static')") != std::string::npos;
        EXPECT_TRUE(named) << c.meshless;
    }
}

}}  // namespace ::ORVEX_FILE_ID
