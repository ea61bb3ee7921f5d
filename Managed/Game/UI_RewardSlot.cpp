/*
 * Switches a slot between an amount, a held object, a locked sign and nothing, by turning its
 * child objects on and off. Each Show method empties the slot first and writes state last. A held
 * object is only borrowed: it is parented under emptyObject while shown and handed back hidden and
 * without a parent, not destroyed.
 */
#include "Managed/Game/UI_RewardSlot.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// The held object sits in front of the slot's other widgets.
constexpr OrvexEngine::Vector3 kHeldPlace{1.0f, 1.0f, -1000.0f};
constexpr int32_t kAmountState = 0;
constexpr int32_t kClearState = 1;
constexpr int32_t kObjectState = 2;
constexpr int32_t kLockedState = 3;

// Lets a slot go without some of its child objects: a missing or destroyed one is skipped.
void SetActive(const ScriptRef<OrvexEngine::GameObject>& object, bool active) {
    if (Game::IsLive(object)) object->SetActive(active);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

// Leaves state as it was, so callers set it afterwards.
void UI_RewardSlot::Release() {
    reward = nullptr;
    if (IsLive(heldObject)) {
        LogLine("Reward slot releases " + ToUtf8(heldObject->get_name()));
        heldObject->SetActive(false);
        // Detached so that the object no longer shares the slot's fate, such as being destroyed
        // with it.
        heldObject->get_transform()->set_parent(nullptr);
        heldObject = nullptr;
    }
    SetActive(emptyObject, false);
}

void UI_RewardSlot::Clear() {
    Release();
    SetActive(emptyObject, false);
    SetActive(amountObject, false);
    SetActive(lockedObject, false);
    state = kClearState;
    reward = nullptr;
}

void UI_RewardSlot::ShowObject(const ScriptRef<ScriptObject>& shownReward, const ScriptRef<OrvexEngine::GameObject>& shown) {
    // Must come first: if the same object is shown again, this hides and detaches it, and the
    // steps below bring it back. Run later, it would also wipe the new reward.
    Release();
    SetActive(amountObject, false);
    SetActive(lockedObject, false);
    // The parent of the held object has to be active for that object to be visible.
    SetActive(emptyObject, true);
    heldObject = shown;
    shown->SetActive(true);
    ScriptRef<OrvexEngine::Transform> place = shown->get_transform();
    if (IsLive(emptyObject)) place->set_parent(emptyObject->get_transform());
    // Set after parenting, so place and scale are relative to the slot.
    place->set_localPosition(kHeldPlace);
    place->set_localScale(OrvexEngine::Vector3(1, 1, 1));
    reward = shownReward;
    state = kObjectState;
}

void UI_RewardSlot::ShowAmount(int32_t amount) {
    Clear();
    amountLabel->set_text(System::Int32::ToString(amount));
    SetActive(amountObject, true);
    // Written after Clear, which has set kClearState.
    state = kAmountState;
}

void UI_RewardSlot::ShowLocked() {
    Clear();
    SetActive(lockedObject, true);
    state = kLockedState;
}

}  // namespace Game

ORVEX_REGISTER(Game::UI_RewardSlot, Game::kGameImage, "", "UI_RewardSlot") {
    c.field(ORVEX_FIELD(Public, emptyObject)).field(ORVEX_FIELD(Public, amountObject)).field(ORVEX_FIELD(Public, lockedObject))
     .field(ORVEX_FIELD(Public, amountLabel)).field(ORVEX_FIELD(Public, heldObject)).field(ORVEX_FIELD(Public, reward))
     .field(ORVEX_FIELD(Public, state))
     .method(ORVEX_METHOD(Public, Release)).method(ORVEX_METHOD(Public, Clear))
     .method(ORVEX_METHOD(Public, ShowObject), {"reward", "shown"}).method(ORVEX_METHOD(Public, ShowAmount), {"amount"})
     .method(ORVEX_METHOD(Public, ShowLocked));
}
