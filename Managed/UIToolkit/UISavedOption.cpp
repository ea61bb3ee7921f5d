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

namespace UIToolkit {

using OrvexEngine::PlayerPrefs;
namespace String = System::String;

UISavedOption::Str UISavedOption::get_key() {
    return String::IsNullOrEmpty(keyName) ? String::Concat("Saved Option"_s, get_name()) : keyName;
}

void UISavedOption::Awake() {
    mList = GetComponent<UIPopupList>();
    mCheck = GetComponent<UICheckbox>();
    if (IsAlive(mList)) {
        mList->onSelectionChange = script_cast<UIPopupList::OnSelectionChange>(System::Delegate::Combine(
            mList->onSelectionChange, BindDelegate<UIPopupList::OnSelectionChange>(ScriptRef<UISavedOption>(this), "SaveSelection")));
    }
    if (IsAlive(mCheck)) {
        mCheck->onStateChange = script_cast<UICheckbox::OnStateChange>(System::Delegate::Combine(
            mCheck->onStateChange, BindDelegate<UICheckbox::OnStateChange>(ScriptRef<UISavedOption>(this), "SaveState")));
    }
}

void UISavedOption::OnDestroy() {
    if (IsAlive(mList)) {
        mList->onSelectionChange = script_cast<UIPopupList::OnSelectionChange>(System::Delegate::Remove(
            mList->onSelectionChange, BindDelegate<UIPopupList::OnSelectionChange>(ScriptRef<UISavedOption>(this), "SaveSelection")));
    }
    if (IsAlive(mCheck)) {
        mCheck->onStateChange = script_cast<UICheckbox::OnStateChange>(System::Delegate::Remove(
            mCheck->onStateChange, BindDelegate<UICheckbox::OnStateChange>(ScriptRef<UISavedOption>(this), "SaveState")));
    }
}

void UISavedOption::OnEnable() {
    if (IsAlive(mList)) {
        const Str stored = PlayerPrefs::GetString(get_key());
        if (!String::IsNullOrEmpty(stored)) mList->set_selection(stored);
        return;
    }
    if (IsAlive(mCheck)) {
        mCheck->set_isChecked(PlayerPrefs::GetInt(get_key(), 1) != 0);
        return;
    }
    const Str stored = PlayerPrefs::GetString(get_key());
    auto boxes = GetComponentsInChildren<UICheckbox>(true);
    for (int32_t i = 0; i < boxes->GetLength(); ++i) {
        ScriptRef<UICheckbox> box = boxes->Get(i);
        box->set_isChecked(ScriptObjectEquals(box->get_name().Object(), stored.Object()));
    }
}

// A group keeps the name of its checked member.
void UISavedOption::OnDisable() {
    if (IsAlive(mList) || IsAlive(mCheck)) return;
    auto boxes = GetComponentsInChildren<UICheckbox>(true);
    for (int32_t i = 0; i < boxes->GetLength(); ++i) {
        ScriptRef<UICheckbox> box = boxes->Get(i);
        if (box->get_isChecked()) {
            SaveSelection(box->get_name());
            return;
        }
    }
}

void UISavedOption::SaveSelection(const Str& selection) {
    PlayerPrefs::SetString(get_key(), selection);
    PlayerPrefs::Save();
}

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
