// The three controls handled natively: label, button and toggle, on the GUI state's current
// event. A control takes the mouse as the hot control on a press inside it and gives it back on
// release; a focused button or toggle also answers the space key.
#pragma once

class GUIState;
struct GUIContent;
struct GUIStyle;
struct Rectf;

// Draws during a repaint; a tooltip under the pointer becomes the mouse tooltip.
void DoLabel(GUIState& state, const Rectf& rect, const GUIContent& content, const GUIStyle* style);
// True once, on release inside after a press inside, or on space while focused.
bool DoButton(GUIState& state, const Rectf& rect, const GUIContent& content, const GUIStyle* style);
// The inverted value where the button would answer true, else the value.
bool DoToggle(GUIState& state, const Rectf& rect, int controlID, bool value, const GUIContent& content, const GUIStyle* style);
