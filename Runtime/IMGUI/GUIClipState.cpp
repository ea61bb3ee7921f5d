/*
 * Keeps a stack of nested clip rectangles and one GUI matrix, and translates the current event's
 * pointer between screen and local coordinates. BeginOnScreen saves the pointer in screen
 * coordinates and pushes a root record; pushes, pops and matrix changes then go through Apply,
 * which recomputes the local pointer from the saved one, so errors do not add up over nested
 * clips. In a repaint Apply also sets up the device. EndOnScreen or Reset finally writes the saved
 * pointer back into the event.
 */
#include "Runtime/IMGUI/GUIClipState.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "Classes/InputEvent.h"
#include "Runtime/Camera/DeviceMatrixScope.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/IMGUI/GUIStyleCalls.h"

namespace { namespace ORVEX_FILE_ID {

// The root spans -10000 to 30000 on both axes, wide enough that it does not cut ordinary screen
// content.
constexpr float kRootOrigin = -10000.0f;
constexpr float kRootSize = 40000.0f;

Vector2f MousePosition(const InputEvent& event) { return Vector2f(event.mousePosition[0], event.mousePosition[1]); }
void SetMousePosition(InputEvent& event, const Vector2f& p) { event.mousePosition[0] = p.x; event.mousePosition[1] = p.y; }
void SetDelta(InputEvent& event, const Vector2f& d) { event.delta[0] = d.x; event.delta[1] = d.y; }

// Writes only four entries and relies on the default constructor for the others, as SetUpDevice
// does for its view matrix.
Matrix4x4f TranslateScale(const Vector2f& translation, const Vector2f& scale) {
    Matrix4x4f m;
    m.Get(0, 0) = scale.x;
    m.Get(1, 1) = scale.y;
    m.Get(0, 3) = translation.x;
    m.Get(1, 3) = translation.y;
    return m;
}

// A matrix with an entry that is no number or infinite has no inverse to clip points with.
bool AllFinite(const Matrix4x4f& m) {
    return std::all_of(std::begin(m.m_Data), std::end(m.m_Data), [](float v) { return std::isfinite(v); });
}

}}  // namespace ::ORVEX_FILE_ID

Vector2f ProjectGUIPoint(const Matrix4x4f& m, const Vector2f& p) {
    const float x = m.Get(0, 0) * p.x + m.Get(0, 1) * p.y + m.Get(0, 3);
    const float y = m.Get(1, 0) * p.x + m.Get(1, 1) * p.y + m.Get(1, 3);
    const float w = m.Get(3, 0) * p.x + m.Get(3, 1) * p.y + m.Get(3, 3);
    // Guards the division: a point whose w is nearly 0 has no usable projection.
    if (std::fabs(w) <= 1e-7f) return Vector2f(0.0f, 0.0f);
    return Vector2f(x / w, y / w);
}

Vector2f GUIClipState::Unclip(const Vector2f& point) const {
    if (m_Stack.empty()) return Vector2f(0.0f, 0.0f);
    const GUIClipRecord& top = m_Stack.back();
    const Vector2f q = ProjectGUIPoint(m_Matrix, point);
    return Vector2f(q.x + top.scrollOffset.x + top.physicalRect.x, q.y + top.scrollOffset.y + top.physicalRect.y);
}

Vector2f GUIClipState::Clip(const Vector2f& point) const {
    if (m_Stack.empty()) return Vector2f(0.0f, 0.0f);
    const GUIClipRecord& top = m_Stack.back();
    // The inverse matrix is applied first and the offsets are subtracted after it. Under the root,
    // -10000 and the scroll of 10000 cancel out, so with the identity matrix local and screen
    // coordinates are equal.
    const Vector2f q = ProjectGUIPoint(m_Inverse, point);
    return Vector2f(q.x - top.scrollOffset.x - top.physicalRect.x, q.y - top.scrollOffset.y - top.physicalRect.y);
}

