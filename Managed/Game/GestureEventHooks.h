// Adds or removes a behaviour's handler, bound by method name, on one static event of the gesture
// library; the behaviours that hear the library's events subscribe and unsubscribe through it.
#pragma once
#include <type_traits>

#include "Managed/Plugins/TouchGestures.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game {

template <class D, class Owner>
void HookGestureEvent(bool add, const ScriptRef<Owner>& owner, const char* method, void (*adder)(const ScriptRef<D>&),
                      void (*remover)(const ScriptRef<D>&)) {
    (add ? adder : remover)(BindDelegate<D>(owner, method));
}

}  // namespace Game

// The handler of `Event` is the owner's method "On<Event>", of the event's handler type.
#define ORVEX_HOOK_GESTURE(add, owner, Event)                                                                  \
    ::Game::HookGestureEvent<std::remove_cvref_t<decltype(*::Plugins::TouchGestures::Event)>>(      \
        add, owner, "On" #Event, &::Plugins::TouchGestures::add_##Event, &::Plugins::TouchGestures::remove_##Event)
