/*
 * Keeps a line's positions, widths and colours and turns them into a camera-facing triangle strip
 * at each draw. Render asks the installed camera source for its matrices, DrawStrip borrows vertex
 * memory, BuildStrip fills it through WriteLineStripVertices, and the chunk is then drawn. The
 * setters change the stored data and UpdateTransformInfo derives the bounding boxes from it. A
 * line needs at least two positions to be drawn.
 */
#include "Runtime/Text/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Core/Math/AABBUtility.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/GfxDevice/VertexData.h"
#include "Runtime/Serialize/TransferNameRegistry.h"
#include "Runtime/Text/LineStrip.h"
#include "Runtime/Text/TextFormatter.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint8_t kLineRendererType = 7;
constexpr uint32_t kMetaLineData = 2048;
// Must match the TextVertex layout, because DrawStrip casts the chunk allocated for these channels
// to TextVertex.
constexpr uint32_t kStripChannels = kChannelMaskPosition | kChannelMaskColor | (1u << kChannelTexCoord0);

// Null until SetCurrentCameraMatrices installs a source; Render draws nothing before that.
CurrentCameraMatrices s_CameraSource = nullptr;

ColorRGBA32 PackColor(const float rgba[4]) {
    return ColorRGBA32(PackColorChannel(rgba[0]), PackColorChannel(rgba[1]), PackColorChannel(rgba[2]),
                       PackColorChannel(rgba[3]));
}

}}  // namespace ::ORVEX_FILE_ID

void SetCurrentCameraMatrices(CurrentCameraMatrices source) { ORVEX_FILE_ID::s_CameraSource = source; }

template <class TransferFunction>
void LineParameters::Transfer(TransferFunction& transfer) {
    // These strings and their order are the stored format. The widths and colours follow different
    // naming styles, and changing one would lose the value in existing data.
    transfer.Transfer(startWidth, "startWidth");
    transfer.Transfer(endWidth, "endWidth");
    transfer.Transfer(startColor, "m_StartColor");
    transfer.Transfer(endColor, "m_EndColor");
}

LineRenderer::LineRenderer(MemoryLabel label) : Renderer(ORVEX_FILE_ID::kLineRendererType, label) {}

void LineRenderer::Reset() {
    Renderer::Reset();
    m_UseWorldSpace = true;
    // A new line is one unit long along z, which gives it the two positions that scene membership
    // asks for.
    m_Positions = {Vector3f(0.0f, 0.0f, 0.0f), Vector3f(0.0f, 0.0f, 1.0f)};
    m_Parameters.startColor = m_Parameters.endColor = ColorRGBA32(255, 255, 255, 255);
    UpdateSceneMembership(true);
}

void LineRenderer::FinishLoad(int awakeMode) {
    Renderer::FinishLoad(awakeMode);
    // Loaded data bypasses SetVertexCount, so the limit is enforced here as well, before
    // membership is decided from the size.
    if (m_Positions.size() > size_t(kMaxLineRendererPositions)) {
        ErrorStringObject("LineRenderer holds more positions than it can draw; the rest are dropped.", GetInstanceID());
        m_Positions.resize(size_t(kMaxLineRendererPositions));
    }
    UpdateSceneMembership(m_Positions.size() >= 2);
    if ((awakeMode & 1) == 0) SetDirty();
}

void LineRenderer::SetVertexCount(int count) {
    SetInRendererList(true);
    // A script told of a refused count may destroy the line, and so may its scripts told that a
    // visible line cut below two positions became invisible.
    const ObjectDestroyWatch self(*this);
    // A refused count is still applied in its nearest valid form: -3 empties the line, and 40000
    // becomes 32768.
    if (count < 0) {
        ErrorStringObject("LineRenderer.SetVertexCount: Vertex count can't be set to negative value!", GetInstanceID());
        count = 0;
    }
    if (count > kMaxLineRendererPositions) {
        ErrorStringObject(FormatString("LineRenderer.SetVertexCount: Vertex count can't be set above %d!",
                                       kMaxLineRendererPositions),
                          GetInstanceID());
        count = kMaxLineRendererPositions;
    }
    if (self.Gone()) return;
    // Existing positions are kept: going from 2 to 4 adds two at the origin, and going back to 2
    // drops the last two.
    m_Positions.resize(size_t(count), Vector3f(0.0f, 0.0f, 0.0f));
    UpdateSceneMembership(m_Positions.size() >= 2);
    if (self.Gone()) return;
    SetDirty();
}

void LineRenderer::SetPosition(int index, const Vector3f& position) {
    SetInRendererList(true);
    // Told last: a script told of it may destroy the line.
    if (index < 0 || size_t(index) >= m_Positions.size())
        return ErrorStringObject("LineRenderer.SetPosition index out of bounds!", GetInstanceID());
    m_Positions[size_t(index)] = position;
    SetDirty();
}

void LineRenderer::SetWidth(float start, float end) {
    m_Parameters.startWidth = start;
    m_Parameters.endWidth = end;
    SetDirty();
}

void LineRenderer::SetColors(const float start[4], const float end[4]) {
    // The bounds don't depend on colour and the strip is rebuilt at each draw, so there is no
    // SetDirty here.
    m_Parameters.startColor = ORVEX_FILE_ID::PackColor(start);
    m_Parameters.endColor = ORVEX_FILE_ID::PackColor(end);
}

void LineRenderer::RefreshSceneNode() {
    Renderer::RefreshSceneNode();
    if (m_BoundsDirty) SetDirty();
}

