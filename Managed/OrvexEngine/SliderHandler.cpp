/*
 * Turns the current GUI event into a slider's new value. ProcessEvent picks a handler by event
 * type, and the value it returns is the only way the result reaches the caller, since currentValue
 * is not changed. What must outlive one event sits elsewhere: the hot control ID says who owns the
 * mouse, the drag state object holds the drag's anchor, and two GUI statics time the paging. A
 * mouse press sets these up, and later drag and repaint events rely on them until the mouse is
 * released.
 */
#include "Managed/OrvexEngine/SliderHandler.h"

#include "Managed/OrvexEngine/ControlStateTable.h"
#include "Managed/OrvexEngine/Event.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUIContent.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/GUIUtility.h"
#include "Managed/OrvexEngine/RectOffset.h"
#include "Managed/OrvexEngine/SliderDragState.h"
#include "Managed/OrvexEngine/SystemClock.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <algorithm>

namespace { namespace ORVEX_FILE_ID {

constexpr int32_t kMouseDown = 0, kMouseUp = 1, kMouseDrag = 3, kRepaint = 7;
// The first delay is longer than the later ones, so a short click on the trough pages once and
// only a held button repeats.
constexpr double kFirstPageDelayMs = 250.0, kPageRepeatMs = 30.0;
// A thin thumb is still grabbed within this many units around its centre.
constexpr float kMinThumbHitSize = 12.0f;

OrvexEngine::Vector2 MousePosition() { return OrvexEngine::Event::get_current()->get_mousePosition(); }

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

SliderHandler::SliderHandler(Rect position_, float currentValue_, float size_, float start_, float end_, const ScriptRef<GUIStyle>& slider_,
                             const ScriptRef<GUIStyle>& thumb_, bool horizontal_, int32_t id_)
    : position(position_), currentValue(currentValue_), size(size_), start(start_), end(end_), slider(slider_), thumb(thumb_),
      horizontal(horizontal_), id(id_) {}

float SliderHandler::ProcessEvent() {
    using namespace ORVEX_FILE_ID;
    // Without both styles there is nothing to measure or draw, so the event is left unused.
    if (!slider || !thumb) return currentValue;
    switch (Event::get_current()->GetTypeForControl(id)) {
        case kMouseDown: return OnMouseDown();
        case kMouseDrag: return OnMouseDrag();
        case kMouseUp: return OnMouseUp();
        case kRepaint: return OnRepaint();
        default: return currentValue;
    }
}

float SliderHandler::OnMouseDown() {
    using namespace ORVEX_FILE_ID;
    if (!position.Contains(MousePosition()) || start == end) return currentValue;
    // Cleared on each accepted press, so a side left over from earlier paging cannot make
    // OnRepaint release the control during a drag.
    GUI::s_TroughClickSide = 0;
    GUIUtility::set_hotControl(id);
    Event::get_current()->Use();
    if (ThumbHitRect().Contains(MousePosition())) {
        // The drag is anchored at the clamped value, where the thumb is drawn, but the press alone
        // changes nothing: GUI.changed stays as it was.
        StartDragging(ClampedValue());
        return currentValue;
    }
    GUI::set_changed(true);
    if (CanPage()) {
        // The control is hot while paging too, so this flag is what makes OnMouseDrag ignore
        // pointer moves.
        DragState()->isDragging = false;
        GUI::s_RepeatStepTime = SystemClock::get_now().AddMilliseconds(kFirstPageDelayMs);
        GUI::s_TroughClickSide = TroughSide();
        return PageValue();
    }
    const double value = ValueAtPointer();
    // The anchor keeps the unclamped value so the thumb follows the pointer's place. With 2 pixels
    // per value, a 10 pixel thumb, start 0 and size 0, a click at pixel 3 gives -1: 0 is returned,
    // and the value leaves 0 only once the pointer passes pixel 5.
    StartDragging(value);
    return float(Clamp(value));
}

float SliderHandler::OnMouseDrag() {
    if (GUIUtility::get_hotControl() != id) return currentValue;
    const ScriptRef<SliderDragState> state = DragState();
    if (!state->isDragging) return currentValue;
    GUI::set_changed(true);
    Event::get_current()->Use();
    const double pixelsPerValue = PixelsPerValue();
    // Movement is measured from the anchor, not from the last event, so rounding does not add up.
    // Anchored at pixel 40 with value 10 and 2 pixels per value, a pointer at 60 gives 10 + 20 / 2
    // = 20.
    const double moved = pixelsPerValue == 0.0 ? 0.0 : (PointerCoordinate() - state->dragStartPos) / pixelsPerValue;
    return float(Clamp(state->dragStartValue + moved));
}

// Only the control that took the press lets go of the mouse. The value needs no last update, as
// the drag events have already returned it.
float SliderHandler::OnMouseUp() {
    if (GUIUtility::get_hotControl() == id) {
        Event::get_current()->Use();
        GUIUtility::set_hotControl(0);
    }
    return currentValue;
}

// Draws first, then carries on the paging of a held trough press. Paging runs on repaints because
// a mouse held still sends no drag events.
float SliderHandler::OnRepaint() {
    using namespace ORVEX_FILE_ID;
    slider->Draw(position, GUIContent::get_none(), id);
    thumb->Draw(ThumbRect(), GUIContent::get_none(), id);
    if (GUIUtility::get_hotControl() != id || !position.Contains(MousePosition()) || start == end) return currentValue;
    if (ThumbRect().Contains(MousePosition())) {
        // Paging has reached the thumb.
        if (GUI::s_TroughClickSide != 0) GUIUtility::set_hotControl(0);
        return currentValue;
    }
    GUI::InternalRepaintEditorWindow();
    const System::DateTime now = SystemClock::get_now();
    // TroughSide is never 0, so a thumb drag or a jump, which leave the stored side at 0, stop
    // here. So does paging that has carried the thumb past the pointer, which would otherwise
    // swing back and forth.
    if (now < GUI::s_RepeatStepTime || TroughSide() != GUI::s_TroughClickSide) return currentValue;
    // Counted from now rather than from the time that was due, so a late repaint causes one step
    // and not a burst.
    GUI::s_RepeatStepTime = now.AddMilliseconds(kPageRepeatMs);
    if (!CanPage()) return float(ClampedValue());
    DragState()->isDragging = false;
    GUI::set_changed(true);
    return PageValue();
}

// A page is nine tenths of size, so a little of the old view stays visible. In a range of 0 to 100
// with size 10, value 30 pages to 39 or 21, and 85 stops at 90. In a reversed range the step is
// negative, so paging right or down lowers the value.
float SliderHandler::PageValue() const {
    const double direction = start <= end ? 1.0 : -1.0;
    const double step = double(size) * direction * 0.9;
    const double bound = horizontal ? ThumbRect().get_xMax() - position.x : ThumbRect().get_yMax() - position.y;
    return float(Clamp(PointerCoordinate() <= bound ? currentValue - step : currentValue + step));
}

void SliderHandler::StartDragging(double value) {
    const ScriptRef<SliderDragState> state = DragState();
    state->dragStartPos = float(PointerCoordinate());
    state->dragStartValue = float(value);
    state->isDragging = true;
}

// The handler is built per call, so the drag has to live in a state object looked up by control
// ID.
ScriptRef<SliderDragState> SliderHandler::DragState() const {
    return script_cast<SliderDragState>(ControlStateTable::GetOrCreateState(System::Type::Of(SliderDragState::StaticClass()), id));
}

// The value marks the low end of the thumb's extent, so the upper limit leaves room for size: 0 to
// 100 with size 10 allows 0 to 90. Taking min and max makes this hold for a reversed range too.
double SliderHandler::Clamp(double value) const {
    const double low = std::min(start, end);
    const double high = double(std::max(start, end)) - size;
    // A value of no number is below nothing: it would stay stuck, dragged or paged from.
    if (!(value >= low)) return low;
    return value > high ? high : value;
}

// Thumb length in pixels before size is added. A fixed length of 0 counts as unset, and the
// padding gives the length instead.
double SliderHandler::ThumbSize() const {
    if (horizontal) return thumb->get_fixedWidth() != 0.0f ? thumb->get_fixedWidth() : thumb->get_padding()->get_horizontal();
    return thumb->get_fixedHeight() != 0.0f ? thumb->get_fixedHeight() : thumb->get_padding()->get_vertical();
}

// No range leaves no pixels per value, so the thumb stays at the start.
double SliderHandler::PixelsPerValue() const {
    if (start == end) return 0.0;
    const ScriptRef<RectOffset> padding = slider->get_padding();
    const double track = horizontal ? double(position.width) - padding->get_horizontal() : double(position.height) - padding->get_vertical();
    // The thumb's own length is taken off so that its far edge meets the track's end at the last
    // value. A 210 pixel track with a 10 pixel thumb gives 2 for 0 to 100 and -2 for 100 to 0;
    // callers rely on that sign.
    return (track - ThumbSize()) / (double(end) - start);
}

double SliderHandler::PointerCoordinate() const {
    const Vector2 mouse = ORVEX_FILE_ID::MousePosition();
    return horizontal ? double(mouse.x) - position.x : double(mouse.y) - position.y;
}

Rect SliderHandler::ThumbRect() const {
    const ScriptRef<RectOffset> padding = slider->get_padding();
    const double p = PixelsPerValue();
    const double left = padding->get_left(), top = padding->get_top();
    const bool forward = start < end;
    // In a reversed range the thumb's left or top edge stands for value + size. With start 100,
    // end 0, size 10, value 40 and -2 pixels per value, the offset is (50 - 100) * -2 = 100 and,
    // with a 10 pixel thumb, the extent is 30.
    const double offset = ((forward ? ClampedValue() : ClampedValue() + size) - start) * p;
    const double extent = (forward ? size * p : -size * p) + ThumbSize();
    if (horizontal) {
        if (forward)
            return Rect(float(position.x + left + offset), float(position.y + top), float(extent),
                        float(double(position.height) - padding->get_vertical()));
        return Rect(float(position.x + left + offset), position.y, float(extent), position.height);
    }
    return Rect(float(position.x + left), float(position.y + top + offset), float(double(position.width) - padding->get_horizontal()),
                float(extent));
}

Rect SliderHandler::ThumbHitRect() const {
    Rect rect = ThumbRect();
    const float grow = ORVEX_FILE_ID::kMinThumbHitSize;
    if (rect.width < grow) {
        // Half the growth goes to each side to keep the centre: a width of 4 moves x left by 4 and
        // becomes 12.
        rect.x -= (grow - rect.width) * 0.5f;
        rect.width = grow;
    }
    if (rect.height < grow) {
        rect.y -= (grow - rect.height) * 0.5f;
        rect.height = grow;
    }
    return rect;
}

int32_t SliderHandler::TroughSide() const {
    const Vector2 mouse = ORVEX_FILE_ID::MousePosition();
    const Rect rect = ThumbRect();
    return (horizontal ? mouse.x <= rect.x : mouse.y <= rect.y) ? -1 : 1;
}

double SliderHandler::ValueAtPointer() const {
    const Rect rect = ThumbRect();
    const double halfThumb = (horizontal ? rect.width : rect.height) * 0.5;
    // OnMouseDown has already turned away start == end, which would make the divisor 0.
    return (PointerCoordinate() - halfThumb) / PixelsPerValue() + start - size * 0.5;
}

// A page is a fraction of size, so a size of 0 could not move the value.
bool SliderHandler::CanPage() const { return size != 0.0f && GUI::get_usePageScrollbars(); }

}  // namespace OrvexEngine

// The fields are registered as private although C++ code can reach them, and ProcessEvent is the
// one method listed.
ORVEX_REGISTER(OrvexEngine::SliderHandler, kEngineImage, "OrvexEngine", "SliderHandler") {
    c.field(ORVEX_FIELD(Private, position)).field(ORVEX_FIELD(Private, currentValue)).field(ORVEX_FIELD(Private, size))
     .field(ORVEX_FIELD(Private, start)).field(ORVEX_FIELD(Private, end)).field(ORVEX_FIELD(Private, slider))
     .field(ORVEX_FIELD(Private, thumb)).field(ORVEX_FIELD(Private, horizontal)).field(ORVEX_FIELD(Private, id))
     .method(ORVEX_METHOD(Public, ProcessEvent));
}
