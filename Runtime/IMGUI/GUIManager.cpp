#include "Runtime/IMGUI/GUIManager.h"

#include <memory>

#include "Classes/InputEventQueue.h"
#include "Classes/InputManager.h"

namespace { namespace ORVEX_FILE_ID {
std::unique_ptr<GUIManager> s_Manager;
}}  // namespace ::ORVEX_FILE_ID

GUIManager::GUIManager() { m_GUIScripts.prev = m_GUIScripts.next = &m_GUIScripts; }

GUIManager::~GUIManager() {
    while (m_GUIScripts.next != &m_GUIScripts) m_GUIScripts.next->RemoveFromList();
    m_GUIScripts.prev = m_GUIScripts.next = nullptr;
}

void GUIManager::DispatchInputEvents() {
    const size_t count = GetEventCount();
    for (size_t i = 0; i < count; ++i) {
        const InputEvent* event = GetEventAt(i);
        if (event != nullptr && event->type != kInputEventMouseMove) m_State.SetEvent(*event);
    }
    m_InputUsed = false;
}

void GUIManager::Repaint() {
    if (InputManager* input = GetInputManagerPtr()) input->textFieldInput = false;
}

void CreateGUIManager() {
    if (!ORVEX_FILE_ID::s_Manager) ORVEX_FILE_ID::s_Manager = std::make_unique<GUIManager>();
}
void DestroyGUIManager() { ORVEX_FILE_ID::s_Manager.reset(); }

GUIManager& GetGUIManager() {
    CreateGUIManager();
    return *ORVEX_FILE_ID::s_Manager;
}

