/*
 * Gives scripts a list of display objects, each wrapping a native pointer that its size, buffer
 * and activation methods hand to the engine. The shared state is the list, the main display and
 * the updated event. EnsureStaticFields fills the first two with a placeholder, and the static
 * entry points that use shared state call it first. RecreateDisplayList later swaps in wrappers
 * for the real screens, while FireDisplaysUpdated only notifies subscribers and leaves the list
 * alone.
 */
#include "Managed/OrvexEngine/Display.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace { namespace ORVEX_FILE_ID {

ScriptStaticInit s_StaticInit;

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

// Must come before any assignment to the static fields. If RecreateDisplayList skipped it, the
// first later call would put the placeholder over the real list.
void Display::EnsureStaticFields() {
    ORVEX_FILE_ID::s_StaticInit.Run(StaticClass(), [] {
        displays = Displays::Create(1);
        displays->Set(0, New<Display>());
        // The main display is the same object as element 0, not a second wrapper, so comparing the
        // two by reference holds. RecreateDisplayList keeps this rule.
        _mainDisplay = displays->Get(0);
    });
}

void Display::AddDisplaysUpdatedCallback(const ScriptRef<DisplaysUpdatedCallback>& callback) {
    EnsureStaticFields();
    add_onDisplaysUpdated(callback);
}
void Display::RemoveDisplaysUpdatedCallback(const ScriptRef<DisplaysUpdatedCallback>& callback) {
    EnsureStaticFields();
    remove_onDisplaysUpdated(callback);
}

int32_t Display::GetRenderingWidth() {
    // One native call fills both extents and the getter keeps one of them. Starting from zero
    // means an extent the engine leaves unwritten reads as 0.
    int32_t w = 0, h = 0;
    GetRenderingExtImpl(nativeDisplay, w, h);
    return w;
}
int32_t Display::GetRenderingHeight() {
    int32_t w = 0, h = 0;
    GetRenderingExtImpl(nativeDisplay, w, h);
    return h;
}
int32_t Display::GetSystemWidth() {
    int32_t w = 0, h = 0;
    GetSystemExtImpl(nativeDisplay, w, h);
    return w;
}
int32_t Display::GetSystemHeight() {
    int32_t w = 0, h = 0;
    GetSystemExtImpl(nativeDisplay, w, h);
    return h;
}

RenderBuffer Display::GetColorBuffer() {
    // Both buffers are fetched together, so the unwanted one still needs a place to be written to.
    RenderBuffer color{}, depth{};
    GetRenderingBuffersImpl(nativeDisplay, color, depth);
    return color;
}
RenderBuffer Display::GetDepthBuffer() {
    RenderBuffer color{}, depth{};
    GetRenderingBuffersImpl(nativeDisplay, color, depth);
    return depth;
}
void Display::Activate() { ActivateDisplayImpl(nativeDisplay); }
void Display::SetRenderingResolution(int32_t w, int32_t h) { SetRenderingResolutionImpl(nativeDisplay, w, h); }

ScriptRef<Display> Display::GetMainDisplay() {
    EnsureStaticFields();
    return _mainDisplay;
}

// The parameter is an array of native pointers and hides the member of the same name, which holds
// a single pointer. For pointers A and B the new list is a wrapper of A, then a wrapper of B, and
// A becomes the main display. Wrappers are made afresh each time, so a Display that a script kept
// from before is no longer in the list and still holds its old pointer.
void Display::RecreateDisplayList(const ScriptRef<ScriptArrayOf<void*>>& nativeDisplay) {
    EnsureStaticFields();
    const int32_t count = nativeDisplay->GetLength();
    ScriptRef<Displays> list = Displays::Create(count);
    for (int32_t i = 0; i < count; ++i) list->Set(i, New<Display>((*nativeDisplay)[i]));
    // The list is published only once it is filled, so an exception in the loop leaves the old one
    // in place.
    displays = list;
    _mainDisplay = list->Get(0);
}

void Display::FireDisplaysUpdated() {
    EnsureStaticFields();
    // The local copy makes the null test and the call use the same delegate, even if a callback
    // changes the subscriptions. With no subscribers the reference is null and nothing runs.
    const ScriptRef<DisplaysUpdatedCallback> callbacks = onDisplaysUpdated;
    if (callbacks) callbacks->DynamicInvoke(nullptr);
}

