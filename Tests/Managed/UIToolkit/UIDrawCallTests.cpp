// A panel's batch as the engine draws it: quad indices, two meshes in turn, the refused vertex
// counts, and the clip material's mapping and edge sharpness.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/UIToolkit/UIDrawCall.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Color32;
using OrvexEngine::Mesh;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using OrvexEngine::Vector4;
using UIToolkit::UIDrawCall;
using UIToolkit::UIList;
using OrvexTest::LogCapture;
using OrvexTest::LoggedMessage;

// Feeds a UIDrawCall hand-made vertex lists and checks the mesh, the log messages and the
// materials that come out. Batch builds lists of equal length in which each run of four vertices
// repeats the unit square (0,0), (1,0), (1,-1), (0,-1). MakeDrawCall gives the draw call a
// material, Fill hands the lists over, and Shown and Triangles read back the mesh on its filter.
// The clipping tests call OnWillRenderObject themselves before they look at the result.
struct Batch {
    ScriptRef<UIList<Vector3>> verts = New<UIList<Vector3>>();
    ScriptRef<UIList<Vector2>> uvs = New<UIList<Vector2>>();
    ScriptRef<UIList<Color32>> cols = New<UIList<Color32>>();
    explicit Batch(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            verts->Add(Vector3(float(i % 4 == 1 || i % 4 == 2), -float(i % 4 >= 2), 0));
            uvs->Add(Vector2(0, 0));
            cols->Add(Color32(255, 255, 255, 255));
        }
    }
};

// Matches a fragment anywhere in any captured message, so the tests need not spell out the full
// wording.
bool Logged(const LogCapture& log, const std::string& part) {
    for (const LoggedMessage& m : log.Get())
        if (m.message.find(part) != std::string::npos) return true;
    return false;
}

class UIDrawCallTest : public UIToolkitTests::UIToolkitTest {
protected:
    // The name "batch" reappears in the mesh's name, and the shader's name is the base the clip
    // variant's name is built on.
    ScriptRef<UIDrawCall> MakeDrawCall(const char* shader = kColoredShader) {
        ScriptRef<UIDrawCall> dc = MakeObject("draw call")->AddComponent<UIDrawCall>();
        dc->set_material(MakeUIMaterial("batch", shader));
        return dc;
    }
    static void Fill(const ScriptRef<UIDrawCall>& dc, const Batch& batch) { dc->Set(batch.verts, nullptr, nullptr, batch.uvs, batch.cols); }
    // Hands back the filter's shared mesh, so two results can be compared for identity and not
    // just for content.
    static ScriptRef<Mesh> Shown(const ScriptRef<UIDrawCall>& dc) { return dc->GetComponent<OrvexEngine::MeshFilter>()->get_sharedMesh(); }
    // A mesh without a triangle array gives an empty vector.
    static std::vector<int32_t> Triangles(const ScriptRef<Mesh>& mesh) {
        auto triangles = mesh->get_triangles();
        std::vector<int32_t> out;
        for (int32_t i = 0; triangles && i < triangles->GetLength(); ++i) out.push_back((*triangles)[i]);
        return out;
    }
};

