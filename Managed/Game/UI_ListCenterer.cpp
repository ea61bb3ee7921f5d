/*
 * Routes list rebuilds, entry selections, arrow steps and drag ends to CenterOn, which starts a
 * spring that moves the panel until the entry sits in the middle of the clip area. The handlers
 * share currentIndex, the selected entry's place in entries, while centeredEntry names the entry a
 * spring was last started for. Event subscriptions last from OnEnable to OnDisable.
 */
#include "Managed/Game/UI_ListCenterer.h"

#include <limits>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/StoreItemList.h"
#include "Managed/Game/StoreListItem.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/UIToolkit/SpringPanel.h"
#include "Managed/UIToolkit/UIButton.h"
#include "Managed/UIToolkit/UIDraggablePanel.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

namespace {
namespace ORVEX_FILE_ID {
// Factor that turns the panel's momentum at the end of a drag into a distance; CenterOnNearest
// shows it with numbers.
constexpr float kMomentumShare = 0.1f;

}  // namespace ORVEX_FILE_ID
}  // namespace

using namespace ORVEX_FILE_ID;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;

void UI_ListCenterer::ctor() { springStrength = 10.0f; }

void UI_ListCenterer::OnEnable() {
    Subscribe(true);
    dragPanel = GetComponent<UIToolkit::UIDraggablePanel>();
    dragNotifier = dragPanel;
    // Assigned rather than added, so enabling the component repeatedly still leaves a single
    // handler.
    if (IsLive(dragNotifier)) dragNotifier->onDragFinished = BindDelegate<System::Action<>>(this, "CenterOnNearest");
    // A finger lifted while the list was away left the row where it had drawn it.
    CenterOn(currentIndex);
}

void UI_ListCenterer::OnDisable() {
    Subscribe(false);
    // With this forgotten, the CenterOn call of the next OnEnable starts a new spring even if the
    // old one is still enabled.
    centeredEntry = nullptr;
}

void UI_ListCenterer::Subscribe(bool subscribe) {
    // The delegates are bound anew on each call, so removal depends on their being matched by
    // target and method, not by identity.
    auto rebuilt = BindDelegate<System::Action<ScriptRef<Entries>>>(this, "OnListRebuilt");
    auto selectedEntry = BindDelegate<StoreListItem::SelectedHandler>(this, "OnEntrySelected");
    if (subscribe) {
        StoreItemList::add_ListRebuilt(rebuilt);
        StoreListItem::add_Selected(selectedEntry);
    } else {
        StoreItemList::remove_ListRebuilt(rebuilt);
        StoreListItem::remove_Selected(selectedEntry);
    }
}

void UI_ListCenterer::OnListRebuilt(const ScriptRef<Entries>& list) {
    entries = list;
    // Reset before selecting, since an index into the previous list means nothing in the new one.
    currentIndex = 0;
    SelectAndCenter(0);
}

void UI_ListCenterer::OnEntrySelected(int32_t index, const ScriptRef<StoreListItem>&) {
    // The selection event is subscribed on the class, not on one entry, so an index past the end
    // of this list is ignored.
    if (!entries || index >= entries->get_Count()) return;
    if (currentIndex >= 0 && currentIndex < entries->get_Count()) entries->get_Item(currentIndex)->Deselect();
    currentIndex = index;
    CenterOn(index);
    UpdateArrows();
}

// Does not set currentIndex: callers store it first, because UpdateArrows reads the field and not
// the argument.
void UI_ListCenterer::SelectAndCenter(int32_t index) {
    if (!entries || index < 0 || index >= entries->get_Count()) return;
    entries->get_Item(index)->Select();
    CenterOn(index);
    UpdateArrows();
}

void UI_ListCenterer::Previous() {
    if (!entries || currentIndex < 1) return;
    // The old entry must be deselected before the index moves, as the index is the only record of
    // which one it was.
    entries->get_Item(currentIndex)->Deselect();
    --currentIndex;
    SelectAndCenter(currentIndex);
}

void UI_ListCenterer::Next() {
    // With three entries, index 2 is the last and stops here, as 2 >= 3 - 1. An empty list stops
    // too, as 0 >= -1.
    if (!entries || entries->get_Count() == 1 || currentIndex >= entries->get_Count() - 1) return;
    entries->get_Item(currentIndex)->Deselect();
    ++currentIndex;
    SelectAndCenter(currentIndex);
}

void UI_ListCenterer::UpdateArrows() {
    const int32_t count = entries ? entries->get_Count() : 0;
    if (IsLive(previousArrow)) previousArrow->set_isEnabled(currentIndex != 0);
    if (IsLive(nextArrow)) nextArrow->set_isEnabled(currentIndex == 0 || currentIndex + 1 != count);
}

