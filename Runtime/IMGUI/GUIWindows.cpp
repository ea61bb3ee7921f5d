/*
 * Keeps the windows of a GUI state and runs their managed functions for each event. DoWindow only
 * records a declaration; the function runs later, from BeginWindows for input events and from
 * EndWindows or RepaintModalWindow for repaint and layout. Ordinary windows sit in an array
 * ordered front to back by depth, while a modal window is moved out of it into a slot of its own.
 * Functions declared during layout stay held afterwards, so that the next event can be routed to
 * them, and are released once a later event other than layout has been handled. Each call goes
 * through CallWindow, which sets the window's colours and matrix and leaves its callers to put the
 * old ones back.
 */
#include "Runtime/IMGUI/GUIWindows.h"

#include <algorithm>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/GUIStyleCalls.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingMethod.h"

namespace { namespace ORVEX_FILE_ID {

// What a windows pass puts back when it ends.
struct Snapshot {
    // The matrix belongs to the clip state and goes back through SetMatrix; the other members are
    // plain fields of the GUI state.
    Matrix4x4f matrix;
    ColorRGBAf color, contentColor, backgroundColor;
    bool enabled;
};

// What DragWindow notes on mouse down: the distance from the window's corner to the mouse in
// absolute coordinates, and the window's size.
struct DragMemory {
    Vector2f offset;
    Vector2f size;
};
// One for the process is enough, since it is read only while the control that wrote it is still
// hot.
DragMemory s_Drag;

Snapshot Take(GUIState& state) {
    return Snapshot{state.GetClipState().GetMatrix(), state.color, state.contentColor, state.backgroundColor, state.enabled};
}

void Restore(GUIState& state, const Snapshot& s) {
    // SetMatrix takes the event because the mouse position in it is expressed in the matrix's
    // space and has to follow the change.
    state.GetClipState().SetMatrix(state.GetCurrentEvent(), s.matrix);
    state.color = s.color;
    state.contentColor = s.contentColor;
    state.backgroundColor = s.backgroundColor;
    state.enabled = s.enabled;
}

// Looks in the array, then in the modal slot. The pointer is borrowed, but each window has its own
// allocation, so it survives sorting and a move into the modal slot and dies only with the window.
GUIWindow* FindWindow(const GUIWindowState& windows, int id) {
    for (const auto& window : windows.windows)
        if (window->id == id) return window.get();
    return windows.modal && windows.modal->id == id ? windows.modal.get() : nullptr;
}

// The lowest depth is the front. Renumbering from 0 afterwards lets a caller put a window first by
// giving it a negative depth: depths 0, 1, -1 sort to third, first, second and become 0, 1, 2. The
// stable sort keeps windows of equal depth in their order.
void SortWindows(GUIWindowState& windows) {
    std::stable_sort(windows.windows.begin(), windows.windows.end(),
                     [](const auto& a, const auto& b) { return a->depth < b->depth; });
    for (size_t i = 0; i < windows.windows.size(); ++i) windows.windows[i]->depth = int32_t(i);
    windows.needsSort = false;
}

Vector2f MousePosition(const InputEvent& event) { return Vector2f(event.mousePosition[0], event.mousePosition[1]); }

// The array is front to back, so the first hit is the topmost window. It works on a copy of the
// event because SetMatrix rewrites the mouse position for each window tested. The clip state's own
// matrix does change, and ends at the last window tested.
GUIWindow* FindWindowUnderMouse(GUIState& state) {
    GUIWindowState& windows = *state.GetWindows();
    InputEvent copy = state.GetCurrentEvent();
    if (windows.modal && GUIRectContains(windows.modal->rect, MousePosition(copy))) return windows.modal.get();
    for (const auto& window : windows.windows) {
        state.GetClipState().SetMatrix(copy, window->matrix);
        if (GUIRectContains(window->rect, MousePosition(copy))) return window.get();
    }
    return nullptr;
}

// Draws the window's frame on a repaint, then runs its function inside its clip and control state.
// The clips, the current window and the focus flag are put back here; the colours, the enabled
// flag and the matrix are not, so callers wrap the call, or a run of calls, in Take and Restore.
void CallWindow(GUIState& state, GUIWindow& window) {
    GUIWindowState& windows = *state.GetWindows();
    InputEvent& event = state.GetCurrentEvent();
    state.color = window.color;
    state.backgroundColor = window.backgroundColor;
    state.contentColor = window.contentColor;
    state.enabled = window.enabled;
    state.GetClipState().SetMatrix(event, window.matrix);
    // A window function may start a windows pass of its own, so the outer window is kept and put
    // back at the end.
    GUIWindow* const outer = windows.current;
    windows.current = &window;
    // Keeps nested passes from calling this window again, and from dropping it as undeclared while
    // its function is on the stack.
    window.running = true;
    const bool isRepaint = event.type == kInputEventRepaint;
    // Tested after SetMatrix, so that the mouse and the rectangle are in the same space.
    const bool inside = GUIRectContains(window.rect, MousePosition(event));
    if (isRepaint && inside) state.mouseUsed = true;
    const bool savedOnFocused = state.onFocusedWindow;
    const bool focused = windows.focused == window.id;
    // For the frame the flag also needs the surrounding GUI to have focus; the function itself,
    // further down, sees only whether its window is the focused one.
    state.onFocusedWindow = focused && savedOnFocused;
    const GUIStyle* style = GUIStyleFromHandle(window.style.Object());
    if (style != nullptr && isRepaint && GetGUIStyleCalls().draw)
        GetGUIStyleCalls().draw(*style, state, window.rect, window.title, inside, false, focused, false);
    // Taken before the window's own clip is pushed. With 2 clips outside, the window's makes 3; a
    // function that throws two groups deep leaves 5, PopTo cuts them back to 3 and the Pop after
    // it to 2.
    const size_t outerClips = state.GetClipState().GetStack().size();
    state.GetClipState().Push(event, window.rect, Vector2f(), Vector2f(), false);
    // Gives the window its own control state. The returned one must go back to EndOnGUI, also when
    // the function threw.
    ObjectGUIState* saved = state.BeginOnGUI(window.controlState);
    state.onFocusedWindow = focused;
    bool threw = false;
    if (const ScriptingMethod* call = GetCommonScriptingClasses().Method(kCommonCallWindowDelegate)) {
        ScriptingInvocation invocation(call);
        // Logging is left to the code below, because an exception may only be the GUI's way of
        // leaving early. Just those that EndGUIFromException does not claim are logged.
        invocation.logException = false;
        // The order and types of these arguments must match the managed method's parameters.
        invocation.Arguments().AddObject(window.function.Object());
        invocation.Arguments().AddInt(window.id);
        invocation.Arguments().AddObject(window.skin.Object());
        invocation.Arguments().AddInt(window.forceRect ? 1 : 0);
        invocation.Arguments().AddFloat(window.rect.width);
        invocation.Arguments().AddFloat(window.rect.height);
        invocation.Arguments().AddObject(window.style.Object());
        ScriptRef<ScriptObject> exception;
        invocation.InvokeChecked(&exception);
        threw = bool(exception);
        if (exception && !EndGUIFromException(exception.Object())) LogScriptingException(exception.Object(), 0, "");
    }
    state.EndOnGUI(saved);
    // A function that threw from inside its groups (also the GUI's exit) leaves their clips with
    // it, or the next window would run inside them.
    if (threw) state.GetClipState().PopTo(state.GetCurrentEvent(), outerClips + 1);
    state.GetClipState().Pop(state.GetCurrentEvent());
    window.running = false;
    windows.current = outer;
    state.onFocusedWindow = savedOnFocused;
}

// A window without a held function has not been declared since the last release, and one that is
// running would re-enter itself.
void CallIfDeclared(GUIState& state, GUIWindow& window) {
    if (window.function && !window.running) CallWindow(state, window);
}

// Declared in this event and not yet laid out. A window whose function is on the stack is being laid
// out by an outer pass.
bool Waiting(const GUIWindow& window) { return !window.laidOut && window.function && !window.running; }

// The modal window first, then front to back, each declared window once. A window function may take a
// window out of the array (making it modal) or declare windows (new ones join at the end), so each
// step looks for the first window still waiting rather than going by index. A modal window declared
// in this event lays out even while it does not count yet: the event may still reach it as the
// focused window.
void LayOutWindows(GUIState& state, GUIWindowState& windows) {
    const auto reset = [](GUIWindow& window) {
        // A running window belongs to an outer pass, which has already marked it; clearing the
        // mark would make that pass lay it out again.
        if (!window.running) window.laidOut = false;
    };
    for (const auto& window : windows.windows) reset(*window);
    if (windows.modal) reset(*windows.modal);
    for (;;) {
        GUIWindow* next = windows.modal && Waiting(*windows.modal) ? windows.modal.get() : nullptr;
        if (next == nullptr) {
            // Searches from the start each time, because a call can grow or shrink the array and
            // invalidate iterators.
            const auto found = std::find_if(windows.windows.begin(), windows.windows.end(),
                                            [](const auto& window) { return Waiting(*window); });
            if (found == windows.windows.end()) return;
            next = found->get();
        }
        // Marked before the call, so the search moves on even if the function throws or declares
        // its own window again.
        next->laidOut = true;
        CallWindow(state, *next);
    }
}

// Declared in this event: a nested windows pass clears the used flags of windows declared before
// it, but every declaration holds its function until the event ends.
bool Declared(const GUIWindow& window) { return window.used || window.function || window.running; }

}}  // namespace ::ORVEX_FILE_ID

