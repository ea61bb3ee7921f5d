#include "Runtime/IMGUI/GUIState.h"

#include "Runtime/IMGUI/GUIManager.h"
#include "Runtime/Text/NamedControlTable.h"

namespace { namespace ORVEX_FILE_ID {
// No GUI windows exist: every control is drawn outside them, and focusing a window changes nothing.
constexpr int kNoWindow = -1;
}}  // namespace ::ORVEX_FILE_ID

GUIState::GUIState() = default;
GUIState::~GUIState() = default;

ObjectGUIState* GUIState::BeginOnGUI(ObjectGUIState& state) {
    ObjectGUIState* previous = m_ObjectState;
    m_ObjectState = &state;
    ++m_NestingCount;
    return previous;
}

void GUIState::EndOnGUI(ObjectGUIState* previous) {
    m_NextControlName.reset();
    m_ObjectState = previous;
    --m_NestingCount;
}

void GUIState::NameHandedOutControl(int controlID, int focusType) {
    if (m_ObjectState == nullptr || focusType == kGUIFocusPassive || !m_NextControlName) return;
    if (!m_NamedControls) m_NamedControls = std::make_unique<NamedControlTable>();
    m_NamedControls->SetNamedControl(*m_NextControlName, controlID, ORVEX_FILE_ID::kNoWindow);
    m_NextControlName.reset();
}

std::string GUIState::GetNameOfFocusedControl() const {
    return m_NamedControls ? m_NamedControls->GetNameOfControl(m_KeyboardControl) : std::string();
}

void GUIState::FocusControl(const std::string& name) {
    const std::optional<NamedControl> found = m_NamedControls ? m_NamedControls->FindNamedControl(name) : std::nullopt;
    m_KeyboardControl = found ? found->controlID : 0;
}

GUIState& GetGUIState() { return GetGUIManager().GetState(); }
