// Subscribes an object's named methods to the press and drag callbacks of another object, as the
// scroll bar does for its track and thumb and the slider for its thumb.
#pragma once
#include "Managed/UIToolkit/UIEventCallbacks.h"

namespace UIToolkit {

template <class C>
void AddPressAndDragHandlers(const ScriptRef<OrvexEngine::GameObject>& go, const ScriptRef<C>& target, const char* pressMethod,
                             const char* dragMethod) {
    using Press = UIEventCallbacks::BoolCallback;
    using Drag = UIEventCallbacks::VectorCallback;
    ScriptRef<UIEventCallbacks> callbacks = UIEventCallbacks::Get(go);
    callbacks->onPress = script_cast<Press>(System::Delegate::Combine(callbacks->onPress, BindDelegate<Press>(target, pressMethod)));
    callbacks->onDrag = script_cast<Drag>(System::Delegate::Combine(callbacks->onDrag, BindDelegate<Drag>(target, dragMethod)));
}

}  // namespace UIToolkit
