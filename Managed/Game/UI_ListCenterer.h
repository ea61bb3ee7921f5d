// Keeps one entry of a scrolling store list centred and selected: it follows the list's rebuilds
// and the entries' selections, steps with the previous and next buttons and, after a drag, centres
// the entry nearest the middle of the visible area.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

#include <cstdint>

namespace UIToolkit { class UIButton; class UIDraggablePanel; }

namespace Game {

class StoreListItem;

class UI_ListCenterer final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_ListCenterer);
public:
    using Entries = System::List<ScriptRef<StoreListItem>>;

    ScriptRef<Entries> entries;
    ScriptRef<UIToolkit::UIButton> previousArrow;
    ScriptRef<UIToolkit::UIButton> nextArrow;
    ScriptRef<UIToolkit::UIDraggablePanel> dragPanel;
    // The toolkit's draggable panel is its own drag-finished notifier.
    ScriptRef<UIToolkit::UIDraggablePanel> dragNotifier;
    ScriptRef<StoreListItem> centeredEntry;
    float springStrength;
    int32_t currentIndex;

    void ctor();
    void OnListRebuilt(const ScriptRef<Entries>& list);
    void OnEntrySelected(int32_t index, const ScriptRef<StoreListItem>& entry);
    void Previous();
    void Next();
    void CenterOnNearest();
    void CenterOn(int32_t index);
    void OnSpringFinished();

private:
    void OnEnable();
    void OnDisable();
    void Subscribe(bool subscribe);
    void SelectAndCenter(int32_t index);
    void UpdateArrows();
    OrvexEngine::Vector3 ClipCentre();
};

}  // namespace Game