void GUIClipState::Push(InputEvent& event, const Rectf& rect, Vector2f scroll, const Vector2f& render, bool reset) {
    if (m_Stack.empty()) {
        ErrorString("GUIClip pushing empty stack not allowed.");
        return;
    }
    const GUIClipRecord& parent = m_Stack.back();
    const Rectf& t = parent.physicalRect;
    float x = t.x + rect.x + parent.scrollOffset.x;
    float y = t.y + rect.y + parent.scrollOffset.y;
    // When the parent cuts off the left edge, the lost part moves into the scroll offset so that
    // local 0 stays at the uncut edge. With a parent at 0 and no scroll, a rect at x -10 and 50
    // wide gets x 0, scroll -10 and width 40, and the pointer at screen 0 reads as local 10.
    if (x < t.x) {
        scroll.x += x - t.x;
        x = t.x;
    }
    if (y < t.y) {
        scroll.y += y - t.y;
        y = t.y;
    }
    const float right = std::min(t.x + rect.x + rect.width + parent.scrollOffset.x, t.x + t.width);
    const float bottom = std::min(t.y + rect.y + rect.height + parent.scrollOffset.y, t.y + t.height);
    GUIClipRecord record;
    // The max keeps a rect wholly outside its parent at size 0 instead of negative, so it contains
    // no point.
    record.physicalRect = Rectf(x, y, std::max(x, right) - x, std::max(y, bottom) - y);
    record.rect = rect;
    record.scrollOffset = scroll;
    record.globalScrollOffset = scroll + parent.globalScrollOffset;
    record.renderOffset = reset ? Vector2f(x + scroll.x + render.x, y + scroll.y + render.y) : parent.renderOffset + render;
    // May reallocate the stack and leave parent and t dangling, so they must not be used from here
    // on.
    m_Stack.push_back(record);
    Apply(event, m_Stack.back());
}

void GUIClipState::Pop(InputEvent& event) {
    // The root has to stay, since Apply needs a top record.
    if (m_Stack.size() < 2) {
        ErrorString("Invalid GUIClip stack popping");
        return;
    }
    m_Stack.pop_back();
    Apply(event, m_Stack.back());
}

void GUIClipState::PopTo(InputEvent& event, size_t depth) {
    // Depth 0 would remove the root, and a depth at or above the current size would make the
    // resize add blank records or do nothing.
    if (depth == 0 || m_Stack.size() <= depth) return;
    m_Stack.resize(depth);
    Apply(event, m_Stack.back());
}

void GUIClipState::SetMatrix(InputEvent& event, const Matrix4x4f& matrix) {
    using namespace ORVEX_FILE_ID;
    Matrix4x4f inverse;
    // The inverse is checked too, as a nearly singular matrix can overflow while inverting. Both
    // members are assigned only after all the tests pass, so they stay a matching pair.
    if (!AllFinite(matrix) || !InvertMatrix4x4_Full(matrix, inverse) || !AllFinite(inverse)) {
        ErrorString("Ignoring invalid matrix assinged to GUI.matrix - the matrix needs to be invertible. Did you scale by 0 on Z-axis?");
        return;
    }
    m_Matrix = matrix;
    m_Inverse = inverse;
    if (!m_Stack.empty()) Apply(event, m_Stack.back());
}

void GUIClipState::Apply(InputEvent& event, const GUIClipRecord& record) {
    using namespace ORVEX_FILE_ID;
    SetMousePosition(event, Clip(m_AbsoluteMousePosition));
    // The scroll offset is left out here because physicalRect is not scrolled either.
    m_MouseInside = GUIRectContains(record.physicalRect, ProjectGUIPoint(m_Inverse, m_AbsoluteMousePosition));
    // A scroll wheel event carries the wheel movement in its delta, which a pointer difference
    // would destroy.
    if (event.type != kInputEventScrollWheel) {
        const Vector2f last = Clip(m_AbsoluteLastMousePosition);
        SetDelta(event, MousePosition(event) - last);
    }
    m_VisibleRect = Rectf(-record.scrollOffset.x, -record.scrollOffset.y, record.physicalRect.width, record.physicalRect.height);
    // Comes last because SetUpDevice reads m_VisibleRect.
    if (event.type == kInputEventRepaint && IsGfxDevice()) SetUpDevice(record);
}