// The engine side takes pointers, so the references are passed by address. The signature in the
// macro must match the native function registered under that name.
void Display::GetSystemExtImpl(void* nativeDisplay, int32_t& w, int32_t& h) {
    ORVEX_ICALL("OrvexEngine.Display::GetSystemExtImpl", void(void*, int32_t*, int32_t*))(nativeDisplay, &w, &h);
}
void Display::GetRenderingExtImpl(void* nativeDisplay, int32_t& w, int32_t& h) {
    ORVEX_ICALL("OrvexEngine.Display::GetRenderingExtImpl", void(void*, int32_t*, int32_t*))(nativeDisplay, &w, &h);
}
void Display::GetRenderingBuffersImpl(void* nativeDisplay, RenderBuffer& color, RenderBuffer& depth) {
    ORVEX_ICALL("OrvexEngine.Display::GetRenderingBuffersImpl", void(void*, RenderBuffer*, RenderBuffer*))(nativeDisplay, &color, &depth);
}
void Display::SetRenderingResolutionImpl(void* nativeDisplay, int32_t w, int32_t h) {
    ORVEX_ICALL("OrvexEngine.Display::SetRenderingResolutionImpl", void(void*, int32_t, int32_t))(nativeDisplay, w, h);
}
void Display::ActivateDisplayImpl(void* nativeDisplay) {
    ORVEX_ICALL("OrvexEngine.Display::ActivateDisplayImpl", void(void*))(nativeDisplay);
}

}  // namespace OrvexEngine

// The namespace is empty because the type is nested: its full name comes from Display through
// nestedIn.
ORVEX_REGISTER(OrvexEngine::Display::DisplaysUpdatedCallback, kEngineImage, "", "DisplaysUpdatedCallback") {
    c.nestedIn<OrvexEngine::Display>();
}
ORVEX_REGISTER(OrvexEngine::Display, kEngineImage, "OrvexEngine", "Display") {
    // The access scripts see is set here, not by the C++ class: nativeDisplay is a public C++
    // member but registered as Internal, and the Impl methods as Private.
    c.field(ORVEX_FIELD(Internal, nativeDisplay))
     .field(ORVEX_FIELD(Public, displays))
     .field(ORVEX_FIELD(Private, _mainDisplay))
     .event(ORVEX_STATIC_EVENT_OF(Public, onDisplaysUpdated))
     .ctor(ORVEX_OVERLOAD(Internal, ctor, void()))
     .ctor(ORVEX_OVERLOAD(Internal, ctor, void(void*)), {"nativeDisplay"})
     .method(ORVEX_STATIC_METHOD(Public, AddDisplaysUpdatedCallback), {"callback"})
     .method(ORVEX_STATIC_METHOD(Public, RemoveDisplaysUpdatedCallback), {"callback"})
     .method(ORVEX_METHOD(Public, GetRenderingWidth))
     .method(ORVEX_METHOD(Public, GetRenderingHeight))
     .method(ORVEX_METHOD(Public, GetSystemWidth))
     .method(ORVEX_METHOD(Public, GetSystemHeight))
     .method(ORVEX_METHOD(Public, GetColorBuffer))
     .method(ORVEX_METHOD(Public, GetDepthBuffer))
     .method(ORVEX_METHOD(Public, Activate))
     .method(ORVEX_METHOD(Public, SetRenderingResolution), {"w", "h"})
     .method(ORVEX_STATIC_METHOD(Public, GetMainDisplay))
     .method(ORVEX_STATIC_METHOD(Private, RecreateDisplayList), {"nativeDisplay"})
     .method(ORVEX_STATIC_METHOD(Private, FireDisplaysUpdated))
     .method(ORVEX_STATIC_METHOD(Private, GetSystemExtImpl), {"nativeDisplay", "w", "h"})
     .method(ORVEX_STATIC_METHOD(Private, GetRenderingExtImpl), {"nativeDisplay", "w", "h"})
     .method(ORVEX_STATIC_METHOD(Private, GetRenderingBuffersImpl), {"nativeDisplay", "color", "depth"})
     .method(ORVEX_STATIC_METHOD(Private, SetRenderingResolutionImpl), {"nativeDisplay", "w", "h"})
     .method(ORVEX_STATIC_METHOD(Private, ActivateDisplayImpl), {"nativeDisplay"});
}
