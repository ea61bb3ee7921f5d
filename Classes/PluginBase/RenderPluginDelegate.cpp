/*
 * Routes render events to plugins. An event sent through the application controller goes to its
 * render delegate, where one function checks the delegate's mask of implemented methods and turns
 * the event's bit into a virtual call. An array delegate accepts every event and passes it through
 * that same function for each element, so elements are filtered by their own masks and an array
 * may hold further arrays. Main display set-up calls the virtual method directly and also
 * registers the delegate for life-cycle notifications, which its destructor undoes.
 */
#include "Classes/PluginBase/RenderPluginDelegate.h"

#include "Classes/OrvexAppController.h"

// The derived part is already gone here, which is fine because unregistering uses the address only
// as a lookup key and calls no virtual method.
RenderPluginDelegate::~RenderPluginDelegate() { OrvexUnregisterLifeCycleListener(this); }

void RenderPluginDelegate::MainDisplayInited(OrvexRenderingSurface* surface) {
    mainDisplaySurface = surface;
    OrvexRegisterLifeCycleListener(this);
}

void RenderPluginPerform(RenderPluginDelegate* delegate, RenderPluginMethod method, const RenderPluginArgument& argument) {
    // The method must be a single bit. With a mask of 12, kRenderOrientationChange (4) gives 12 &
    // 4 = 4 and is called, while kRenderBeforeSurfaceRecreate (1) gives 0 and is dropped. Combined
    // bits could pass this test but would match no case below.
    if (delegate == nullptr || (delegate->ImplementedRenderMethods() & method) == 0) return;
    switch (method) {
        case kRenderBeforeSurfaceRecreate: delegate->OnBeforeMainDisplaySurfaceRecreate(argument.params); break;
        case kRenderAfterSurfaceRecreate: delegate->OnAfterMainDisplaySurfaceRecreate(); break;
        case kRenderOrientationChange: delegate->OnOrientationChange(argument.orientation); break;
        case kRenderFrameResolved: delegate->OnFrameResolved(); break;
        case kRenderDidBecomeActive: delegate->OnDidBecomeActive(); break;
        case kRenderWillResignActive: delegate->OnWillResignActive(); break;
        case kRenderDidReceiveMemoryWarning: delegate->OnDidReceiveMemoryWarning(); break;
        case kRenderWillTerminate: delegate->OnWillTerminate(); break;
    }
}

uint32_t RenderPluginArrayDelegate::ImplementedRenderMethods() const {
    return kRenderBeforeSurfaceRecreate | kRenderAfterSurfaceRecreate | kRenderOrientationChange | kRenderFrameResolved |
           kRenderDidBecomeActive | kRenderWillResignActive | kRenderDidReceiveMemoryWarning | kRenderWillTerminate;
}

namespace { namespace ORVEX_FILE_ID {

// The walk goes over the elements as they were when it began, each kept alive for it: an element
// may change the array (attach or detach plugins, itself too) while it is called.
std::vector<std::shared_ptr<RenderPluginDelegate>> Walked(const RenderPluginArrayDelegate& array) { return array.delegateArray; }

void Forward(const RenderPluginArrayDelegate& array, RenderPluginMethod method, const RenderPluginArgument& argument = {}) {
    for (const std::shared_ptr<RenderPluginDelegate>& element : Walked(array)) RenderPluginPerform(element.get(), method, argument);
}

}}  // namespace ::ORVEX_FILE_ID

void RenderPluginArrayDelegate::MainDisplayInited(OrvexRenderingSurface* surface) {
    RenderPluginDelegate::MainDisplayInited(surface);
    for (const std::shared_ptr<RenderPluginDelegate>& element : ORVEX_FILE_ID::Walked(*this))
        if (element) element->MainDisplayInited(surface);
}

void RenderPluginArrayDelegate::OnBeforeMainDisplaySurfaceRecreate(RenderingSurfaceParams* params) {
    RenderPluginArgument argument;
    argument.params = params;
    ORVEX_FILE_ID::Forward(*this, kRenderBeforeSurfaceRecreate, argument);
}

void RenderPluginArrayDelegate::OnAfterMainDisplaySurfaceRecreate() { ORVEX_FILE_ID::Forward(*this, kRenderAfterSurfaceRecreate); }

void RenderPluginArrayDelegate::OnOrientationChange(int orientation) {
    RenderPluginArgument argument;
    argument.orientation = orientation;
    ORVEX_FILE_ID::Forward(*this, kRenderOrientationChange, argument);
}

void RenderPluginArrayDelegate::OnFrameResolved() { ORVEX_FILE_ID::Forward(*this, kRenderFrameResolved); }
void RenderPluginArrayDelegate::OnDidBecomeActive() { ORVEX_FILE_ID::Forward(*this, kRenderDidBecomeActive); }
void RenderPluginArrayDelegate::OnWillResignActive() { ORVEX_FILE_ID::Forward(*this, kRenderWillResignActive); }
void RenderPluginArrayDelegate::OnDidReceiveMemoryWarning() { ORVEX_FILE_ID::Forward(*this, kRenderDidReceiveMemoryWarning); }
void RenderPluginArrayDelegate::OnWillTerminate() { ORVEX_FILE_ID::Forward(*this, kRenderWillTerminate); }

void OrvexRenderDelegatePerform(RenderPluginMethod method) { OrvexRenderDelegatePerformWithArg(method, RenderPluginArgument()); }

void OrvexRenderDelegatePerformWithArg(RenderPluginMethod method, const RenderPluginArgument& argument) {
    OrvexAppController* controller = OrvexGetAppController();
    // Without a controller the event is dropped; a controller with no render delegate is caught by
    // the null test in RenderPluginPerform.
    if (controller != nullptr) RenderPluginPerform(controller->renderDelegate, method, argument);
}
