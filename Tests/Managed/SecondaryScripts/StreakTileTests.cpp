// The tiles of the streak and splat fields: meshes handed out in turn, nothing done until a tile
// is seen, and a falling tile that jumps back up by twice the area's height once below the floor.
#include <gtest/gtest.h>

#include <string>

#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SplatField.h"
#include "Managed/SecondaryScripts/SplatTile.h"
#include "Managed/SecondaryScripts/StreakField.h"
#include "Managed/SecondaryScripts/StreakTile.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Shaders/Renderer.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using namespace SecondaryGame;

// Drives streak and splat tiles through their start, their renderers' visibility events and the
// frames that follow, in a small behaviour scene. The fixture builds three meshes and hands that
// one array to the fields it makes; tiles are then made as children of a field, and a frame has to
// run before their starts have picked a mesh. From there a tile moves only between its renderer's
// visible and invisible events, which the tests raise by hand because no camera draws here. The
// order in which tiles are made matters, since it decides both the mesh a tile gets and its index
// in the list of renderers.
class FieldTiles : public testing::Test {
protected:
    void SetUp() override {
        scene.RunFrame();
        meshes = ScriptArrayOf<ScriptRef<OrvexEngine::Mesh>>::Create(3);
        for (int32_t i = 0; i < 3; ++i) meshes->Set(i, New<OrvexEngine::Mesh>());
    }
    // Goes through the fixture's own array and not through a field's, because a test may have
    // given its fields another array by now. The scene is a member, so it is still alive at this
    // point.
    void TearDown() override {
        for (int32_t i = 0; i < 3; ++i) OrvexEngine::Object::DestroyImmediate(meshes->Get(i));
    }
    // The parent comes back through the reference because tiles have to be made as its children.
    // The meshes are set here, before a tile can run its start and ask for one.
    template <class Field> ScriptRef<Field> MakeField(GameObject*& parent) {
        parent = &scene.Make("field");
        auto field = ScriptRef<Field>::FromObject(scene.Add(*parent, Field::StaticClass()).GetInstance());
        field->meshes = meshes;
        return field;
    }
    // The filter and the renderer go on before the script, so both are present when the tile
    // starts. The start itself waits for the next frame, which leaves a test time to change the
    // field or the tile first.
    template <class Tile> ScriptRef<Tile> MakeTile(GameObject& parent) {
        GameObject& object = scene.MakeChild("tile", parent);
        std::string error;
        EXPECT_NE(AddComponentByName(object, "MeshFilter", &error), nullptr) << error;
        renderers.push_back(static_cast<Renderer*>(AddComponentByName(object, "MeshRenderer", &error)));
        EXPECT_NE(renderers.back(), nullptr) << error;
        return ScriptRef<Tile>::FromObject(scene.Add(object, Tile::StaticClass()).GetInstance());
    }
    // The index in `meshes` of each tile's mesh.
    template <class Tile> std::vector<int32_t> MeshIndices(const std::vector<ScriptRef<Tile>>& tiles) {
        std::vector<int32_t> indices;
        for (const ScriptRef<Tile>& tile : tiles) {
            ScriptRef<OrvexEngine::Mesh> shown = tile->meshFilter->get_sharedMesh();
            // Meshes are compared by object identity, so -1 remains when a tile shows no mesh or
            // one from outside the array.
            int32_t found = -1;
            for (int32_t i = 0; i < meshes->GetLength(); ++i) if (meshes->Get(i).Object() == shown.Object()) found = i;
            indices.push_back(found);
        }
        return indices;
    }
    OrvexTest::BehaviourScene scene;
    FieldMeshArray meshes;
    std::vector<Renderer*> renderers;   // the tiles' own, in the order made
};

