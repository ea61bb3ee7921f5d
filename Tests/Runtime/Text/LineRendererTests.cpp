/*
 * Checks a line renderer's positions, strip geometry, limits and serialized form, and that it
 * stays untouched once a callback has destroyed it. The fixture makes a game object with a line
 * and a camera matrix, and the geometry tests measure the vertices that BuildStrip writes. Two
 * routes to destruction during a setter are covered: a small component registered here that
 * answers the invisible message, and a script log callback that reacts to a refusal. Those tests
 * keep the instance ID, because the line's pointer is dead afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Text/LineRenderer.h"
#include "Runtime/Text/TextFormatter.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Text/TextTestWorld.h"

namespace { namespace ORVEX_FILE_ID {

// Registration, GetClassID, the message handler and Produce all go by this one ID.
constexpr int kClassLineDestroyer = 217;

// A component that destroys its game object's line renderer when told it became invisible, as a
// script may.
class LineDestroyer : public Component {
public:
    explicit LineDestroyer(MemoryLabel label) : Component(label) {}
    int GetClassID() const override { return kClassLineDestroyer; }
};

// The cast relies on this handler being registered for kClassLineDestroyer alone. The line is
// destroyed while the call that sent the message is still running.
void DestroyLineWhenInvisible(void* receiver, int, MessageData&) {
    GameObject& object = static_cast<LineDestroyer*>(receiver)->GetGameObject();
    DestroyObjectHighLevel(object.QueryComponentExactClassID(kClassLineRenderer), false);
}

void RegisterLineDestroyer() {
    Object::RegisterClass(kClassLineDestroyer, kClassComponent, "LineDestroyer", sizeof(LineDestroyer),
                          &ProduceObject<LineDestroyer>, false);
}

void InitializeLineDestroyer() {
    // The parameter kind is taken from the message itself, so the two cannot disagree.
    RegisterMessageHandler(kClassLineDestroyer, kMsgOnBecameInvisible, &DestroyLineWhenInvisible,
                           kMsgOnBecameInvisible.parameterKind);
}

}}  // namespace ::ORVEX_FILE_ID

// Placed at global scope, between two openings of the file's namespace, which is why each name is
// qualified.
ORVEX_REGISTER_CLASS_CALLBACKS(LineDestroyer, ORVEX_FILE_ID::kClassLineDestroyer, &ORVEX_FILE_ID::RegisterLineDestroyer,
                               &ORVEX_FILE_ID::InitializeLineDestroyer, nullptr, nullptr)

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

class LineRendererTest : public testing::Test {
protected:
    void SetUp() override {
        StartTextWorld();
        m_Object = CreateGameObject("Line", "Transform", "LineRenderer", nullptr);
        // A plain pointer to a component of m_Object; TearDown destroys the object and leaves the
        // line to it.
        m_Line = static_cast<LineRenderer*>(m_Object->QueryComponentExactClassID(kClassLineRenderer));
        // A camera five units behind the plane z = 0, looking along z.
        m_Camera.SetTranslate(Vector3f(0.0f, 0.0f, 5.0f));
    }
    void TearDown() override { DestroyGameObject(m_Object); }

    // BuildStrip gets a bare pointer and no size, so the vector must already hold two vertices for
    // each position.
    std::vector<TextVertex> Strip() {
        std::vector<TextVertex> vertices(2 * m_Line->GetPositions().size());
        m_Line->BuildStrip(m_Camera, vertices.data());
        return vertices;
    }
    // The vertices 2 * point and 2 * point + 1 are the two edges of the strip at that position, so
    // their distance is the width there.
    static float Width(const std::vector<TextVertex>& strip, size_t point) {
        const Vector3f d = strip[2 * point + 1].position - strip[2 * point].position;
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }

    GameObject* m_Object = nullptr;
    LineRenderer* m_Line = nullptr;
    Matrix4x4f m_Camera;
};

TEST_F(LineRendererTest, ANewLineHasTwoWhitePositionsInWorldSpace) {
    EXPECT_EQ(m_Line->GetPositions().size(), 2u);
    EXPECT_TRUE(m_Line->GetUseWorldSpace());
    EXPECT_EQ(m_Line->GetParameters().startColor, ColorRGBA32(255, 255, 255, 255));
    EXPECT_TRUE(m_Line->IsRenderable());
}

TEST_F(LineRendererTest, TheStripHasTheInterpolatedWidth) {
    m_Line->SetVertexCount(3);
    for (int i = 0; i < 3; ++i) m_Line->SetPosition(i, Vector3f(float(i), 0.0f, 0.0f));
    // The middle one of three points lies halfway, so its width is 1 + (3 - 1) * 0.5 = 2.
    m_Line->SetWidth(1.0f, 3.0f);
    const std::vector<TextVertex> strip = Strip();
    EXPECT_NEAR(Width(strip, 0), 1.0f, 1e-5f);
    EXPECT_NEAR(Width(strip, 1), 2.0f, 1e-5f);
    EXPECT_NEAR(Width(strip, 2), 3.0f, 1e-5f);
    const float start[4] = {1, 0, 0, 1}, end[4] = {0, 0, 1, 2};
    m_Line->SetColors(start, end);
    // Vertex 2 is the first one of the middle point. Red and blue are halfway, 127.5, and come out
    // as 128; the end alpha of 2 is out of range and the result stays at 255.
    EXPECT_EQ(Strip()[2].color, ColorRGBA32(128, 0, 128, 255));
}

TEST_F(LineRendererTest, ALocalSpaceLineMovesWithItsObject) {
    m_Line->SetPosition(0, Vector3f(0, 0, 0));
    m_Line->SetPosition(1, Vector3f(1, 0, 0));
    m_Object->GetTransformPtr()->SetLocalPosition(Vector3f(0, 3, 0));
    // In world space the object's move is ignored, and 0.5 is the edge of the strip beside a line
    // at y = 0. In local space the move of 3 is added, giving 3.5.
    EXPECT_NEAR(Strip()[0].position.y, 0.5f, 1e-5f);
    m_Line->SetUseWorldSpace(false);
    EXPECT_NEAR(Strip()[0].position.y, 3.5f, 1e-5f);
    m_Line->RefreshTransformInfo();
    // The bounds are centred on the line itself, at 3, not on the strip's edge at 3.5.
    EXPECT_NEAR(m_Line->GetWorldAABB().m_Center.y, 3.0f, 1e-5f);
}

TEST_F(LineRendererTest, BadCountsAndIndicesAreRefused) {
    LogCapture log;
    // A negative count is logged and leaves no positions, rather than keeping the old two.
    m_Line->SetVertexCount(-4);
    EXPECT_EQ(m_Line->GetPositions().size(), 0u);
    EXPECT_EQ(CountLogged(log, "Vertex count can't be set to negative value!"), 1);
    m_Line->SetVertexCount(1);
    EXPECT_FALSE(m_Line->IsRenderable());
    m_Line->SetVertexCount(5);
    EXPECT_TRUE(m_Line->IsRenderable());
    // With five positions the last valid index is 4, so 5 is the first one refused.
    m_Line->SetPosition(5, Vector3f(1, 1, 1));
    EXPECT_EQ(CountLogged(log, "LineRenderer.SetPosition index out of bounds!"), 1);
    // The count fits an int, but two vertices for each position would not; it is cut to the limit
    // instead of being dropped.
    m_Line->SetVertexCount(2000000000);
    EXPECT_EQ(m_Line->GetPositions().size(), size_t(kMaxLineRendererPositions));
    EXPECT_EQ(CountLogged(log, "Vertex count can't be set above"), 1);
}

// A visible line cut below two positions tells its object it became invisible; a script there may
// destroy the line, which is then not touched again.
TEST_F(LineRendererTest, ALineDestroyedByItsOwnInvisibleMessageIsLeftAlone) {
    auto* destroyer = static_cast<LineDestroyer*>(Object::Produce(kClassLineDestroyer, 0, kMemBaseObject, kCreateDefault));
    destroyer->Reset();
    m_Object->AddComponentInternal(destroyer);
    // The line needs a place in the scene and must have been told it is visible, or the cut to one
    // position would have no change to invisible to report.
    Renderer::UpdateAllRenderers();
    ASSERT_NE(m_Line->GetSceneHandle(), -1);
    m_Line->RendererBecameVisible();
    // Taken before the cut, since m_Line may not be dereferenced after it.
    const int id = m_Line->GetInstanceID();
    m_Line->SetVertexCount(1);
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
    EXPECT_EQ(m_Object->QueryComponentExactClassID(kClassLineRenderer), nullptr);
}

// A script told of a refused count or index may destroy the line, which is then not touched again.
LineRenderer* s_DoomedLine = nullptr;

void DestroyTheLineOnItsLine(const char*, const char*, int) {
    // The pointer is cleared before the destruction starts, so a message logged during it cannot
    // destroy the line twice.
    if (s_DoomedLine != nullptr) DestroyObjectHighLevel(std::exchange(s_DoomedLine, nullptr), true);
}

TEST_F(LineRendererTest, ALineDestroyedByTheScriptToldOfARefusedCountOrIndexIsLeftAlone) {
    const struct {
        const char* name;
        void (*refused)(LineRenderer&);
    } cases[] = {
        {"a negative count", [](LineRenderer& line) { line.SetVertexCount(-1); }},
        {"a count past the limit", [](LineRenderer& line) { line.SetVertexCount(kMaxLineRendererPositions + 1); }},
        {"an index past the positions", [](LineRenderer& line) { line.SetPosition(2, Vector3f(1, 1, 1)); }},
    };
    // Each case gets its own object, so the fixture's line is not involved. Index 2 is out of
    // bounds because a new line has two positions.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = CreateGameObject("Doomed", "Transform", "LineRenderer", nullptr);
        auto* line = static_cast<LineRenderer*>(object->QueryComponentExactClassID(kClassLineRenderer));
        const int id = line->GetInstanceID();
        s_DoomedLine = line;
        LogCapture log;
        // Installed only around the refused call, so messages from creating or destroying the
        // object do not reach it.
        SetScriptLogCallback(&DestroyTheLineOnItsLine, false);
        c.refused(*line);
        SetScriptLogCallback(nullptr, false);
        // A null pointer proves that the callback ran; without this the case could pass with
        // nothing refused.
        EXPECT_EQ(s_DoomedLine, nullptr);
        EXPECT_EQ(Object::IDToPointer(id), nullptr);
        // The refusal is the only line logged: nothing more is reported after the line is gone.
        EXPECT_EQ(log.Get().size(), 1u);
        DestroyGameObject(object);
    }
}

TEST_F(LineRendererTest, ALineSurvivesWriteReadWrite) {
    // The values differ from those of a new line, which has two positions and uses world space, so
    // a field lost in the read would show in the copy.
    m_Line->SetVertexCount(3);
    m_Line->SetPosition(2, Vector3f(4, 5, 6));
    m_Line->SetWidth(0.5f, 2.0f);
    m_Line->SetUseWorldSpace(false);
    dynamic_array<uint8_t> first(kMemTempAlloc), second(kMemTempAlloc);
    WriteObjectToBuffer(*m_Line, first, 0);
    GameObject* other = CreateGameObject("Copy", "Transform", "LineRenderer", nullptr);
    auto* copy = static_cast<LineRenderer*>(other->QueryComponentExactClassID(kClassLineRenderer));
    ReadObjectFromBuffer(*copy, first, 0);
    WriteObjectToBuffer(*copy, second, 0);
    EXPECT_EQ(std::vector<uint8_t>(first.begin(), first.end()), std::vector<uint8_t>(second.begin(), second.end()));
    EXPECT_EQ(copy->GetPositions()[2], Vector3f(4, 5, 6));
    EXPECT_FALSE(copy->GetUseWorldSpace());
    EXPECT_FLOAT_EQ(copy->GetParameters().endWidth, 2.0f);
    DestroyGameObject(other);
}

}}  // namespace ::ORVEX_FILE_ID