// Gives the middle of the visible area in world coordinates. The clip offset is added to the
// panel's local position, which is relative to the parent, so the parent converts it; without a
// parent the local value already is the world one. Callers check beforehand that dragPanel and its
// panel are live.
Vector3 UI_ListCenterer::ClipCentre() {
    ScriptRef<UIToolkit::UIPanel> panel = dragPanel->get_panel();
    ScriptRef<Transform> panelTransform = panel->get_transform();
    const OrvexEngine::Vector4 clip = panel->get_clipRange();
    const Vector3 local = panelTransform->get_localPosition() + Vector3(clip.x, clip.y, 0.0f);
    ScriptRef<Transform> parent = panelTransform->get_parent();
    return IsLive(parent) ? parent->TransformPoint(local) : local;
}

void UI_ListCenterer::CenterOnNearest() {
    if (!IsLive(dragPanel) || !IsLive(dragPanel->get_panel()) || !entries) return;
    const Vector3 offset = dragPanel->get_currentMomentum() * (kMomentumShare * dragPanel->momentumAmount);
    // Aims at the entry the glide would have brought to the middle. With momentum 20 and
    // momentumAmount 35 the offset is 20 * 0.1 * 35 = 70; for a centre at 0 the target is -70, so
    // an entry at -60 wins over one at 40.
    const Vector3 target = ClipCentre() - offset;
    // Cleared only after the offset was read from it, and before the spring starts, so that the
    // leftover glide does not pull against the spring.
    dragPanel->set_currentMomentum(Vector3(0, 0, 0));
    float nearest = std::numeric_limits<float>::max();
    int32_t found = -1;
    for (int32_t i = 0; i < entries->get_Count(); ++i) {
        ScriptRef<StoreListItem> entry = entries->get_Item(i);
        if (!IsLive(entry)) continue;
        const float distance = Vector3::Distance(entry->get_transform()->get_position(), target);
        // Strictly less, so of two entries equally far away the earlier one is taken.
        if (distance < nearest) {
            nearest = distance;
            found = i;
        }
    }
    if (found < 0) return;
    if (found != currentIndex && currentIndex >= 0 && currentIndex < entries->get_Count()) entries->get_Item(currentIndex)->Deselect();
    currentIndex = found;
    SelectAndCenter(found);
}

void UI_ListCenterer::CenterOn(int32_t index) {
    if (!entries || index < 0 || index >= entries->get_Count()) return;
    ScriptRef<StoreListItem> entry = entries->get_Item(index);
    if (!IsLive(dragPanel) || !IsLive(dragPanel->get_panel())) return;
    ScriptRef<Transform> panelTransform = dragPanel->get_panel()->get_transform();
    // A finger put on the list stops the spring short of its entry: only one still under way has it in hand.
    ScriptRef<UIToolkit::SpringPanel> running = panelTransform->GetComponent<UIToolkit::SpringPanel>();
    if (entry == centeredEntry && IsLive(running) && running->get_enabled()) return;
    const Vector3 centre = panelTransform->InverseTransformPoint(ClipCentre());
    // Measured in the panel's own coordinates. An entry at x 300 with the clip centre at 100 gives
    // 200, so a panel at local x -50 springs to -250.
    Vector3 offset = panelTransform->InverseTransformPoint(entry->get_transform()->get_position()) - centre;
    // An axis with scale 0 is one the panel does not scroll along, so its offset is dropped and
    // the panel keeps its place there.
    if (dragPanel->scale.x == 0.0f) offset.x = 0.0f;
    if (dragPanel->scale.y == 0.0f) offset.y = 0.0f;
    if (dragPanel->scale.z == 0.0f) offset.z = 0.0f;
    centeredEntry = entry;
    ScriptRef<UIToolkit::SpringPanel> spring =
        UIToolkit::SpringPanel::Begin(panelTransform->get_gameObject(), panelTransform->get_localPosition() - offset, springStrength);
    spring->onFinished = BindDelegate<UIToolkit::SpringPanel::OnFinished>(this, "OnSpringFinished");
}

// The spring has arrived, so no entry is on its way any more and a later CenterOn on the same
// entry is not held back.
void UI_ListCenterer::OnSpringFinished() { centeredEntry = nullptr; }

}  // namespace Game

ORVEX_REGISTER(Game::UI_ListCenterer, Game::kGameImage, "", "UI_ListCenterer") {
    // OnListRebuilt, OnEntrySelected, CenterOnNearest and OnSpringFinished are bound above by
    // string, so those strings and the names here have to agree.
    c.field(ORVEX_FIELD(Public, entries)).field(ORVEX_FIELD(Public, previousArrow)).field(ORVEX_FIELD(Public, nextArrow))
     .field(ORVEX_FIELD(Private, dragPanel)).field(ORVEX_FIELD(Private, dragNotifier)).field(ORVEX_FIELD(Private, centeredEntry))
     .field(ORVEX_FIELD(Public, springStrength)).field(ORVEX_FIELD(Private, currentIndex))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, OnListRebuilt), {"list"}).method(ORVEX_METHOD(Public, OnEntrySelected), {"index", "entry"})
     .method(ORVEX_METHOD(Public, Previous)).method(ORVEX_METHOD(Public, Next)).method(ORVEX_METHOD(Public, CenterOnNearest))
     .method(ORVEX_METHOD(Public, CenterOn), {"index"}).method(ORVEX_METHOD(Public, OnSpringFinished));
}
