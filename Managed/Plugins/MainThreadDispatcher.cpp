#include "Managed/Plugins/MainThreadDispatcher.h"

#include <mutex>

#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Plugins {

void MainThreadDispatcher::ctor() {
    pending = New<Actions>();
    running = New<Actions>();
}

void MainThreadDispatcher::Enqueue(const ScriptRef<System::Action<>>& action) {
    std::lock_guard<std::recursive_mutex> lock(pending->GetMonitor());
    pending->Add(action);
    // Under the lock, so that the empty check of the same frame cannot disable it afterwards.
    set_enabled(true);
}

void MainThreadDispatcher::Update() {
    ORVEX_FRAME();
    {
        std::lock_guard<std::recursive_mutex> lock(pending->GetMonitor());
        running->AddRange(pending);
        pending->Clear();
    }
    // The batch is cleared even when an action fails, so that no action runs twice.
    try {
        for (int32_t i = 0; i < running->get_Count(); ++i) {
            ScriptRef<System::Action<>> action = running->get_Item(i);
            action->Invoke();
        }
    } catch (...) {
        running->Clear();
        throw;
    }
    running->Clear();
}

void MainThreadDispatcher::LateUpdate() {
    std::lock_guard<std::recursive_mutex> lock(pending->GetMonitor());
    if (pending->get_Count() == 0) set_enabled(false);
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::MainThreadDispatcher, Plugins::kPluginsImage, "", "MainThreadDispatcher") {
    c.field(ORVEX_FIELD(Private, pending)).field(ORVEX_FIELD(Private, running))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Public, Enqueue), {"action"})
     .method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Private, LateUpdate));
}
