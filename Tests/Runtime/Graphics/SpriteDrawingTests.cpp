// Sprite renderers drawn in dynamic batches on the device: runs cut at the index limit, the tint
// in the active colour space, and the sprites' pixels in a render texture.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/BatchRenderer.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/Sprite.h"
#include "Runtime/Graphics/SpriteRenderer.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// Draws the vertex colour.
const char* const kTintShader = R"(Shader "Test/SpriteTint" {
SubShader { Pass { Cull Off ZTest Always ZWrite Off
Program "vp" { SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesColor;
uniform mat4 glstate_matrix_mvp;
varying lowp vec4 v_Color;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; v_Color = _glesColor; }
#endif
#ifdef FRAGMENT
varying lowp vec4 v_Color;
void main() { gl_FragColor = v_Color; }
#endif
" } } } } })";

// Lets a unique_ptr end an engine object through the engine's own destroy call, which pairs with
// the heap allocation and the instance ID given in Make; a plain delete would go round that.
struct ObjectDeleter {
    void operator()(Object* object) const { Object::DestroySingleObject(object); }
};
template <class T>
using Owned = std::unique_ptr<T, ObjectDeleter>;

template <class T>
Owned<T> Make(MemoryLabel label) {
    // The instance ID comes first and ownership second. The registering call hands back the base
    // Object pointer, hence the cast down to T.
    return Owned<T>(static_cast<T*>(Object::AllocateInstanceID(ProduceObjectOnHeap<T>(label))));
}

// A sprite of `triangles` triangles over the unit square's lower-left quarter, all on one quad.
Owned<Sprite> QuadSprite(size_t triangles) {
    Owned<Sprite> sprite = Make<Sprite>(kMemSprites);
    SpriteRenderData& data = sprite->GetRenderData();
    for (const Vector3f& p : {Vector3f(0, 0, 0), Vector3f(0.5f, 0, 0), Vector3f(0.5f, 0.5f, 0), Vector3f(0, 0.5f, 0)}) {
        data.vertices.push_back(SpriteVertex{p, Vector2f(0, 0)});
    }
    for (size_t t = 0; t < triangles; ++t) {
        // Odd and even triangles alternate between the two halves of the quad, so the index count
        // grows by three per triangle while the vertex count stays at four. 333 triangles give 999
        // indices over the same four corners, which lets the tests reach an index limit without
        // touching a vertex limit.
        const uint16_t corners[2][3] = {{0, 1, 2}, {0, 2, 3}};
        for (uint16_t i : corners[t % 2]) data.indices.push_back(i);
    }
    return sprite;
}

Matrix4x4f Translation(float x, float y) {
    Matrix4x4f m;
    m.SetTranslate(Vector3f(x, y, 0));
    return m;
}

// Collects renderers and their batch instances, then draws them in one call. The renderers are
// owned here, while the instances hold raw pointers to them; the sprites belong to each test and
// have to outlive the draw.
class SpriteDrawingTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // The static shader is built once and shared by all tests of the fixture, while each test
        // gets a material of its own. A failed assertion below ends SetUp, and gtest then skips
        // the test body, so m_Tint isn't used while null.
        static Shader* shader = MakeShader(WithES3SubPrograms(kTintShader));
        ASSERT_TRUE(shader->IsSupported());
        m_Tint = Material::CreateMaterial(*shader, 0);
    }

    SpriteRenderer& AddRenderer(Sprite* sprite, const ColorRGBAf& color, const Matrix4x4f& matrix) {
        m_Renderers.push_back(Make<SpriteRenderer>(kMemRenderer));
        SpriteRenderer& renderer = *m_Renderers.back();
        renderer.SetSprite(sprite);
        renderer.SetColor(color);
        // The pointer aims at the heap object and not at the vector's element, so it stays valid
        // when m_Renderers grows and moves its owners.
        m_Instances.push_back(BatchInstance{matrix, &renderer, 0, 0});
        return renderer;
    }

    // The batches the device drew for RenderMultiple over every added renderer.
    int DrawAndCountBatches(const ChannelBindingSet& channels) {
        // The counter runs on through the frame, so the draw's share is the difference between two
        // readings.
        const int before = GetGfxDevice().GetFrameStats().GetDrawStats().batches;
        SpriteRenderer::RenderMultiple(m_Instances.data(), m_Instances.size(), channels);
        return GetGfxDevice().GetFrameStats().GetDrawStats().batches - before;
    }

    Material* m_Tint = nullptr;
    std::vector<Owned<SpriteRenderer>> m_Renderers;
    std::vector<BatchInstance> m_Instances;
};

