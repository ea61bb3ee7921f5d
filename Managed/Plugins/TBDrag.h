// A toolbox receiver that follows one finger's drag from the moment the drag began on its
// collider; drags of other fingers are ignored while it is dragging.
#pragma once
#include "Managed/Plugins/ToolboxComponent.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Plugins {

class TBDrag final : public ToolboxComponent {
    ORVEX_SCRIPT_CLASS(TBDrag);
public:
    using Handler = System::Action<ScriptRef<TBDrag>>;

    ScriptRef<ToolboxMessage> dragBeginMessage;
    ScriptRef<ToolboxMessage> dragMoveMessage;
    ScriptRef<ToolboxMessage> dragEndMessage;
    ORVEX_EVENT(DragStarted, Handler);
    ORVEX_EVENT(DragUpdated, Handler);
    ORVEX_EVENT(DragFinished, Handler);

    bool get_dragging() { return dragging; }
    OrvexEngine::Vector2 get_moveDelta() { return moveDelta; }
    void set_moveDelta(OrvexEngine::Vector2 value) { moveDelta = value; }

    // False while a drag is followed already.
    bool BeginDrag(int32_t index, OrvexEngine::Vector2 position);
    // False when no drag is followed.
    bool EndDrag();
    // Follows the static drag events while on.
    void SetDragging(bool value);
    void OnDisable();

private:
    void ctor();
    void OnFingerDragMove(int32_t index, OrvexEngine::Vector2 position, OrvexEngine::Vector2 delta);
    void OnFingerDragEnd(int32_t index, OrvexEngine::Vector2 position);

    bool dragging;
    OrvexEngine::Vector2 moveDelta;
    // Set while the end is announced, so that a handler switching the component off does not end
    // the same drag again.
    bool ending;
};

}  // namespace Plugins
