// The connected screens as scripts see them, main screen first, each with its system and
// rendering size and its colour and depth buffers. The shell rebuilds the list whenever screens
// connect or disconnect and raises the displays-updated event on the next frame.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/RenderBuffer.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"

template <class E> class ScriptArrayOf;

namespace OrvexEngine {

class Display final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Display);
public:
    class DisplaysUpdatedCallback final : public System::MulticastDelegate {
        ORVEX_SCRIPT_CLASS(DisplaysUpdatedCallback);
    };
    using Displays = ScriptArrayOf<ScriptRef<Display>>;

    // The placeholder display (no native screen).
    void ctor() { nativeDisplay = nullptr; }
    void ctor(void* nativeDisplay_) { nativeDisplay = nativeDisplay_; }

    static void AddDisplaysUpdatedCallback(const ScriptRef<DisplaysUpdatedCallback>& callback);
    static void RemoveDisplaysUpdatedCallback(const ScriptRef<DisplaysUpdatedCallback>& callback);
    int32_t GetRenderingWidth();
    int32_t GetRenderingHeight();
    int32_t GetSystemWidth();
    int32_t GetSystemHeight();
    RenderBuffer GetColorBuffer();
    RenderBuffer GetDepthBuffer();
    void Activate();
    void SetRenderingResolution(int32_t w, int32_t h);
    static ScriptRef<Display> GetMainDisplay();
    // IndexOutOfRangeException for an empty list: the shell always passes the main screen.
    static void RecreateDisplayList(const ScriptRef<ScriptArrayOf<void*>>& nativeDisplay);
    static void FireDisplaysUpdated();

    static void GetSystemExtImpl(void* nativeDisplay, int32_t& w, int32_t& h);
    static void GetRenderingExtImpl(void* nativeDisplay, int32_t& w, int32_t& h);
    static void GetRenderingBuffersImpl(void* nativeDisplay, RenderBuffer& color, RenderBuffer& depth);
    static void SetRenderingResolutionImpl(void* nativeDisplay, int32_t w, int32_t h);
    static void ActivateDisplayImpl(void* nativeDisplay);

    void* nativeDisplay;
    static inline ScriptRef<Displays> displays;
    static inline ScriptRef<Display> _mainDisplay;
    ORVEX_STATIC_EVENT(onDisplaysUpdated, DisplaysUpdatedCallback);

private:
    static void EnsureStaticFields();
};

}  // namespace OrvexEngine