// Asks managed code whether the exception is the GUI's own exit. The method is found by name on
// the class that declares kCommonEndGUI; without that class the answer is false and the caller
// logs the exception.
bool EndGUIFromException(ScriptObject* exception) {
    const ScriptingMethod* end = GetCommonScriptingClasses().Method(kCommonEndGUI);
    if (end == nullptr) return false;
    ScriptingInvocation fromException(end->method->declaringClass, "EndGUIFromException");
    fromException.Arguments().AddObject(exception);
    // Receives an exception raised by the query itself, which is then dropped.
    ScriptRef<ScriptObject> ignored;
    return fromException.InvokeBoolean(&ignored);
}

// The window state is created by the first DoWindow, so a GUI without windows has none.
bool HasModalWindow(const GUIState& state) { return state.GetWindows() != nullptr && state.GetWindows()->modal != nullptr; }

// Records the declaration and runs nothing. The result is the rectangle in effect, which differs
// from the one passed in after a drag or MoveWindow; a new modal window that is refused gets its
// own rectangle back.
Rectf DoWindow(GUIState& state, int id, const Rectf& rect, ScriptObject* function, const GUIContent& title,
               ScriptObject* style, ScriptObject* skin, bool forceRect, bool modal) {
    using namespace ORVEX_FILE_ID;
    std::unique_ptr<GUIWindowState>& slot = state.WindowsSlot();
    if (!slot) slot = std::make_unique<GUIWindowState>();
    GUIWindowState& windows = *slot;
    GUIWindow* window = FindWindow(windows, id);
    // A modal window nobody has declared in this layout pass goes at its end: the window asking to
    // be modal takes its place now rather than being refused here and made modal, unlaid-out, in
    // the next event.
    if (modal && windows.modal && windows.modal.get() != window && state.GetCurrentEvent().type == kInputEventLayout &&
        !Declared(*windows.modal)) {
        // The move leaves the modal slot empty, which the checks below need in order to accept the
        // new modal window.
        windows.windows.push_back(std::move(windows.modal));
        windows.needsSort = true;
    }
    if (window == nullptr) {
        if (modal && windows.modal) {
            // Nothing is created here, so a refused new window is never called. An existing window
            // refused further down stays an ordinary one and still has its declaration updated.
            ErrorString("You cannot show two modal windows at once");
            return rect;
        }
        auto created = std::make_unique<GUIWindow>();
        created->id = id;
        window = created.get();
        if (modal) {
            windows.modal = std::move(created);
        } else {
            windows.windows.push_back(std::move(created));
            windows.needsSort = true;
        }
    } else if (modal && windows.modal.get() != window) {
        if (windows.modal) {
            ErrorString("Attempting to show modal windows at once; the newer windows will not be modal");
        } else {
            auto it = std::find_if(windows.windows.begin(), windows.windows.end(), [&](const auto& w) { return w.get() == window; });
            // Only ownership moves, so the window pointer stays valid. The emptied array slot has
            // to be erased at once, since other code dereferences every entry.
            windows.modal = std::move(*it);
            windows.windows.erase(it);
            windows.needsSort = true;
        }
    }
    // A drag or MoveWindow wins over the caller's rectangle for one declaration. If the window was
    // dragged to x = 50 and the caller still passes 10, it keeps 50 and returns it; a caller that
    // passes the result back next time stays in step.
    if (window->moved) window->moved = false;
    else window->rect = rect;
    window->title = title;
    window->style = ScriptRef<ScriptObject>(style);
    window->function = ScriptRef<ScriptObject>(function);
    window->skin = ScriptRef<ScriptObject>(skin);
    window->used = true;
    // The look in force at the declaration is captured, because the function runs later, when the
    // state may hold other values.
    window->enabled = state.enabled;
    window->color = state.color;
    window->backgroundColor = state.backgroundColor;
    window->contentColor = state.contentColor;
    window->matrix = state.GetClipState().GetMatrix();
    window->forceRect = forceRect;
    return window->rect;
}

