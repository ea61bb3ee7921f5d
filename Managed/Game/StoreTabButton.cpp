/*
 * Switches a tab between its two looks and passes clicks on together with the tab's view. A click
 * changes nothing here: the tab bar hears Clicked and calls SetOn on its buttons.
 */
#include "Managed/Game/StoreTabButton.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void StoreTabButton::ctor() { caption = "Tab"_s; }

void StoreTabButton::SetOn(bool on) {
    isOn = on;
    if (IsLive(onObject)) onObject->SetActive(on);
    if (IsLive(offObject)) offObject->SetActive(!on);
    // The argument true takes in inactive children, so the widgets of the look just switched off
    // are marked as well as those switched on.
    ScriptRef<ScriptArrayOf<ScriptRef<UIToolkit::UIWidget>>> widgets = GetComponentsInChildren<UIToolkit::UIWidget>(true);
    for (int32_t i = 0; widgets && i < widgets->GetLength(); ++i) widgets->Get(i)->MarkAsChanged();
}

void StoreTabButton::OnClick() { RaiseEvent(Clicked, view); }

}  // namespace Game

ORVEX_REGISTER(Game::StoreTabButton, Game::kGameImage, "", "StoreTabButton") {
    c.field(ORVEX_FIELD(Public, caption)).field(ORVEX_FIELD(Public, onObject)).field(ORVEX_FIELD(Public, offObject))
     .event(ORVEX_EVENT_OF(Public, Clicked)).field(ORVEX_FIELD(Public, view)).field(ORVEX_FIELD(Public, isOn))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, SetOn), {"on"}).method(ORVEX_METHOD(Public, OnClick));
}
