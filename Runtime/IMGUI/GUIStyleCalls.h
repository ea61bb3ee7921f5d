// What the immediate-mode GUI core asks of the style code: drawing a style over a rectangle with
// its look given outright or derived from a control ID, and pointing the GUI clip texture's
// matrix at the visible rectangle. The style code installs them when it loads; until then windows
// and controls draw nothing.
#pragma once

class GUIState;
struct GUIContent;
struct GUIStyle;
struct Rectf;

struct GUIStyleCalls {
    void (*draw)(const GUIStyle& style, GUIState& state, const Rectf& rect, const GUIContent& content, bool hover,
                 bool active, bool on, bool keyboardFocus) = nullptr;
    void (*drawWithControlID)(const GUIStyle& style, GUIState& state, const Rectf& rect, const GUIContent& content,
                              int controlID, bool on) = nullptr;
    void (*setClipTextureRect)(const Rectf& visibleRect) = nullptr;
};

void SetGUIStyleCalls(const GUIStyleCalls& calls);
const GUIStyleCalls& GetGUIStyleCalls();

class ScriptObject;
// The native style behind a managed style handle; null for none.
GUIStyle* GUIStyleFromHandle(ScriptObject* handle);
