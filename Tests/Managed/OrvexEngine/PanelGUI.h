// Runs a panel's GUI method the way the event dispatch does (a layout event, then the event
// itself) with a skin whose controls take their size from their style alone (the tests load no
// font), lists the laid-out controls and clicks them.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/IMGUI/ObjectGUIState.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace OrvexEngine { class GUISkin; }

namespace OrvexTest {

class PanelGUI {
public:
    struct Control {
        std::string style;  // the skin style's name: "button", "label", "toggle", "textfield", ...
        OrvexEngine::Rect rect;  // screen coordinates
    };

    PanelGUI(int width, int height, std::function<void()> onGUI);
    ~PanelGUI();
    PanelGUI(const PanelGUI&) = delete;
    PanelGUI& operator=(const PanelGUI&) = delete;

    // The GUI matrix's scale that the panel sets: clicks land on the scaled controls.
    void SetScale(float scale) { m_Scale = scale; }
    // One GUI call for an event of the type (an input event kind) at the mouse position.
    void Call(uint32_t type, OrvexEngine::Vector2 mouse);
    // The controls of one layout pass, in the order they were laid out (spaces left out).
    std::vector<Control> Controls();
    // A press and a release over the `index`-th control of the style.
    void Click(const std::string& style, int index);
    // A press at `from`, a drag to `to` and a release there.
    void Drag(OrvexEngine::Vector2 from, OrvexEngine::Vector2 to);

private:
    OrvexEngine::Vector2 Centre(const std::string& style, int index);

    std::function<void()> m_OnGUI;
    float m_Scale = 1;
    LogCapture m_Log;  // keeps the missing font's messages off the console
    ObjectGUIState m_State;
    ScriptRef<OrvexEngine::GUISkin> m_Skin;
};

}  // namespace OrvexTest