TEST_F(FieldTiles, FiveTilesOfThreeMeshesShowThemInTurnAndWaitToBeSeen) {
    GameObject* streakParent = nullptr;
    ScriptRef<StreakField> streaks = MakeField<StreakField>(streakParent);
    GameObject* splatParent = nullptr;
    ScriptRef<SplatField> splats = MakeField<SplatField>(splatParent);
    std::vector<ScriptRef<StreakTile>> streakTiles;
    std::vector<ScriptRef<SplatTile>> splatTiles;
    for (int i = 0; i < 5; ++i) {
        streakTiles.push_back(MakeTile<StreakTile>(*streakParent));
        splatTiles.push_back(MakeTile<SplatTile>(*splatParent));
        // Tilted before the start runs, so that the identity rotation checked below can only come
        // from the start resetting it.
        splatTiles.back()->get_transform()->set_localEulerAngles(Vector3{0, 30, 10});
    }
    scene.RunFrame();   // their starts
    // Five tiles over three meshes wrap round: turns 0 to 4 give 0, 1, 2, 0, 1.
    const std::vector<int32_t> inTurn{0, 1, 2, 0, 1};
    EXPECT_EQ(MeshIndices(streakTiles), inTurn);
    EXPECT_EQ(MeshIndices(splatTiles), inTurn);
    // The cursor counts on without wrapping, so it holds 5 and not 2. Each field has its own,
    // although the two share one mesh array: a shared cursor would have reached 10.
    EXPECT_EQ(streaks->meshCursor, 5);
    EXPECT_EQ(splats->meshCursor, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(streakTiles[i]->get_enabled());
        EXPECT_FALSE(splatTiles[i]->get_enabled());
        EXPECT_EQ(splatTiles[i]->get_transform()->get_localRotation(), OrvexEngine::Quaternion::get_identity());
    }
    // An unseen streak tile stays where it is; a seen one falls at the field's speed.
    const Vector3 before = streakTiles[0]->get_transform()->get_position();
    scene.RunFrame();
    EXPECT_EQ(streakTiles[0]->get_transform()->get_position(), before);
    // Their renderers tell them when a camera starts and stops seeing them.
    renderers[0]->RendererBecameVisible();
    // The loop made streak and splat tiles alternately, so renderer 0 belongs to the first streak
    // tile and renderer 1 to the first splat tile.
    renderers[1]->RendererBecameVisible();
    EXPECT_TRUE(streakTiles[0]->get_enabled());
    EXPECT_TRUE(splatTiles[0]->get_enabled());
    scene.RunFrame();
    // At a speed of 23 units a second, one frame of a sixtieth lowers the tile by about 0.383.
    EXPECT_NEAR(streakTiles[0]->get_transform()->get_position().y, before.y - 23.0f / 60, 1e-4);
    renderers[0]->RendererBecameInvisible();
    renderers[1]->RendererBecameInvisible();
    EXPECT_FALSE(streakTiles[0]->get_enabled());
    EXPECT_FALSE(splatTiles[0]->get_enabled());
}

TEST_F(FieldTiles, AFallingTileJumpsUpOnlyOnceBelowTheFloor) {
    GameObject* parent = nullptr;
    ScriptRef<StreakField> field = MakeField<StreakField>(parent);
    // Set before the tile exists, because the tile keeps its own floor and area heights and has
    // them once its start has run.
    field->floorHeight = 2;
    field->fallSpeed = 0.3f;   // 0.005 a frame
    ScriptRef<StreakTile> tile = MakeTile<StreakTile>(*parent);
    scene.RunFrame();
    EXPECT_FLOAT_EQ(tile->areaHeight, 15.0f);
    EXPECT_FLOAT_EQ(tile->floorHeight, 2.0f);
    // The jump is due below the floor less the area's height, 2 - 15 = -13. The tile begins just
    // above that, at -12.99.
    const float start = 2 - 15 + 0.01f;
    tile->get_transform()->set_position(Vector3{1, start, 1});
    renderers[0]->RendererBecameVisible();
    float y = start;
    for (int frame = 0; frame < 2; ++frame) {
        scene.RunFrame();
        y -= 0.005f;
        EXPECT_NEAR(tile->get_transform()->get_position().y, y, 1e-4) << frame;
    }
    // Two frames brought the tile to about -13 without a jump. The third takes it past the limit:
    // -13.005 plus twice 15 is 16.995.
    scene.RunFrame();
    EXPECT_NEAR(tile->get_transform()->get_position().y, y - 0.005f + 30, 1e-4);
}

TEST_F(FieldTiles, AFieldWithoutMeshesStopsItsTilesStartWithTheEngineError) {
    GameObject* streakParent = nullptr;
    ScriptRef<StreakField> streaks = MakeField<StreakField>(streakParent);
    GameObject* splatParent = nullptr;
    ScriptRef<SplatField> splats = MakeField<SplatField>(splatParent);
    // An empty array, not a null one: picking a mesh in turn then divides by a length of zero.
    // Both fields get it before the frame that starts their tiles.
    streaks->meshes = ScriptArrayOf<ScriptRef<OrvexEngine::Mesh>>::Create(0);
    splats->meshes = streaks->meshes;
    ScriptRef<StreakTile> streakTile = MakeTile<StreakTile>(*streakParent);
    ScriptRef<SplatTile> splatTile = MakeTile<SplatTile>(*splatParent);
    std::string text;
    {
        OrvexTest::ConsoleCapture console;
        scene.RunFrame();   // their starts
        text = console.Text();
    }
    const size_t first = text.find("DivideByZeroException");
    ASSERT_NE(first, std::string::npos) << text;
    // Searching on from just past the first match asks for a second report, since the streak tile
    // and the splat tile must each fail.
    EXPECT_NE(text.find("DivideByZeroException", first + 1), std::string::npos) << text;
    // The filter is already stored on the tile when the start fails, so it can be read here, and
    // it was given no mesh.
    EXPECT_FALSE(streakTile->meshFilter->get_sharedMesh());
    EXPECT_FALSE(splatTile->meshFilter->get_sharedMesh());
}

}}  // namespace ::ORVEX_FILE_ID
