// Native plugins that take part in rendering: told about the main display's surface, its
// rebuilds, orientation changes and finished frames. Optional methods are called only when
// `ImplementedRenderMethods` reports them.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Classes/PluginBase/LifeCycleListener.h"

struct OrvexRenderingSurface;
struct RenderingSurfaceParams;

enum RenderPluginMethod : uint32_t {
    kRenderBeforeSurfaceRecreate = 1u << 0,
    kRenderAfterSurfaceRecreate = 1u << 1,
    kRenderOrientationChange = 1u << 2,
    kRenderFrameResolved = 1u << 3,
    // Forwards of the array delegate, outside the protocol.
    kRenderDidBecomeActive = 1u << 4,
    kRenderWillResignActive = 1u << 5,
    kRenderDidReceiveMemoryWarning = 1u << 6,
    kRenderWillTerminate = 1u << 7,
};

class RenderPluginDelegate : public LifeCycleListener {
public:
    ~RenderPluginDelegate() override;
    virtual uint32_t ImplementedRenderMethods() const { return 0; }

    // Required: stores the surface and registers this object as a life-cycle listener.
    virtual void MainDisplayInited(OrvexRenderingSurface* surface);
    virtual void OnBeforeMainDisplaySurfaceRecreate(RenderingSurfaceParams*) {}
    virtual void OnAfterMainDisplaySurfaceRecreate() {}
    virtual void OnOrientationChange(int) {}
    virtual void OnFrameResolved() {}
    virtual void OnDidBecomeActive() {}
    virtual void OnWillResignActive() {}
    virtual void OnDidReceiveMemoryWarning() {}
    virtual void OnWillTerminate() {}

    OrvexRenderingSurface* mainDisplaySurface = nullptr;  // not owned
};

// Attaches several plugins at once: forwards every call to each element that implements it.
class RenderPluginArrayDelegate : public RenderPluginDelegate {
public:
    uint32_t ImplementedRenderMethods() const override;
    void MainDisplayInited(OrvexRenderingSurface* surface) override;
    void OnBeforeMainDisplaySurfaceRecreate(RenderingSurfaceParams* params) override;
    void OnAfterMainDisplaySurfaceRecreate() override;
    void OnOrientationChange(int orientation) override;
    void OnFrameResolved() override;
    void OnDidBecomeActive() override;
    void OnWillResignActive() override;
    void OnDidReceiveMemoryWarning() override;
    void OnWillTerminate() override;

    std::vector<std::shared_ptr<RenderPluginDelegate>> delegateArray;
};

// Calls the method on the application delegate's render delegate when it has one that
// implements the method (the main display's set-up is sent directly, not through these).
struct RenderPluginArgument {
    RenderingSurfaceParams* params = nullptr;  // kRenderBeforeSurfaceRecreate
    int orientation = 0;                       // kRenderOrientationChange
};
void OrvexRenderDelegatePerform(RenderPluginMethod method);
void OrvexRenderDelegatePerformWithArg(RenderPluginMethod method, const RenderPluginArgument& argument);
// Sends one method to a delegate when it implements it.
void RenderPluginPerform(RenderPluginDelegate* delegate, RenderPluginMethod method, const RenderPluginArgument& argument);
