// The immediate-mode GUI's floating windows: one record per window ID, declared from OnGUI, kept
// in depth order, given the events before or between the behaviours, run in their own clip
// rectangle and control-ID state; one may be modal. A window not declared in a layout pass goes.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Rect.h"
#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/IMGUI/ObjectGUIState.h"

class GUIState;

struct GUIWindow {
    int32_t id = 0;
    ObjectGUIState controlState;
    Rectf rect;
    // -1 for a new window; 0, 1, 2... front to back after each sort.
    int32_t depth = -1;
    GUIContent title;
    bool used = false;
    // The engine moved the window: the next declaration keeps its rect.
    bool moved = false;
    bool forceRect = false;
    // Its function ran in the current layout walk.
    bool laidOut = false;
    // Its function is on the stack: a windows pass run from inside it neither calls nor drops it.
    bool running = false;
    // Held from a declaration until the end of the event.
    ScriptRef<ScriptObject> function;
    ScriptRef<ScriptObject> skin;
    ScriptRef<ScriptObject> style;
    ColorRGBAf color, backgroundColor, contentColor;
    Matrix4x4f matrix;
    bool enabled = true;
};

struct GUIWindowState {
    // The non-modal windows, front first once sorted.
    std::vector<std::unique_ptr<GUIWindow>> windows;
    int32_t focused = -1;
    bool needsSort = false;
    // The window whose function runs.
    GUIWindow* current = nullptr;
    // Not in `windows`.
    std::unique_ptr<GUIWindow> modal;
};

// The rect the window has for this event.
Rectf DoWindow(GUIState& state, int id, const Rectf& rect, ScriptObject* function, const GUIContent& title,
               ScriptObject* style, ScriptObject* skin, bool forceRect, bool modal);
// Routes the current event to its window (layout and repaint only prepare).
void BeginWindows(GUIState& state, bool clip, bool ignoreModal);
// Runs the windows' layout or repaint; drops windows a layout pass did not declare.
void EndWindows(GUIState& state, bool ignoreModal);
void RepaintModalWindow(GUIState& state);
void DragWindow(GUIState& state, const Rectf& dragRect);
void BringWindowToFront(GUIState& state, int id);
void BringWindowToBack(GUIState& state, int id);
// -1 for none; refused while another window is modal.
void FocusWindow(GUIState& state, int id);
void MoveWindow(GUIState& state, int id, const Rectf& rect);
// (0, 0, 0, 0) for an unknown ID.
Rectf GetWindowRect(const GUIState& state, int id);
void ReleaseWindowCallbacks(GUIWindowState& windows);
bool HasModalWindow(const GUIState& state);
// The managed GUI's answer whether it handled an exception itself (its exit exception).
bool EndGUIFromException(ScriptObject* exception);
