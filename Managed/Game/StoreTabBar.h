// The store's three tabs: one is on, and a change of tab is announced class-wide.
#pragma once
#include "Managed/Game/StoreMenu.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

namespace Game {

class StoreTabButton;

class StoreTabBar final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(StoreTabBar);
public:
    ORVEX_STATIC_EVENT(ViewChanged, System::Action<StoreMenu::StoreViewType>);

    ScriptRef<ScriptArrayOf<ScriptRef<StoreTabButton>>> tabs;
    StoreMenu::StoreViewType currentView;

    void SelectTab(StoreMenu::StoreViewType view);

private:
    void OnEnable();
    void OnDisable();
    void Subscribe(bool subscribe);
};

}  // namespace Game