void GUIClipState::SetUpDevice(const GUIClipRecord& record) {
    using namespace ORVEX_FILE_ID;
    const Rectf& r = record.physicalRect;
    const float ix = std::floor(r.x - record.renderOffset.x + 0.5f);
    const float iy = std::floor(r.y - record.renderOffset.y + 0.5f);
    const float iw = float(int(std::max(0.0f, r.width) + 0.5f));
    const float ih = float(int(std::max(0.0f, r.height) + 0.5f));
    float tw = 0.0f, th = 0.0f;
    if (RenderTexture* target = RenderTexture::GetActive()) {
        tw = float(target->GetDataWidth());
        th = float(target->GetDataHeight());
    } else if (ScreenManager* screen = TryGetScreenManager()) {
        tw = float(screen->GetWidth());
        th = float(screen->GetHeight());
    }
    // With neither an active render texture nor a screen there is no size to divide by, and the
    // device keeps its state.
    if (tw <= 0.0f || th <= 0.0f) return;
    // The viewport covers the whole target, so the content is shrunk by the record's share of it.
    // For a record 100 wide on a target 400 wide sx is 0.25: 100 local units become 25 in a
    // projection 100 wide, a quarter of the viewport, which is 100 pixels again.
    const float sx = iw / tw, sy = ih / th;
    SetPixelViewport(Rectf(0.0f, 0.0f, tw, th));
    const Vector2f t = ProjectGUIPoint(m_Matrix, Vector2f(ix, iy));
    const Matrix4x4f placed = TranslateScale(Vector2f(t.x * sx, t.y * sy), Vector2f(sx, sy)) * m_Matrix;
    const Vector2f q = ProjectGUIPoint(m_Matrix, Vector2f(-record.scrollOffset.x, -record.scrollOffset.y));
    const float left = q.x * sx, top = q.y * sy;
    const float right = left + std::floor(r.width + 0.5f), bottom = top + std::floor(r.height + 0.5f);
    Matrix4x4f ortho;
    // Bottom is the larger value, so y grows downwards as GUI coordinates do.
    ortho.SetOrtho(left, right, bottom, top, -1.0f, 100.0f);
    GfxDevice& device = GetGfxDevice();
    device.SetProjectionMatrix(ortho * placed);
    Matrix4x4f identity;
    device.SetViewMatrix(identity.m_Data);
    if (GetGUIStyleCalls().setClipTextureRect) GetGUIStyleCalls().setClipTextureRect(m_VisibleRect);
}

void GUIClipState::BeginOnScreen(InputEvent& event) {
    using namespace ORVEX_FILE_ID;
    // Must be read before Apply overwrites the event, which therefore has to arrive in screen
    // coordinates.
    m_AbsoluteMousePosition = MousePosition(event);
    m_AbsoluteLastMousePosition = m_AbsoluteMousePosition - Vector2f(event.delta[0], event.delta[1]);
    m_Matrix.SetIdentity();
    m_Inverse.SetIdentity();
    m_Stack.clear();
    GUIClipRecord root;
    root.physicalRect = root.rect = Rectf(kRootOrigin, kRootOrigin, kRootSize, kRootSize);
    root.scrollOffset = Vector2f(-kRootOrigin, -kRootOrigin);
    m_Stack.push_back(root);
    Apply(event, m_Stack.back());
}

void GUIClipState::EndOnScreen(InputEvent& event) {
    using namespace ORVEX_FILE_ID;
    // A used or ignored event skips the balance check, so leftover pushes are not logged for it.
    if (m_Stack.size() != 1 && event.type != kInputEventIgnore && event.type != kInputEventUsed) {
        if (m_Stack.empty()) {
            ErrorString("GUI Error: You are popping more GUIClips than you are pushing. Make sure they are balanced)");
            return;
        }
        ErrorString("GUI Error: You are pushing more GUIClips than you are popping. Make sure they are balanced)");
    }
    if (!m_Stack.empty()) m_Stack.pop_back();
    RestoreScreenPointer(event);
}

void GUIClipState::Reset(InputEvent& event) {
    m_Stack.clear();
    RestoreScreenPointer(event);
}

void GUIClipState::RestoreScreenPointer(InputEvent& event) const {
    using namespace ORVEX_FILE_ID;
    SetMousePosition(event, m_AbsoluteMousePosition);
    // Saved position minus saved last position gives back the delta that BeginOnScreen found, for
    // a scroll wheel event too.
    SetDelta(event, m_AbsoluteMousePosition - m_AbsoluteLastMousePosition);
}