// Each triangle is three indices. Two sprites of 999 make 1998 and share a batch, and the third
// would bring 2997, so it starts the second. The sprite of 3000 indices gets a batch to itself and
// splits its small neighbours, giving three. In the last case 1023 + 1023 + 3 makes 2049, one
// index past 2048.
TEST_F(SpriteDrawingTest, RunsAreCutBeforeTheSpriteThatPassesTheIndexLimit) {
    struct Case {
        const char* name;
        std::vector<size_t> triangles;  // per sprite; 0 for a renderer without a sprite
        int batches;
    };
    const Case cases[] = {
        {"three of 999 indices", {333, 333, 333}, 2},
        {"3000 indices between two small sprites", {2, 1000, 2}, 3},
        {"many small sprites", {2, 2, 2, 2, 2, 2, 2, 2}, 1},
        {"a missing sprite stays in its run", {300, 0, 300, 0}, 1},
        {"exactly the limit", {341, 341, 1}, 2},
    };
    RenderTexture& target = MakeTarget();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Owned<Sprite>> sprites;
        // Only the instances are reset between cases. Renderers of earlier cases stay owned by the
        // fixture but are no longer in the list that gets drawn.
        m_Instances.clear();
        for (size_t triangles : c.triangles) {
            // A null entry keeps the renderer in the list without a sprite, which is how a missing
            // sprite ends up in the middle of a run.
            sprites.push_back(triangles ? QuadSprite(triangles) : nullptr);
            AddRenderer(sprites.back().get(), ColorRGBAf(1, 1, 1, 1), Matrix4x4f());
        }
        BeginTargetFrame(target);
        const ChannelBindingSet* channels = m_Tint->SetPass(0, 0);
        ASSERT_NE(channels, nullptr);
        EXPECT_EQ(DrawAndCountBatches(*channels), c.batches);
        EndTargetFrame();
        for (const Owned<Sprite>& sprite : sprites) {
            if (sprite) {
                // The flag is expected after the draw for each sprite that exists, including the
                // one too large to share a batch.
                EXPECT_TRUE(sprite->IsDrawnInBatch());
            }
        }
    }
}

// Red covers the lower-left quarter and green the upper-right one. Between them in the list stand
// a renderer without a sprite and one whose sprite has no geometry, both white and placed at the
// lower right, so anything they drew would show against the black there.
TEST_F(SpriteDrawingTest, SpritesShowTheirTintInARenderTexture) {
    const Owned<Sprite> sprite = QuadSprite(2);
    const Owned<Sprite> empty = Make<Sprite>(kMemSprites);
    AddRenderer(sprite.get(), ColorRGBAf(1, 0, 0, 1), Translation(0, 0));
    AddRenderer(nullptr, ColorRGBAf(1, 1, 1, 1), Translation(0.5f, 0));
    AddRenderer(empty.get(), ColorRGBAf(1, 1, 1, 1), Translation(0.5f, 0));
    AddRenderer(sprite.get(), ColorRGBAf(0, 1, 0, 1), Translation(0.5f, 0.5f));
    RenderTexture& target = MakeTarget();
    BeginTargetFrame(target);
    const ChannelBindingSet* channels = m_Tint->SetPass(0, 0);
    ASSERT_NE(channels, nullptr);
    // One batch for four renderers: the two that contribute no geometry don't split the run.
    EXPECT_EQ(DrawAndCountBatches(*channels), 1);
    const std::vector<std::array<int, 4>> diagonal = ProbeDiagonal();
    const std::array<int, 4> lowerRight = ReadPixel(56, 8);
    EndTargetFrame();
    const std::array<int, 4> red = {255, 0, 0, 255}, green = {0, 255, 0, 255}, black = {0, 0, 0, 255};
    // Two steps of slack per channel leave room for rounding in the target's format.
    auto near = [](const std::array<int, 4>& a, const std::array<int, 4>& b) {
        for (int i = 0; i < 4; ++i) {
            if (std::abs(a[size_t(i)] - b[size_t(i)]) > 2) return false;
        }
        return true;
    };
    EXPECT_TRUE(near(diagonal[0], red));
    EXPECT_TRUE(near(diagonal[3], green));
    EXPECT_TRUE(near(lowerRight, black)) << "the empty sprite draws nothing";
    EXPECT_FALSE(empty->IsDrawnInBatch());
}