// Gives an input event to at most one window before the rest of the GUI sees it. Layout only
// clears the used flags here, and repaint only decides whether controls outside the windows may
// hover.
void BeginWindows(GUIState& state, bool clip, bool ignoreModal) {
    using namespace ORVEX_FILE_ID;
    GUIWindowState* windows = state.GetWindows();
    if (windows == nullptr) return;
    const Snapshot snapshot = Take(state);
    InputEvent& event = state.GetCurrentEvent();
    if (clip) state.GetClipState().BeginOnScreen(event);
    // Hit testing takes array order as front to back, so pending depth changes must be applied
    // first.
    if (windows->needsSort) SortWindows(*windows);
    // With ignoreModal set, everything below behaves as if no modal window existed.
    GUIWindow* modal = !ignoreModal ? windows->modal.get() : nullptr;
    GUIWindow* target = nullptr;
    switch (event.type) {
        case kInputEventMouseDown:
            // Cleared first, so a click that hits no window takes the focus away; -1 stands for no
            // focused window.
            windows->focused = -1;
            target = modal != nullptr ? modal : FindWindowUnderMouse(state);
            if (target != nullptr) {
                // Sorted windows have depths from 0 up, so -1 puts this one in front and the sort
                // renumbers it to 0. A modal window is not in the array, so its depth does not
                // affect the order.
                target->depth = -1;
                windows->focused = target->id;
                SortWindows(*windows);
            }
            break;
        case kInputEventMouseUp:
        case kInputEventMouseMove:
        case kInputEventMouseDrag:
            // While a control is hot, these events follow the focused window and not the mouse, so
            // a drag goes on after the pointer leaves the window.
            if (modal != nullptr) target = modal;
            else if (state.GetHotControl() != 0) target = FindWindow(*windows, windows->focused);
            else target = FindWindowUnderMouse(state);
            break;
        case kInputEventScrollWheel:
        case kInputEventDragUpdated:
        case kInputEventDragPerform:
        case kInputEventDragExited:
            target = modal != nullptr ? modal : FindWindowUnderMouse(state);
            break;
        case kInputEventRepaint:
            // Controls outside the windows may hover only when the mouse is over no window and no
            // modal window counts.
            state.GetIDState().hoverAllowed = FindWindowUnderMouse(state) == nullptr && modal == nullptr;
            return;
        case kInputEventLayout:
            // DoWindow sets the flag again for each window declared during this layout.
            for (const auto& window : windows->windows) window->used = false;
            if (!ignoreModal && windows->modal) windows->modal->used = false;
            break;
        default:
            // Other events, such as keys, have no position to test and go to the focused window.
            target = modal != nullptr ? modal : FindWindow(*windows, windows->focused);
            break;
    }
    // The function here was usually left by the preceding layout, as this event's own declarations
    // have not been made yet.
    if (target != nullptr && target->function && !target->running) {
        CallWindow(state, *target);
        if (modal != nullptr) {
            // Read after the call: if the function used the event, its type has changed and is
            // left alone. Otherwise clicks and scrolling stop at the modal window. Mouse up, move
            // and drag pass through while a control is hot, so that a hot control outside can
            // still see its release.
            const uint32_t t = event.type;
            const bool swallowed = t == kInputEventMouseDown || t == kInputEventScrollWheel ||
                                   (t >= kInputEventMouseUp && t <= kInputEventMouseDrag && state.GetHotControl() == 0);
            if (swallowed) event.type = kInputEventIgnore;
        }
    }
    Restore(state, snapshot);
    if (clip) state.GetClipState().EndOnScreen(state.GetCurrentEvent());
}

