// The label, button and toggle handled natively: each reads the current event of the GUI state,
// reacts and draws with its style on repaint.
#pragma once
#include "Runtime/Core/Math/Rect.h"

class GUIState;
struct GUIContent;
struct GUIStyle;

// The control-ID hint of buttons.
constexpr int kButtonHint = 2001146706;

void DoLabel(GUIState& state, const Rectf& rect, const GUIContent& content, const GUIStyle& style);
// True once when clicked: released inside after a press inside, or space while focused.
bool DoButton(GUIState& state, const Rectf& rect, const GUIContent& content, const GUIStyle& style);
// The inverted value when clicked, else the value.
bool DoToggle(GUIState& state, const Rectf& rect, int controlID, bool value, const GUIContent& content,
              const GUIStyle& style);
