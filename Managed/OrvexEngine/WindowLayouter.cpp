/*
 * Keeps what one laid-out window needs and, on every call, prepares the current top layout block
 * before handing over to the window function. The layout event fills the block; later events reuse
 * what was stored then.
 */
#include "Managed/OrvexEngine/WindowLayouter.h"

#include "Managed/OrvexEngine/Event.h"
#include "Managed/OrvexEngine/EventType.h"
#include "Managed/OrvexEngine/GUIAutoLayout.h"
#include "Managed/OrvexEngine/GUILayoutBlock.h"
#include "Managed/OrvexEngine/GUILayoutParam.h"
#include "Managed/OrvexEngine/GUILayoutUtility.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/LayoutCache.h"
#include "Platform/ScriptRuntime/Delegates/Delegate.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {

// The third argument is registered as "content" for scripts, but nothing of it is kept.
void WindowLayouter::ctor(const GUI::WindowFunctionRef& function, Rect placement, const ScriptRef<GUIContent>&,
                          const Params& parameters, const ScriptRef<GUIStyle>& style) {
    this->function = function;
    this->placement = placement;
    this->parameters = parameters;
    this->style = style;
}

void WindowLayouter::DoWindow(int32_t windowID) {
    GUILayoutBlock& root = *GUILayoutUtility::Current().topBlock;
    if (Event::get_current()->get_type() == int32_t(EventType::Layout)) {
        root.resetsOrigin = true;
        root.rect = placement;
        // Parameters are optional: a null array skips this step and leaves the block with the
        // rectangle just given.
        if (parameters) root.ApplyParams(parameters);
        root.isWindow = true;
        root.windowID = windowID;
        root.set_style(style);
    } else {
        // Outside the layout event the block's rectangle, id and style stay as the layout event
        // left them.
        root.Rewind();
    }
    // The invocation takes arguments by address, so the array points at the local windowID, which
    // lives until the function returns.
    void* args[] = {&windowID};
    function->DynamicInvoke(args);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::WindowLayouter, kEngineImage, "", "WindowLayouter") {
    using namespace OrvexEngine;
    c.nestedIn<GUIAutoLayout>()
     .field(ORVEX_FIELD(Internal, function)).field(ORVEX_FIELD(Internal, parameters)).field(ORVEX_FIELD(Internal, style))
     .field(ORVEX_FIELD(Internal, placement))
     .ctor(ORVEX_METHOD(Public, ctor), {"f", "screenRect", "content", "options", "style"})
     .method(ORVEX_METHOD(Public, DoWindow), {"windowID"});
}
