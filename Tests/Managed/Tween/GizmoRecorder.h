// Records the gizmo lines, colours and icons that tween code draws while it lives, in place of the
// player's gizmo calls, which draw nothing.
#pragma once
#include <string>
#include <vector>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"

namespace TweenTests {

// The slots of the gizmo calls that the recorder takes over.
inline auto& DrawLineSlot() { return Orvex::Script::g_InternalCallSlot<"OrvexEngine.Gizmos::INTERNAL_CALL_DrawLine", void(OrvexEngine::Vector3*, OrvexEngine::Vector3*)>; }
inline auto& SetColorSlot() { return Orvex::Script::g_InternalCallSlot<"OrvexEngine.Gizmos::INTERNAL_set_color", void(OrvexEngine::Color*)>; }
inline auto& DrawIconSlot() {
    return Orvex::Script::g_InternalCallSlot<"OrvexEngine.Gizmos::INTERNAL_CALL_DrawIcon", void(OrvexEngine::Vector3*, ScriptString*, bool)>;
}

// The call slots hold bare function pointers with no room for an instance, so the recording
// functions are static and write to lists shared by the whole process. Keep one recorder alive at
// a time, because a second would clear the first one's records.
class GizmoRecorder {
public:
    struct Line { OrvexEngine::Vector3 from, to; };
    struct Icon { OrvexEngine::Vector3 center; std::string name; };

    // The lists are emptied before the slots are taken over, so counts start at zero. They are not
    // emptied on destruction.
    GizmoRecorder() {
        Lines().clear();
        Colors().clear();
        Icons().clear();
        m_Saved[0] = Swap(DrawLineSlot(), &RecordLine);
        m_Saved[1] = Swap(SetColorSlot(), &RecordColor);
        m_Saved[2] = Swap(DrawIconSlot(), &RecordIcon);
    }
    // Puts back the saved functions by index: 0 for lines, 1 for colours, 2 for icons, as the
    // constructor filled them.
    ~GizmoRecorder() {
        DrawLineSlot().function = m_Saved[0];
        SetColorSlot().function = m_Saved[1];
        DrawIconSlot().function = m_Saved[2];
    }
    // A copy would restore the slots a second time, perhaps while another recorder is at work.
    GizmoRecorder(const GizmoRecorder&) = delete;
    GizmoRecorder& operator=(const GizmoRecorder&) = delete;

    static std::vector<Line>& Lines() { static std::vector<Line> lines; return lines; }
    static std::vector<OrvexEngine::Color>& Colors() { static std::vector<OrvexEngine::Color> colors; return colors; }
    static std::vector<Icon>& Icons() { static std::vector<Icon> icons; return icons; }

private:
    // The cast drops the signature, so the compiler cannot check that the recorder's parameters
    // match the slot's. They must be kept equal by hand.
    template <class Slot, class F> static Orvex::Script::AnyFunction Swap(Slot& slot, F* recorder) {
        const Orvex::Script::AnyFunction saved = slot.function;
        slot.function = reinterpret_cast<Orvex::Script::AnyFunction>(recorder);
        return saved;
    }
    // The values are copied out, since the pointers belong to the caller.
    static void RecordLine(OrvexEngine::Vector3* from, OrvexEngine::Vector3* to) { Lines().push_back({*from, *to}); }
    static void RecordColor(OrvexEngine::Color* color) { Colors().push_back(*color); }
    // A null name is recorded as an empty one, and the flag is dropped.
    static void RecordIcon(OrvexEngine::Vector3* center, ScriptString* name, bool) { Icons().push_back({*center, name ? name->ToUtf8() : ""}); }

    Orvex::Script::AnyFunction m_Saved[3];
};

}  // namespace TweenTests
