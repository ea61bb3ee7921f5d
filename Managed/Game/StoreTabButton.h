// A tab of the store's tab bar: on or off, and a click announces its view.
#pragma once
#include "Managed/Game/StoreMenu.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class StoreTabButton final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(StoreTabButton);
public:
    using ViewHandler = System::Action<StoreMenu::StoreViewType>;

    ScriptRef<ScriptString> caption;
    ScriptRef<OrvexEngine::GameObject> onObject;
    ScriptRef<OrvexEngine::GameObject> offObject;
    ORVEX_EVENT(Clicked, ViewHandler);
    StoreMenu::StoreViewType view;
    bool isOn;

    void ctor();
    void SetOn(bool on);
    void OnClick();
};

}  // namespace Game
