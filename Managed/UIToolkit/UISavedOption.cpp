/*
 * Links a choice control to PlayerPrefs under one key. Awake finds the control and subscribes to
 * its changes, and must run before OnEnable, which picks its way to restore by what was found, a
 * list before a checkbox. A list or a single checkbox is then saved at each announced change. A
 * group of checkboxes has no subscription, so its state is written only in OnDisable.
 */
#include "Managed/UIToolkit/UISavedOption.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/UIToolkit/UICheckbox.h"
#include "Managed/UIToolkit/UIPopupList.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// The handler joins the callback, or leaves it.
template <class D> void Relink(ScriptRef<D>& callback, const ScriptRef<D>& handler, bool add) {
    // Combining and removing yield a new delegate and leave the old one as it was, so the result
    // has to be stored back.
    callback = script_cast<D>(add ? System::Delegate::Combine(callback, handler) : System::Delegate::Remove(callback, handler));
}

}}  // namespace ::ORVEX_FILE_ID

namespace UIToolkit {

using OrvexEngine::PlayerPrefs;
namespace String = System::String;

UISavedOption::Str UISavedOption::get_key() {
    // An object named Music without a keyName saves under "Saved OptionMusic". Renaming it loses
    // the stored value, and objects of equal name share one.
    return String::IsNullOrEmpty(keyName) ? String::Concat("Saved Option"_s, get_name()) : keyName;
}

void UISavedOption::Awake() {
    mList = GetComponent<UIPopupList>();
    mCheck = GetComponent<UICheckbox>();
    Subscribe(true);
}

void UISavedOption::OnDestroy() { Subscribe(false); }

// Removal binds a fresh delegate and relies on two delegates being equal when target and method
// are.
void UISavedOption::Subscribe(bool add) {
    const ScriptRef<UISavedOption> self(this);
    using ORVEX_FILE_ID::Relink;
    if (IsAlive(mList)) Relink(mList->onSelectionChange, BindDelegate<UIPopupList::OnSelectionChange>(self, "SaveSelection"), add);
    if (IsAlive(mCheck)) Relink(mCheck->onStateChange, BindDelegate<UICheckbox::OnStateChange>(self, "SaveState"), add);
}

void UISavedOption::OnEnable() {
    if (IsAlive(mList)) {
        const Str stored = PlayerPrefs::GetString(get_key());
        // With nothing stored, the list keeps the selection it already has.
        if (!String::IsNullOrEmpty(stored)) mList->set_selection(stored);
        return;
    }
    if (IsAlive(mCheck)) {
        // The default of 1 turns a checkbox on when no state has been saved for it.
        mCheck->set_isChecked(PlayerPrefs::GetInt(get_key(), 1) != 0);
        return;
    }
    const Str stored = PlayerPrefs::GetString(get_key());
    // Passing true takes in boxes on inactive objects. Boxes are matched by name, so the names
    // within a group need to differ.
    auto boxes = GetComponentsInChildren<UICheckbox>(true);
    for (int32_t i = 0; i < boxes->GetLength(); ++i) {
        ScriptRef<UICheckbox> box = boxes->Get(i);
        box->set_isChecked(ScriptObjectEquals(box->get_name().Object(), stored.Object()));
    }
}

// A group keeps the name of its checked member.
void UISavedOption::OnDisable() {
    // These two have saved through their callbacks already.
    if (IsAlive(mList) || IsAlive(mCheck)) return;
    auto boxes = GetComponentsInChildren<UICheckbox>(true);
    for (int32_t i = 0; i < boxes->GetLength(); ++i) {
        ScriptRef<UICheckbox> box = boxes->Get(i);
        if (box->get_isChecked()) {
            SaveSelection(box->get_name());
            // The first checked box decides; when none is checked, the stored name stays as it
            // was.
            return;
        }
    }
}

void UISavedOption::SaveSelection(const Str& selection) {
    PlayerPrefs::SetString(get_key(), selection);
    PlayerPrefs::Save();
}

// Stored as 1 or 0, which OnEnable reads back as not 0.
void UISavedOption::SaveState(bool state) {
    PlayerPrefs::SetInt(get_key(), state ? 1 : 0);
    PlayerPrefs::Save();
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UISavedOption, UIToolkit::kUIToolkitImage, "", "UISavedOption") {
    c.field(ORVEX_FIELD(Public, keyName)).field(ORVEX_FIELD(Private, mList)).field(ORVEX_FIELD(Private, mCheck))
     .ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, get_key))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnDestroy))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, SaveSelection), {"selection"}).method(ORVEX_METHOD(Public, SaveState), {"state"});
}
