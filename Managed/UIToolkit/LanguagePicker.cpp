/*
 * Start finds the popup list, has Refresh fill it, and names this object and OnLanguageSelection
 * as the target of its choices. A choice then goes on to the Localization singleton, which does
 * the actual switch.
 */
#include "Managed/UIToolkit/LanguagePicker.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/TextAsset.h"
#include "Managed/UIToolkit/Localization.h"
#include "Managed/UIToolkit/UIPopupList.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace UIToolkit {

void LanguagePicker::Start() {
    popupList = GetComponent<UIPopupList>();
    if (!IsAlive(popupList)) return;
    Refresh();
    popupList->eventReceiver = get_gameObject();
    popupList->functionName = "OnLanguageSelection"_s;
}

void LanguagePicker::Refresh() {
    // The active test comes before get_instance, which would otherwise create a Localization just
    // to fill a list.
    if (!IsAlive(popupList) || !Localization::get_isActive()) return;
    ScriptRef<Localization> loc = Localization::get_instance();
    auto languages = loc->languages;
    // Returning before the Clear leaves the items the popup already had when there are no
    // languages to offer.
    if (!languages || languages->GetLength() == 0) return;
    popupList->items->Clear();
    for (int32_t i = 0; i < languages->GetLength(); ++i) {
        ScriptRef<OrvexEngine::TextAsset> asset = languages->Get(i);
        if (IsAlive(asset)) popupList->items->Add(asset->get_name());
    }
    // If this selection is reported back as a choice, it names the language already current, and
    // the setter returns at once.
    popupList->set_selection(loc->get_currentLanguage());
}

void LanguagePicker::OnLanguageSelection(const ScriptRef<ScriptString>& language) {
    if (Localization::get_isActive()) Localization::get_instance()->set_currentLanguage(language);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::LanguagePicker, UIToolkit::kUIToolkitImage, "", "LanguagePicker") {
    c.field(ORVEX_FIELD(Public, popupList)).ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Public, Refresh)).method(ORVEX_METHOD(Private, OnLanguageSelection), {"language"});
}
