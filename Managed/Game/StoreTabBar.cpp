/*
 * Keeps one tab of the store lit and announces which view was picked. Enabling the bar selects the
 * first view and then listens to the buttons; from there a click comes back through SelectTab,
 * which relights the buttons, stores the view and raises ViewChanged.
 */
#include "Managed/Game/StoreTabBar.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/Game/StoreTabButton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

namespace {
namespace ORVEX_FILE_ID {
constexpr int32_t kTabSound = 29;
}  // namespace ORVEX_FILE_ID
}  // namespace

using ViewType = StoreMenu::StoreViewType;

void StoreTabBar::OnEnable() {
    // Without this reset, a bar enabled again while still on View0 would take the selection below
    // for a repeat and announce nothing.
    currentView = StoreMenu::kNoView;
    SelectTab(ViewType::View0);
    Subscribe(true);
}

void StoreTabBar::OnDisable() { Subscribe(false); }

void StoreTabBar::Subscribe(bool subscribe) {
    auto handler = BindDelegate<StoreTabButton::ViewHandler>(this, "SelectTab");
    for (int32_t i = 0; tabs && i < tabs->GetLength(); ++i) {
        ScriptRef<StoreTabButton> tab = tabs->Get(i);
        if (!IsLive(tab)) continue;
        if (subscribe) tab->add_Clicked(handler);
        else tab->remove_Clicked(handler);
    }
}

void StoreTabBar::SelectTab(ViewType view) {
    // Comes before the repeat check, so a click on the tab that is already on is heard too, as is
    // the selection made by OnEnable.
    SoundManager::PlaySound(ORVEX_FILE_ID::kTabSound, get_gameObject()->get_name());
    if (view == currentView) return;
    const int32_t shown = static_cast<int32_t>(view);
    // The position in tabs decides which button lights, while a click sends the button's own view:
    // the button at index 1 has to carry View1.
    if (shown >= 0 && shown < StoreMenu::kViewCount)
        for (int32_t i = 0; tabs && i < tabs->GetLength(); ++i)
            if (ScriptRef<StoreTabButton> tab = tabs->Get(i); IsLive(tab)) tab->SetOn(i == shown);
    currentView = view;
    RaiseEvent(ViewChanged, view);
}

}  // namespace Game

ORVEX_REGISTER(Game::StoreTabBar, Game::kGameImage, "", "StoreTabBar") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, ViewChanged)).field(ORVEX_FIELD(Public, tabs)).field(ORVEX_FIELD(Public, currentView))
     .method(ORVEX_METHOD(Public, SelectTab), {"view"})
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable));
}
