/*
 * Fills one selector slot with two copies of an item's preview object and switches between its
 * selected and unselected looks. Setup loads the preview by name, hangs one copy under each look
 * through Attach, stores the key and ends deselected. Select and Deselect both go through
 * ShowLook, which turns one look on and the other off. Start reports unset references to the log,
 * yet the later methods test the references again and skip what is not there.
 */
#include "Managed/Game/UI_Gameplay_ItemSlot.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Resources.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

namespace {
namespace ORVEX_FILE_ID {
constexpr float kPreviewDepth = -50.0f;
constexpr char kPreviewStart[] = "Start";
}  // namespace ORVEX_FILE_ID
}  // namespace

using OrvexEngine::Vector3;

void UI_Gameplay_ItemSlot::ctor() {
    itemKey = ""_s;
    slotActive = true;
}

// An unset reference is logged and the slot carries on without it. The widgets are switched on and
// the highlight off here, so a highlight set before Start has run is lost.
void UI_Gameplay_ItemSlot::Start() {
    if (!IsLive(selectedLook)) LogErrorLine("ItemSlot: no selected look");
    if (!IsLive(unselectedLook)) LogErrorLine("ItemSlot: no unselected look");
    if (!IsLive(widgetA)) LogErrorLine("ItemSlot: no first widget");
    if (!IsLive(widgetB)) LogErrorLine("ItemSlot: no second widget");
    if (IsLive(widgetA)) widgetA->set_enabled(true);
    if (IsLive(widgetB)) widgetB->set_enabled(true);
    if (IsLive(highlight)) highlight->set_enabled(false);
}

// Each look needs a copy of its own because an object has one parent. A preview that fails to load
// leaves both looks without a model, but the key is still stored and the slot still ends
// deselected.
void UI_Gameplay_ItemSlot::Setup(const Str& key, const Str& previewName) {
    ScriptRef<OrvexEngine::GameObject> preview = as_cast<OrvexEngine::GameObject>(OrvexEngine::Resources::Load(previewName));
    if (!IsLive(preview)) {
        LogErrorLine("ItemSlot: no preview at " + ToUtf8(previewName));
    } else {
        const Vector3 at = get_transform()->get_position();
        const OrvexEngine::Quaternion still = OrvexEngine::Quaternion::get_identity();
        ScriptRef<OrvexEngine::GameObject> first = as_cast<OrvexEngine::GameObject>(Instantiate(preview, at, still));
        ScriptRef<OrvexEngine::GameObject> second = as_cast<OrvexEngine::GameObject>(Instantiate(preview, at, still));
        Attach(first, unselectedLook);
        Attach(second, selectedLook);
    }
    itemKey = key;
    Deselect();
}

// The parent is set first, since the local position and scale below are measured against it. The
// rotation is set in world space, so the preview stands unrotated even under a turned look.
void UI_Gameplay_ItemSlot::Attach(const ScriptRef<OrvexEngine::GameObject>& preview, const ScriptRef<OrvexEngine::Component>& look) {
    if (!IsLive(preview) || !IsLive(look)) return;
    ScriptRef<OrvexEngine::Transform> transform = preview->get_transform();
    transform->set_parent(look->get_transform());
    transform->set_rotation(OrvexEngine::Quaternion::get_identity());
    transform->set_localPosition(Vector3(0.0f, 0.0f, ORVEX_FILE_ID::kPreviewDepth));
    transform->set_localScale(Vector3::get_one());
    // The display's camera sees the display's layer alone: with the models' own layer the slot
    // would look empty.
    UIToolkit::UITools::SetLayer(preview, look->get_gameObject()->get_layer());
    // A preview without a method of this name is accepted silently, as no receiver is required.
    preview->SendMessage(Name<ORVEX_FILE_ID::kPreviewStart>(), OrvexEngine::SendMessageOptions::DontRequireReceiver);
}

// With both looks set, exactly one is active afterwards. Both widgets are marked as changed
// whichever look was chosen.
void UI_Gameplay_ItemSlot::ShowLook(bool selected) {
    if (IsLive(unselectedLook)) unselectedLook->get_gameObject()->SetActive(!selected);
    if (IsLive(selectedLook)) selectedLook->get_gameObject()->SetActive(selected);
    if (IsLive(widgetB)) widgetB->MarkAsChanged();
    if (IsLive(widgetA)) widgetA->MarkAsChanged();
}

void UI_Gameplay_ItemSlot::Select() { ShowLook(true); }
void UI_Gameplay_ItemSlot::Deselect() { ShowLook(false); }

// The stored key keeps its case and the lower-case form is made on each call: "Sword" gives
// "sword", and a null key gives an empty string.
UI_Gameplay_ItemSlot::Str UI_Gameplay_ItemSlot::GetName() { return itemKey ? System::String::ToLowerInvariant(itemKey) : ""_s; }

void UI_Gameplay_ItemSlot::SetHighlight(bool on) {
    if (IsLive(highlight)) highlight->set_enabled(on);
}

}  // namespace Game

// ShowLook and Attach are plain C++ helpers and are not registered.
ORVEX_REGISTER(Game::UI_Gameplay_ItemSlot, Game::kGameImage, "", "UI_Gameplay_ItemSlot") {
    c.field(ORVEX_FIELD(Public, itemKey)).field(ORVEX_FIELD(Public, highlight)).field(ORVEX_FIELD(Public, selectedLook))
     .field(ORVEX_FIELD(Public, unselectedLook)).field(ORVEX_FIELD(Public, widgetA)).field(ORVEX_FIELD(Public, widgetB))
     .field(ORVEX_FIELD(Public, slotActive))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Public, Setup), {"key", "previewName"}).method(ORVEX_METHOD(Public, Select))
     .method(ORVEX_METHOD(Public, Deselect)).method(ORVEX_METHOD(Public, GetName)).method(ORVEX_METHOD(Public, SetHighlight), {"on"});
}
