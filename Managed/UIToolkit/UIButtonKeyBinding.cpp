#include "Managed/UIToolkit/UIButtonKeyBinding.h"

#include "Managed/OrvexEngine/Input.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

// Typing into a text input never presses a button.
void UIButtonKeyBinding::Update() {
    using OrvexEngine::Input;
    using OrvexEngine::SendMessageOptions;
    if (UICamera::textInputFocused || keyCode == OrvexEngine::KeyCode::None) return;
    // A handler may destroy the button; what was left to send goes nowhere then.
    const ScriptRef<UIButtonKeyBinding> self(this);
    if (Input::GetKeyDown(keyCode)) SendMessage("OnPress"_s, System::Collections::Generic::BoxItem(true), SendMessageOptions::DontRequireReceiver);
    if (!IsAlive(self) || !Input::GetKeyUp(keyCode)) return;
    SendMessage("OnPress"_s, System::Collections::Generic::BoxItem(false), SendMessageOptions::DontRequireReceiver);
    if (IsAlive(self)) SendMessage("OnClick"_s, SendMessageOptions::DontRequireReceiver);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIButtonKeyBinding, UIToolkit::kUIToolkitImage, "", "UIButtonKeyBinding") {
    c.field(ORVEX_FIELD(Public, keyCode)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Update));
}