// Paints the windows on repaint, or lays them out and drops the undeclared ones on layout. Other
// event types only reach the release of the callbacks at the end.
void EndWindows(GUIState& state, bool ignoreModal) {
    using namespace ORVEX_FILE_ID;
    GUIWindowState* windows = state.GetWindows();
    if (windows == nullptr) return;
    const Snapshot snapshot = Take(state);
    const uint32_t type = state.GetCurrentEvent().type;
    const bool modalCounts = windows->modal != nullptr && !ignoreModal;
    if (type == kInputEventRepaint) {
        GUIWindow* hover = windows->modal ? windows->modal.get() : FindWindowUnderMouse(state);
        // The windows as the walk began, back to front: a window function may declare windows (they
        // join after the pass) or make one modal, which takes it out of the array.
        std::vector<const GUIWindow*> order;
        // These pointers are only compared until the window is found in the array again, so one
        // that has left it is never dereferenced.
        for (const auto& window : windows->windows) order.push_back(window.get());
        // Reverse order paints the back window first and the front one over it.
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            const auto held = std::find_if(windows->windows.begin(), windows->windows.end(),
                                           [&](const auto& window) { return window.get() == *it; });
            if (held == windows->windows.end()) continue;
            GUIWindow& window = **held;
            // Only the topmost window under the mouse may show hover, and none while a modal
            // window exists.
            state.GetIDState().hoverAllowed = &window == hover && !windows->modal;
            CallIfDeclared(state, window);
        }
        // Set for whatever is drawn after the windows.
        state.GetIDState().hoverAllowed = !modalCounts;
    } else if (type == kInputEventLayout) {
        // A window function may declare windows: they count as declared in this pass, so the
        // undeclared go after the walk, not before it.
        if (windows->needsSort) SortWindows(*windows);
        LayOutWindows(state, *windows);
        const size_t before = windows->windows.size();
        // Erased only after the walk, when no function called by it is still on the stack. Running
        // windows of an outer pass count as declared and survive.
        std::erase_if(windows->windows, [](const auto& window) { return !Declared(*window); });
        if (windows->windows.size() != before) windows->needsSort = true;
        if (!ignoreModal && windows->modal && !Declared(*windows->modal)) windows->modal.reset();
        // A modal window that stays keeps its focus too.
        if (FindWindow(*windows, windows->focused) == nullptr) windows->focused = -1;
        // Covers windows added during the walk and the gaps in the depths left by the erased ones.
        if (windows->needsSort) SortWindows(*windows);
    }
    Restore(state, snapshot);
    // Layout keeps the callbacks for the event that follows it. When a modal window counts they
    // are kept as well, because RepaintModalWindow still has to call it and then releases them
    // itself.
    if (type != kInputEventLayout && (ignoreModal || !windows->modal)) ReleaseWindowCallbacks(*windows);
}

