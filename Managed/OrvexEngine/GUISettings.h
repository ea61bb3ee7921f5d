// A skin's text-editing settings: the click selections, the cursor colour and flash speed and the
// selection colour.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

class GUISettings final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GUISettings);
public:
    bool m_DoubleClickSelectsWord;
    bool m_TripleClickSelectsLine;
    Color m_CursorColor;
    float m_CursorFlashSpeed;
    Color m_SelectionColor;

    void ctor();
    bool get_doubleClickSelectsWord() { return m_DoubleClickSelectsWord; }
    bool get_tripleClickSelectsLine() { return m_TripleClickSelectsLine; }
    Color get_cursorColor() { return m_CursorColor; }
    // A negative or undefined stored speed gives the engine's own.
    float get_cursorFlashSpeed();
    Color get_selectionColor() { return m_SelectionColor; }

private:
    static float Internal_GetCursorFlashSpeed();
};

}  // namespace OrvexEngine