void LineRenderer::UpdateTransformInfo() {
    Transform& transform = GetTransformForBounds();
    if (m_TransformDirty) {
        m_InverseScale = 1.0f;
        m_TransformType = transform.GetLocalToWorldMatrixAndType(m_WorldMatrix);
    }
    if (!m_BoundsDirty) return;
    // A line without positions has an empty box at the origin.
    AABB box;
    // Starting from infinities lets the first position set both corners. With no positions they
    // would stay infinite and the centre would be NaN, hence the check.
    if (!m_Positions.empty()) {
        const float inf = std::numeric_limits<float>::infinity();
        Vector3f low(inf, inf, inf), high(-inf, -inf, -inf);
        for (const Vector3f& p : m_Positions) {
            low = Vector3f(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
            high = Vector3f(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
        }
        // The box is stored as centre and half size: positions (0,0,0) and (0,0,1) give centre
        // (0,0,0.5) and half size (0,0,0.5).
        box = AABB((low + high) * 0.5f, (high - low) * 0.5f);
    }
    // The positions are already in one of the two spaces, so that box is exact and the other is
    // derived from it. In world space the transform moves only the local box, never the line.
    if (m_UseWorldSpace) {
        m_WorldAABB = box;
        TransformAABB(box, transform.GetWorldToLocalMatrix(), m_LocalAABB);
    } else {
        m_LocalAABB = box;
        TransformAABB(box, transform.GetLocalToWorldMatrix(), m_WorldAABB);
    }
}

// Works on a copy, so the stored positions stay in the space they were set in.
void LineRenderer::GatherWorldPositions(std::vector<Vector3f>& out) {
    out = m_Positions;
    if (m_UseWorldSpace) return;
    Transform& transform = GetTransformForBounds();
    for (Vector3f& p : out) p = transform.TransformPoint(p);
}

// The vertices come out in camera space. `out` must have room for two per position; with fewer
// than two positions nothing is written.
void LineRenderer::BuildStrip(const Matrix4x4f& worldToCamera, TextVertex* out) {
    std::vector<Vector3f> world;
    GatherWorldPositions(world);
    if (world.size() < 2) return;
    Vector3f bounds[2];
    LineStripParameters parameters;
    parameters.outVertices = out;
    parameters.bounds = bounds;
    parameters.startColor = m_Parameters.startColor;
    parameters.endColor = m_Parameters.endColor;
    parameters.transform = worldToCamera;
    parameters.startWidth = m_Parameters.startWidth;
    parameters.endWidth = m_Parameters.endWidth;
    WriteLineStripVertices(parameters, world.data(), world.size());
}

void LineRenderer::DrawStrip(const Matrix4x4f& worldToCamera, const Matrix4x4f& cameraToWorld,
                             const ChannelBindingSet& channels) {
    using namespace ORVEX_FILE_ID;
    const uint32_t count = uint32_t(m_Positions.size());
    if (count < 2 || !IsGfxDevice()) return;
    DynamicVBO& vbo = GetGfxDevice().GetDynamicVBO();
    void* vertices = nullptr;
    void* indices = nullptr;
    // A triangle strip needs no indices, hence the zero: 3 positions give 6 vertices and 4
    // triangles. If no chunk can be borrowed, this draw is skipped.
    if (!vbo.BorrowChunk(kStripChannels, 2 * count, 0, kChunkTriangleStrip, &vertices, &indices)) return;
    BuildStrip(worldToCamera, static_cast<TextVertex*>(vertices));
    // The chunk must be filled before it is returned and returned before it is drawn. The count
    // equals the one borrowed, since BuildStrip writes two vertices for each position.
    vbo.ReturnChunk(2 * count, 0);
    // The vertices are in camera space, so camera-to-world serves as the world matrix and takes
    // them back to their place in the scene.
    GetGfxDevice().SetWorldMatrix(&cameraToWorld[0]);
    ApplyRendererProperties(*this);
    vbo.DrawReturnedChunk(channels);
}

// The subset index is ignored because a line is a single strip. Without a drawing camera there is
// nothing to face, so nothing is drawn.
void LineRenderer::Render(int, const ChannelBindingSet& channels) {
    using namespace ORVEX_FILE_ID;
    Matrix4x4f worldToCamera, cameraToWorld;
    if (m_Positions.size() < 2 || s_CameraSource == nullptr || !s_CameraSource(worldToCamera, cameraToWorld)) return;
    DrawStrip(worldToCamera, cameraToWorld, channels);
}

void LineRenderer::RegisterClass() {
    // The base class has to be known before a class can be registered under it, and another
    // renderer may have registered it already.
    if (Object::ClassIDToRTTI(kClassRenderer) == nullptr) Renderer::RegisterClass();
    Object::RegisterClass(kClassLineRenderer, kClassRenderer, "LineRenderer", sizeof(LineRenderer),
                          &ProduceObject<LineRenderer>, false);
}

void LineRenderer::InitializeClass() {
    CreateTransferNameRegistry();  // kept if start-up already made it
    // Lets data that names the field m_WorldSpace load into the field that Transfer calls
    // m_UseWorldSpace.
    RegisterRenamedField("LineRenderer", "m_WorldSpace", "m_UseWorldSpace");
}

ORVEX_REGISTER_CLASS_CALLBACKS(LineRenderer, kClassLineRenderer, &LineRenderer::RegisterClass,
                               &LineRenderer::InitializeClass, nullptr, nullptr)

template <class TransferFunction>
void LineRenderer::Transfer(TransferFunction& transfer) {
    using namespace ORVEX_FILE_ID;
    // Base data comes first, and reading and writing share this one sequence, so reordering the
    // fields would break stored lines.
    Renderer::Transfer(transfer);
    transfer.Transfer(m_Positions, "m_Positions", kMetaLineData);
    transfer.Transfer(m_Parameters, "m_Parameters", kMetaLineData);
    TRANSFER(m_UseWorldSpace);
    // Pads after the single-byte flag so that whatever follows starts aligned.
    transfer.Align();
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(LineRenderer)