// Paints the modal window in a step of its own, after EndWindows has kept its callbacks, and then
// releases them for any event but layout.
void RepaintModalWindow(GUIState& state) {
    using namespace ORVEX_FILE_ID;
    GUIWindowState* windows = state.GetWindows();
    if (windows == nullptr) return;
    const uint32_t type = state.GetCurrentEvent().type;
    if (type == kInputEventRepaint) {
        state.GetIDState().hoverAllowed = true;
        if (windows->modal) CallIfDeclared(state, *windows->modal);
    }
    if (type != kInputEventLayout) ReleaseWindowCallbacks(*windows);
}

// Drops the managed references but keeps each window with its rectangle, depth and control state.
// A released window is skipped by the calls above until DoWindow fills it in again.
void ReleaseWindowCallbacks(GUIWindowState& windows) {
    auto release = [](GUIWindow& window) {
        window.function = nullptr;
        window.skin = nullptr;
        window.style = nullptr;
    };
    for (const auto& window : windows.windows) release(*window);
    if (windows.modal) release(*windows.modal);
}

// Lets the window whose function is running be dragged by dragRect, which is in the same local
// coordinates as the event's mouse position. Mouse down takes the hot control, drags move the
// window while it is held, and mouse up gives it back.
void DragWindow(GUIState& state, const Rectf& dragRect) {
    using namespace ORVEX_FILE_ID;
    GUIWindowState* windows = state.GetWindows();
    if (windows == nullptr || windows->current == nullptr) {
        ErrorString("Dragwindow can only be called within a window callback");
        return;
    }
    GUIWindow& window = *windows->current;
    // Requested for every event type, before any branch, so that the controls after it get the
    // same IDs in each event.
    const int id = state.GetControlID(0, kGUIFocusPassive);
    InputEvent& event = state.GetCurrentEvent();
    const int type = state.GetEventTypeForControl(event, id);
    const Vector2f absolute = state.GetClipState().GetAbsoluteMousePosition();
    if (type == kInputEventMouseDown && GUIRectContains(dragRect, MousePosition(event))) {
        state.SetHotControl(id);
        event.type = kInputEventUsed;
        // The corner is taken through the window's matrix to compare it with the absolute mouse.
        // With an identity matrix, a window at (100, 50) and a press at (110, 60), the offset is
        // (10, 10); dragging to (210, 80) then puts the corner at (200, 70).
        const Vector3f origin = window.matrix.MultiplyPoint3(Vector3f(window.rect.x, window.rect.y, 0.0f));
        s_Drag.offset = Vector2f(absolute.x - origin.x, absolute.y - origin.y);
        s_Drag.size = Vector2f(window.rect.width, window.rect.height);
    } else if (type == kInputEventMouseDrag && state.GetHotControl() == id) {
        Matrix4x4f inverse;
        // The rectangle is stored in the space before the matrix, so the new corner has to be
        // taken back through its inverse.
        InvertMatrix4x4_Full(window.matrix, inverse);
        const Vector3f p = inverse.MultiplyPoint3(Vector3f(absolute.x - s_Drag.offset.x, absolute.y - s_Drag.offset.y, 0.0f));
        window.rect = Rectf(p.x, p.y, s_Drag.size.x, s_Drag.size.y);
        // Makes the next DoWindow keep this rectangle instead of the one its caller passes.
        window.moved = true;
        event.type = kInputEventUsed;
    } else if (type == kInputEventMouseUp && state.GetHotControl() == id) {
        state.SetHotControl(0);
        event.type = kInputEventUsed;
    }
}

