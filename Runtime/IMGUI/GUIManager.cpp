/*
 * Turns queued input and repaints into OnGUI calls on the listed scripts. DoGUIEvent serves both:
 * it lends the kept focus, names and windows to the GUI state, runs a layout pass that also learns
 * each script's depth, sends the real event in depth order and takes the kept state back. Scripts
 * may destroy or disable one another in any call, so they are held by instance ID and looked up
 * again before each one.
 */
#include "Runtime/IMGUI/GUIManager.h"

#include <algorithm>
#include <memory>

#include "Classes/InputEventQueue.h"
#include "Classes/InputManager.h"
#include "Runtime/Core/Platform/UserAuthorizationManager.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/IMGUI/GUIWindows.h"
#include "Runtime/IMGUI/ObjectGUIState.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Text/NamedControlTable.h"

namespace { namespace ORVEX_FILE_ID {
std::unique_ptr<GUIManager> s_Manager;

// Layout type 1 (the screen's automatic layout), skin mode 0.
constexpr int kLayoutScreen = 1;
constexpr int kSkinGame = 0;
// Characters 9 and 25 both count as tab: 9 | 16 = 25 and 25 | 16 = 25, while 10 | 16 = 26 does
// not.
constexpr uint16_t kTabRequestBits = 25;
constexpr uint16_t kTabCharacterMask = 16;

MonoBehaviour* BehaviourOf(int32_t instanceID) { return dynamic_cast<MonoBehaviour*>(Object::IDToPointer(instanceID)); }

// An earlier OnGUI of the same event may have destroyed, disabled or deactivated a participant: it
// has had its OnDisable and gets no more GUI calls.
MonoBehaviour* StillTakingPart(int32_t instanceID) {
    MonoBehaviour* behaviour = BehaviourOf(instanceID);
    return behaviour != nullptr && behaviour->IsAddedToManager() ? behaviour : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

// The head is the sentinel of a circular list: linked to itself it means empty, which DoGUIEvent
// tests.
GUIManager::GUIManager() { m_GUIScripts.prev = m_GUIScripts.next = &m_GUIScripts; }

GUIManager::~GUIManager() {
    while (m_GUIScripts.next != &m_GUIScripts) m_GUIScripts.next->RemoveFromList();
    m_GUIScripts.prev = m_GUIScripts.next = nullptr;
}

void GUIManager::ProcessQueuedEvents() {
    // Mouse moves are skipped below but still count here, so Repaint gets the newest pointer even
    // when only moves were queued.
    if (const size_t count = GetEventCount(); count > 0) m_LastInputEvent = *GetEventAt(count - 1);
    // OnGUI may pop queued events itself, from the front: the walk steps back by what it took, so
    // the events after the one being sent are neither skipped nor sent twice.
    for (size_t i = 0; i < GetEventCount(); ++i) {
        const InputEvent event = *GetEventAt(i);
        if (event.type == kInputEventMouseMove) continue;
        // On the scripts' clock, which counts from the time manager's start: the text cursor's flash
        // compares the two.
        const TimeManager* time = GetTimeManagerPtr();
        if (time != nullptr && (event.type == kInputEventMouseDown || event.type == kInputEventMouseUp || event.type == kInputEventKeyDown))
            m_LastInputTime = float(time->GetRealtimeSinceStartup());
        const size_t before = GetEventCount();
        DoGUIEvent(event, true);
        // With five events and i = 2, popping one gives popped = 1: i drops to 1 and the increment
        // returns it to 2, where the old fourth event now sits. Popping three exceeds i, so the
        // walk restarts at 0. The min makes a queue that grew count as 0 popped instead of
        // wrapping.
        const size_t popped = before - std::min(before, GetEventCount());
        // Past the events sent so far the script consumed the rest itself: go on from the front.
        i = popped > i ? size_t(-1) : i - popped;
    }
}

void GUIManager::Repaint() {
    if (InputManager* input = GetInputManagerPtr()) input->textFieldInput = false;
    InputEvent repaint = m_LastInputEvent;
    repaint.type = kInputEventRepaint;
    DoGUIEvent(repaint, false);
}

// The names and windows are moved, not copied, so m_Keyboard holds null for both until
// TakeBackKeyboardState. Every way out of DoGUIEvent has to take them back, or the next lend would
// overwrite them with null.
void GUIManager::LendKeyboardState() {
    m_State.SetKeyboardControl(m_Keyboard.keyboardControl);
    m_State.onFocusedWindow = m_Keyboard.focusedWindow != 0;
    m_State.NamedControlsSlot() = std::move(m_Keyboard.names);
    m_State.WindowsSlot() = std::move(m_Keyboard.windows);
}

void GUIManager::TakeBackKeyboardState() {
    m_Keyboard.keyboardControl = m_State.GetKeyboardControl();
    m_Keyboard.focusedWindow = m_State.onFocusedWindow ? 1 : 0;
    m_Keyboard.names = std::move(m_State.NamedControlsSlot());
    m_Keyboard.windows = std::move(m_State.WindowsSlot());
}

std::vector<MonoBehaviour*> GUIManager::CollectParticipants() {
    std::vector<MonoBehaviour*> participants;
    for (BehaviourListNode* node = m_GUIScripts.next; node != &m_GUIScripts; node = node->next)
        if (auto* behaviour = dynamic_cast<MonoBehaviour*>(node->owner)) participants.push_back(behaviour);
    return participants;
}

bool GUIManager::CallEntry(const GUIDispatchEntry& entry) {
    MonoBehaviour* behaviour = ORVEX_FILE_ID::StillTakingPart(entry.behaviourID);
    return behaviour != nullptr && behaviour->DoGUI(ORVEX_FILE_ID::kLayoutScreen, ORVEX_FILE_ID::kSkinGame);
}

void GUIManager::DoGUIEvent(const InputEvent& input, bool frontToBack) {
    using namespace ORVEX_FILE_ID;
    m_State.SetEvent(input);
    LendKeyboardState();
    auto* dialog = dynamic_cast<MonoBehaviour*>(GetUserAuthorizationManager().GetAuthorizationDialog());
    if (m_GUIScripts.next == &m_GUIScripts && dialog == nullptr) {
        m_MouseUsed = false;
        TakeBackKeyboardState();
        return;
    }
    // The cursor is never locked here, so the pointer stays where the event put it.
    const uint32_t type = m_State.GetCurrentEvent().type;
    int tabDirection = 0;
    if (type == kInputEventKeyDown && (m_State.GetCurrentEvent().character | kTabCharacterMask) == kTabRequestBits)
        tabDirection = (m_State.GetCurrentEvent().modifiers & 1) != 0 ? -1 : 1;
    const std::vector<MonoBehaviour*> participants = dialog != nullptr ? std::vector<MonoBehaviour*>{dialog} : CollectParticipants();
    const bool hasModal = HasModalWindow(m_State);
    const bool ignoreModal = !hasModal;
    m_Dispatch.clear();

    if (!participants.empty()) {
        m_State.GetCurrentEvent().type = kInputEventLayout;
        BeginWindows(m_State, true, ignoreModal);
        // All IDs are read before the first OnGUI runs, since that call may destroy a later
        // participant and leave its pointer dangling.
        std::vector<int32_t> ids;
        for (MonoBehaviour* behaviour : participants) ids.push_back(behaviour->GetInstanceID());
        for (int32_t id : ids) {
            MonoBehaviour* behaviour = StillTakingPart(id);
            if (behaviour == nullptr) continue;
            behaviour->DoGUI(kLayoutScreen, kSkinGame);
            // The depth is read after the call, so it is the value this OnGUI left behind.
            m_Dispatch.push_back(GUIDispatchEntry{m_State.depth, id});
        }
        GUIClipState& clip = m_State.GetClipState();
        clip.BeginOnScreen(m_State.GetCurrentEvent());
        EndWindows(m_State, ignoreModal);
        clip.EndOnScreen(m_State.GetCurrentEvent());
        // Stable, so equal depths keep the order of joining. Scripts A, B, C at depths 1, 0, 1
        // sort to B, A, C: input reaches B first, and the repaint runs C, A, B so that B ends up
        // on top.
        std::stable_sort(m_Dispatch.begin(), m_Dispatch.end(), [](const auto& a, const auto& b) { return a.depth < b.depth; });
        m_State.GetCurrentEvent().type = type;
    }

    bool used = false;
    if (frontToBack) {
        m_State.mouseUsed = m_MouseUsed;
        bool windowsDone = false;
        for (size_t i = 0; i < m_Dispatch.size() && !used; ++i) {
            const bool last = i + 1 == m_Dispatch.size();
            // The windows get input around one entry: the first with a modal window, else the
            // first of depth 1 or more, or the last if there is none. With depths -1, 0, 1, 2 that
            // is the third, so the first two scripts see the event before the windows do.
            const bool windowsHere = !windowsDone && (hasModal ? i == 0 : (m_Dispatch[i].depth >= 1 || last));
            if (windowsHere) {
                BeginWindows(m_State, true, ignoreModal);
                windowsDone = true;
            }
            used = CallEntry(m_Dispatch[i]);
            if (windowsHere) EndWindows(m_State, ignoreModal);
        }
        if (type == kInputEventMouseDown && !used) m_State.SetKeyboardControl(0);
        // Adds to the flag and never clears it, so a press the GUI took stays on record through
        // later input until a repaint resets it.
        if (type == kInputEventMouseDown || type == kInputEventMouseUp) m_State.mouseUsed = m_State.mouseUsed || used;
    } else {
        m_State.mouseUsed = false;
        m_MouseUsed = false;
        BeginWindows(m_State, true, ignoreModal);
        bool windowsDrawn = false;
        GUIClipState& clip = m_State.GetClipState();
        for (size_t i = m_Dispatch.size(); i-- > 0;) {
            CallEntry(m_Dispatch[i]);
            // Picks the same entry as the input pass, seen from the other end: with depths -1, 0,
            // 1, 2 the windows are drawn after the script at 1, and those at 0 and -1 draw over
            // them.
            if (!windowsDrawn && (i == 0 || m_Dispatch[i - 1].depth < 1)) {
                clip.BeginOnScreen(m_State.GetCurrentEvent());
                EndWindows(m_State, ignoreModal);
                clip.EndOnScreen(m_State.GetCurrentEvent());
                windowsDrawn = true;
            }
        }
        // Drawn after every script, so the modal window covers even those of depth below 1.
        if (hasModal) {
            clip.BeginOnScreen(m_State.GetCurrentEvent());
            RepaintModalWindow(m_State);
            clip.EndOnScreen(m_State.GetCurrentEvent());
        }
    }

    // Has to come before the state is taken back: CycleTab reads the windows from m_State and sets
    // the new focus there.
    if (tabDirection != 0 && !used && !m_Dispatch.empty()) CycleTab(tabDirection);
    TakeBackKeyboardState();
    if (m_Keyboard.windows) ReleaseWindowCallbacks(*m_Keyboard.windows);
    m_MouseUsed = m_State.mouseUsed;
}

// Tab stays within the focused window if there is one, a modal window winning over a plain one of
// the same ID. Otherwise it runs through the scripts in dispatch order, using the tab records
// GetControlID made during this key press.
void GUIManager::CycleTab(int direction) {
    std::vector<ObjectGUIState*> states;
    GUIWindowState* windows = m_State.GetWindows();
    GUIWindow* focused = nullptr;
    if (windows != nullptr && windows->focused != -1) {
        for (const auto& window : windows->windows)
            if (window->id == windows->focused) focused = window.get();
        if (windows->modal && windows->modal->id == windows->focused) focused = windows->modal.get();
    }
    if (focused != nullptr) {
        states.push_back(&focused->controlState);
    } else {
        for (const GUIDispatchEntry& entry : m_Dispatch)
            if (MonoBehaviour* behaviour = ORVEX_FILE_ID::BehaviourOf(entry.behaviourID)) states.push_back(&behaviour->GetOrCreateGUIState());
    }
    m_State.SetKeyboardControl(m_State.NextKeyboardControl(states, direction > 0));
}

void CreateGUIManager() {
    if (!ORVEX_FILE_ID::s_Manager) ORVEX_FILE_ID::s_Manager = std::make_unique<GUIManager>();
}
// A later GetGUIManager call would build a new manager with an empty list; TryGetGUIManager
// returns null instead.
void DestroyGUIManager() { ORVEX_FILE_ID::s_Manager.reset(); }

GUIManager& GetGUIManager() {
    CreateGUIManager();
    return *ORVEX_FILE_ID::s_Manager;
}

GUIManager* TryGetGUIManager() { return ORVEX_FILE_ID::s_Manager.get(); }

