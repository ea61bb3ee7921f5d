/*
 * Feeds synthetic input events to a GUI callback and works out where its controls ended up. Each
 * event goes through Call, which sets up the GUI state, runs the callback and unwinds again.
 * Controls runs a layout event and then walks the cached layout blocks, and Centre turns one of
 * those rectangles into the mouse position that Click uses. The hot and keyboard controls live in
 * global GUI state, so the destructor clears them.
 */
#include "Tests/Managed/OrvexEngine/PanelGUI.h"

#include <gtest/gtest.h>

#include "Classes/InputEvent.h"
#include "Managed/OrvexEngine/Event.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUILayoutBlock.h"
#include "Managed/OrvexEngine/GUILayoutUtility.h"
#include "Managed/OrvexEngine/GUISkin.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/GUIUtility.h"
#include "Managed/OrvexEngine/LayoutCache.h"
#include "Managed/OrvexEngine/RectOffset.h"
#include "Managed/OrvexEngine/ScriptableObject.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int32_t kLayoutScreen = 1;

using Controls = std::vector<OrvexTest::PanelGUI::Control>;

// Depth first; an area's children are placed from its corner.
void Collect(const ScriptRef<OrvexEngine::GUILayoutBlock>& block, OrvexEngine::Vector2 origin, Controls& into) {
    if (!block) return;
    for (int32_t i = 0; i < block->items->get_Count(); ++i) {
        ScriptRef<OrvexEngine::GUILayoutItem> item = block->items->get_Item(i);
        if (auto inner = as_cast<OrvexEngine::GUILayoutBlock>(item)) {
            // Only a block that resets the origin shifts its children. With a corner at (100, 40),
            // a control at (5, 10) is listed at (105, 50). Children of other groups already use
            // the enclosing coordinates, so adding the group's position would count it twice.
            const OrvexEngine::Vector2 corner = inner->resetsOrigin ? OrvexEngine::Vector2{origin.x + inner->rect.x, origin.y + inner->rect.y} : origin;
            Collect(inner, corner, into);
            continue;
        }
        if (OrvexEngine::GUILayoutBlock::IsSpace(*item)) continue;
        OrvexEngine::Rect rect = item->rect;
        rect.x += origin.x;
        rect.y += origin.y;
        into.push_back({item->style ? ToUtf8(item->style->get_name()) : "", rect});
    }
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

PanelGUI::PanelGUI(int width, int height, std::function<void()> onGUI) : m_OnGUI(std::move(onGUI)) {
    // The screen manager is global and may exist from an earlier test, so it is created only when
    // missing, while the size is set every time.
    if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
    GetScreenManager().SetScreenSize(width, height);
    OrvexEngine::Event::Internal_MakeMasterEventCurrent();
    m_Skin = OrvexEngine::ScriptableObject::CreateInstance<OrvexEngine::GUISkin>();
    for (const ScriptRef<OrvexEngine::GUIStyle>& style :
         {m_Skin->get_button(), m_Skin->get_label(), m_Skin->get_toggle(), m_Skin->get_textField(), m_Skin->get_textArea(),
          m_Skin->get_horizontalSlider()}) {
        // The fixed height and the 50 + 50 of side padding give even a control with no measurable
        // text an area to hit.
        style->set_fixedHeight(20);
        style->get_padding()->set_left(50);
        style->get_padding()->set_right(50);
    }
}

PanelGUI::~PanelGUI() {
    GetGUIState().SetHotControl(0);
    GetGUIState().SetKeyboardControl(0);
    // The skin is an engine object, so it is destroyed explicitly; dropping the script reference
    // is not relied on.
    DestroyObjectHighLevel(BehaviourOf(m_Skin.Object()));
}

void PanelGUI::Call(uint32_t type, OrvexEngine::Vector2 mouse) {
    InputEvent event;
    event.type = type;
    event.mousePosition[0] = mouse.x;
    event.mousePosition[1] = mouse.y;
    GUIState& state = GetGUIState();
    state.SetEvent(event);
    // m_State belongs to the panel and is reused by every call, so what the callback stores there
    // during one event is available at the next. The state that was current before is put back at
    // the end.
    ObjectGUIState* previous = state.BeginOnGUI(m_State);
    state.GetClipState().BeginOnScreen(state.GetCurrentEvent());
    OrvexEngine::GUIUtility::BeginGUI(0, 4243, 1);
    OrvexEngine::GUI::set_skin(m_Skin);
    m_OnGUI();
    // Teardown mirrors the setup in reverse: GUI, clip state, then object state.
    OrvexEngine::GUIUtility::EndGUI(ORVEX_FILE_ID::kLayoutScreen);
    state.GetClipState().EndOnScreen(state.GetCurrentEvent());
    state.EndOnGUI(previous);
}

std::vector<PanelGUI::Control> PanelGUI::Controls() {
    // This runs the callback, so any side effects it has happen here too.
    Call(kInputEventLayout, {0, 0});
    std::vector<Control> controls;
    OrvexEngine::LayoutCache& cache = OrvexEngine::GUILayoutUtility::Current();
    ORVEX_FILE_ID::Collect(cache.topBlock, {0, 0}, controls);
    // Window contents come after the top-level controls, which matters when counting to an index.
    ORVEX_FILE_ID::Collect(cache.windowsBlock, {0, 0}, controls);
    return controls;
}

OrvexEngine::Vector2 PanelGUI::Centre(const std::string& style, int index) {
    int seen = 0;
    for (const Control& control : Controls()) {
        // The counter advances only on a style match, because the second test is skipped
        // otherwise. For index 1, the first match compares 0 and is passed over, and the second
        // compares 1 and is used.
        if (control.style != style || seen++ != index) continue;
        // With a scale of 2, x = 10 and width = 100 give 2 * (10 + 50) = 120.
        return {m_Scale * (control.rect.x + control.rect.width / 2), m_Scale * (control.rect.y + control.rect.height / 2)};
    }
    ADD_FAILURE() << "no " << style << " " << index;
    // The failure is recorded without stopping the test, so Click still sends its events, at this
    // position.
    return {-1, -1};
}

void PanelGUI::Click(const std::string& style, int index) {
    // Found once, so the release lands where the press did even if the press changes the layout.
    const OrvexEngine::Vector2 centre = Centre(style, index);
    for (uint32_t type : {kInputEventMouseDown, kInputEventMouseUp}) {
        Call(kInputEventLayout, centre);
        Call(type, centre);
    }
}

void PanelGUI::Drag(OrvexEngine::Vector2 from, OrvexEngine::Vector2 to) {
    // Positions are used as given: unlike in Click, the panel's scale is not applied.
    Call(kInputEventLayout, from);
    Call(kInputEventMouseDown, from);
    for (uint32_t type : {kInputEventMouseDrag, kInputEventMouseUp}) {
        Call(kInputEventLayout, to);
        Call(type, to);
    }
}

}  // namespace OrvexTest