// Takes effect at the next sort, not at once. Starting from 0, the new depth is always negative:
// with depths 0, 1, 2 it is -1, and a second call before the sort gives -2, so the latest call
// wins. The modal window is outside this order and is left alone.
void BringWindowToFront(GUIState& state, int id) {
    GUIWindowState* windows = state.GetWindows();
    if (windows == nullptr) return;
    GUIWindow* window = ORVEX_FILE_ID::FindWindow(*windows, id);
    if (window == nullptr || window == windows->modal.get()) return;
    int32_t lowest = 0;
    for (const auto& w : windows->windows) lowest = std::min(lowest, w->depth);
    window->depth = lowest - 1;
    windows->needsSort = true;
}

// The mirror of the above: with depths 0, 1, 2 the window gets 3 and goes last at the next sort.
void BringWindowToBack(GUIState& state, int id) {
    GUIWindowState* windows = state.GetWindows();
    if (windows == nullptr) return;
    GUIWindow* window = ORVEX_FILE_ID::FindWindow(*windows, id);
    if (window == nullptr || window == windows->modal.get()) return;
    int32_t highest = 0;
    for (const auto& w : windows->windows) highest = std::max(highest, w->depth);
    window->depth = highest + 1;
    windows->needsSort = true;
}

// While a modal window exists, only that window can take the focus. The ID is not checked here;
// the next layout pass resets it to -1 if no such window is left.
void FocusWindow(GUIState& state, int id) {
    GUIWindowState* windows = state.GetWindows();
    if (windows == nullptr) return;
    if (!windows->modal || windows->modal->id == id) windows->focused = id;
}

void MoveWindow(GUIState& state, int id, const Rectf& rect) {
    GUIWindowState* windows = state.GetWindows();
    GUIWindow* window = windows != nullptr ? ORVEX_FILE_ID::FindWindow(*windows, id) : nullptr;
    // An unchanged rectangle must not set the moved flag, or the next declaration would ignore its
    // caller's rectangle for nothing.
    if (window == nullptr || window->rect == rect) return;
    window->rect = rect;
    window->moved = true;
}

// An unknown ID, or a state without windows, gives a default rectangle and no error.
Rectf GetWindowRect(const GUIState& state, int id) {
    const GUIWindowState* windows = state.GetWindows();
    const GUIWindow* window = windows != nullptr ? ORVEX_FILE_ID::FindWindow(*windows, id) : nullptr;
    return window != nullptr ? window->rect : Rectf();
}