TEST_F(SpriteDrawingTest, BatchRendererHandsSpriteRunsToTheSpriteRenderer) {
    // The lit pass reads the normal, which the sprite kernels write as the negated z axis: a
    // mirrored z lights the sprites.
    Matrix4x4f mirrored;
    mirrored.Get(2, 2) = -1;
    const Owned<Sprite> sprite = QuadSprite(2);
    AddRenderer(sprite.get(), ColorRGBAf(1, 1, 1, 1), mirrored);
    Matrix4x4f upper = mirrored;
    upper.Get(0, 3) = 0.5f;
    upper.Get(1, 3) = 0.5f;
    AddRenderer(sprite.get(), ColorRGBAf(1, 1, 1, 1), upper);
    RenderTexture& target = MakeTarget();
    // The channels come from the frame's own lit pass here, not from m_Tint.
    const ChannelBindingSet* channels = BeginTargetFrame(target);
    ASSERT_NE(channels, nullptr);
    const int batchesBefore = GetGfxDevice().GetFrameStats().GetDrawStats().batches;
    BatchRenderer batch;
    for (const BatchInstance& instance : m_Instances) batch.Add(instance.renderer, 0, channels, instance.worldMatrix, 0);
    // The second counter reading has to follow the flush, or a run still pending would be missing
    // from the count.
    batch.Flush();
    const int batches = GetGfxDevice().GetFrameStats().GetDrawStats().batches - batchesBefore;
    const std::vector<std::array<int, 4>> diagonal = ProbeDiagonal();
    // This pixel lies right of the first sprite and below the second, so it stays dark if both
    // land where their matrices put them.
    const std::array<int, 4> between = ReadPixel(40, 8);
    EndTargetFrame();
    EXPECT_EQ(batches, 1);
    EXPECT_GT(diagonal[0][0], 200);
    EXPECT_GT(diagonal[3][0], 200);
    EXPECT_LT(between[0], 50);
}

TEST_F(SpriteDrawingTest, TintIsPackedInTheActiveColourSpace) {
    const ColorRGBAf tint(0.5f, 0.04045f, 1.5f, 0.5f);
    // Red sits in the lowest byte and values round to nearest: 0.5 * 255 = 127.5 gives 128, and
    // 0.04045 * 255 = 10.3 gives 10. Blue at 1.5 is clamped to 255.
    EXPECT_EQ(ColorToActiveColorSpace32(tint), 128u | 10u << 8 | 255u << 16 | 128u << 24);
    EXPECT_EQ(ColorToActiveColorSpace32(ColorRGBAf(-1, 0, 1, 2)), 0u | 0u << 8 | 255u << 16 | 255u << 24);
    ScopedLinearRendering linear;
    // In linear space the sRGB curve applies to colour but not to alpha. 0.5 becomes 0.214, or 55;
    // 0.04045 is the end of the curve's straight part, so 0.04045 / 12.92 = 0.00313 gives 1; alpha
    // stays 128.
    EXPECT_EQ(ColorToActiveColorSpace32(tint), 55u | 1u << 8 | 255u << 16 | 128u << 24);
}

TEST_F(SpriteDrawingTest, GameObjectBoundsFallBackToTheSpriteRenderersSprite) {
    Owned<Sprite> sprite = Make<Sprite>(kMemSprites);
    // 100 by 50 pixels at 100 pixels per unit make 1 by 0.5 units, so the half extents checked
    // below are 0.5 and 0.25. The sprite has no mesh; its rectangle alone has to give the size.
    sprite->SetRect(Rectf(0, 0, 100, 50));
    sprite->SetPixelsToUnits(100);
    GameObject& object = *CreateGameObject("Sprite", "Transform", nullptr);
    object.GetTransformPtr()->SetLocalPosition(Vector3f(3, 0, 0));
    AABB bounds;
    EXPECT_FALSE(CalculateWorldBounds(object, bounds)) << "no renderer yet";
    // Ownership leaves the smart pointer because the game object takes the component over and
    // destroys it with itself. Keeping both owners would destroy the renderer twice.
    SpriteRenderer* renderer = Make<SpriteRenderer>(kMemRenderer).release();
    renderer->SetSprite(sprite.get());
    object.AddComponentInternal(renderer);
    ASSERT_TRUE(CalculateWorldBounds(object, bounds));
    EXPECT_NEAR(bounds.m_Center.x, 3, 1e-5);
    EXPECT_NEAR(bounds.m_Extent.x, 0.5f, 1e-5);
    EXPECT_NEAR(bounds.m_Extent.y, 0.25f, 1e-5);
    DestroyObjectHighLevel(&object);
}

}}  // namespace ::ORVEX_FILE_ID