TEST_F(UIDrawCallTest, QuadsBecomeTwoTrianglesAndTheTwoMeshesTakeTurns) {
    ScriptRef<UIDrawCall> dc = MakeDrawCall();
    Fill(dc, Batch(8));
    ScriptRef<Mesh> first = Shown(dc);
    ASSERT_TRUE(first);
    // A quad starting at vertex b is indexed b, b+1, b+2, then b+2, b+3, b; the second quad starts
    // at 4, hence 4, 5, 6, 6, 7, 4.
    EXPECT_EQ(Triangles(first), (std::vector<int32_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
    EXPECT_EQ(first->get_vertexCount(), 8);
    EXPECT_EQ(dc->get_triangleCount(), 4);
    Fill(dc, Batch(8));
    ScriptRef<Mesh> second = Shown(dc);
    EXPECT_FALSE(second == first);
    EXPECT_EQ(Triangles(second), (std::vector<int32_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
    Fill(dc, Batch(8));
    // With two meshes the third fill reuses the first, so a mesh kept from one fill is overwritten
    // two fills later.
    EXPECT_TRUE(Shown(dc) == first);
    EXPECT_EQ(ToUtf8(first->get_name()), "Mesh B for batch");
}

TEST_F(UIDrawCallTest, CountsThatAreNotWholeQuadsOrTooManyClearTheMesh) {
    ScriptRef<UIDrawCall> dc = MakeDrawCall();
    // A good fill comes first, so that the count of 0 after the first refusal shows the mesh was
    // emptied.
    Fill(dc, Batch(8));
    {
        LogCapture log;
        Fill(dc, Batch(6));
        EXPECT_TRUE(Logged(log, "4 vertices per quad. Found 6"));
        EXPECT_EQ(Shown(dc)->get_vertexCount(), 0);
    }
    {
        LogCapture log;
        Batch uneven(8);
        // Seven uvs against eight vertices: 8 is two whole quads, so the refusal comes from the
        // lists differing in length.
        uneven.uvs->Pop();
        dc->Set(uneven.verts, nullptr, nullptr, uneven.uvs, uneven.cols);
        EXPECT_TRUE(Logged(log, "Found 8"));
    }
    {
        LogCapture log;
        // 65000 is 16250 whole quads, so the size limit alone can refuse it.
        Fill(dc, Batch(65000));
        EXPECT_TRUE(Logged(log, "Too many vertices on one panel: 65000"));
        EXPECT_EQ(Shown(dc)->get_vertexCount(), 0);
    }
    LogCapture log;
    // One quad fewer, 65000 - 4 = 64996, is the largest whole-quad count under the limit and must
    // pass without a message.
    Fill(dc, Batch(64996));
    EXPECT_TRUE(log.Get().empty());
    EXPECT_EQ(Shown(dc)->get_vertexCount(), 64996);
}

TEST_F(UIDrawCallTest, SoftClipSharpnessComesFromTheSoftnessAndTheHalfSize) {
    ScriptRef<UIDrawCall> dc = MakeDrawCall();
    Fill(dc, Batch(4));
    dc->set_clipping(UIDrawCall::Clipping::SoftClip);
    // Here x and y are the centre, z and w half the width and height: the region spans x from -90
    // to 110 and y from -30 to 70.
    dc->set_clipRange(Vector4(10, 20, 100, 50));
    dc->set_clipSoftness(Vector2(0, 10));
    dc->OnWillRenderObject();
    ASSERT_TRUE(dc->get_isClipped());
    ScriptRef<OrvexEngine::Material> clipped = dc->GetComponent<OrvexEngine::MeshRenderer>()->get_sharedMaterial();
    EXPECT_EQ(ToUtf8(clipped->get_shader()->get_name()), std::string(kColoredShader) + UIDrawCall::kSoftClipSuffix);
    const OrvexEngine::Color sharpness = clipped->GetColor("_ClipEdgeSharpness"_s);
    // A softness of 0 gives 1000 in place of a division by zero; the other axis is half size over
    // softness, 50 / 10 = 5.
    EXPECT_FLOAT_EQ(sharpness.r, 1000);
    EXPECT_FLOAT_EQ(sharpness.g, 5);
    // The offset is -centre / half size and the scale 1 / half size, which maps the region to
    // -1..1: x = 110 gives 110 * 0.01 - 0.1 = 1, and the centre x = 10 gives 0.
    EXPECT_EQ(clipped->get_mainTextureOffset(), Vector2(-0.1f, -0.4f));
    EXPECT_EQ(clipped->get_mainTextureScale(), Vector2(0.01f, 0.02f));
    // Back to the plain material once clipping is off; a depth pass puts the depth material first.
    dc->set_clipping(UIDrawCall::Clipping::None);
    dc->set_depthPass(true);
    dc->OnWillRenderObject();
    EXPECT_FALSE(dc->get_isClipped());
    auto materials = dc->GetComponent<OrvexEngine::MeshRenderer>()->get_sharedMaterials();
    ASSERT_EQ(materials->GetLength(), 2);
    EXPECT_EQ(ToUtf8(materials->Get(0)->get_shader()->get_name()), UIDrawCall::kDepthShaderName);
    // Compared by identity: the draw call's own material is back, not the clipped one checked
    // above.
    EXPECT_TRUE(materials->Get(1) == dc->get_material());
}

TEST_F(UIDrawCallTest, AMissingClipVariantTurnsClippingOff) {
    // The depth shader serves as a base that has no alpha clip variant to switch to.
    ScriptRef<UIDrawCall> dc = MakeDrawCall(UIDrawCall::kDepthShaderName);
    Fill(dc, Batch(4));
    dc->set_clipping(UIDrawCall::Clipping::AlphaClip);
    dc->set_clipRange(Vector4(0, 0, 10, 10));
    dc->OnWillRenderObject();
    // The stored mode itself falls back to None, not just isClipped.
    EXPECT_EQ(dc->get_clipping(), UIDrawCall::Clipping::None);
    EXPECT_FALSE(dc->get_isClipped());
}

}}  // namespace ::ORVEX_FILE_ID
