#include "Managed/Plugins/TBDrag.h"

#include "Managed/Plugins/Announce.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/ToolboxMessage.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Plugins {

using OrvexEngine::Vector2;

void TBDrag::ctor() {
    ToolboxComponent::ctor();
    dragBeginMessage = New<ToolboxMessage>("OnDragBegin"_s);
    dragMoveMessage = New<ToolboxMessage>("OnDragMove"_s, false);
    dragEndMessage = New<ToolboxMessage>("OnDragEnd"_s);
}

void TBDrag::SetDragging(bool value) {
    if (value == dragging) return;
    dragging = value;
    const ScriptRef<TBDrag> self(this);
    auto move = BindDelegate<TouchGestures::FingerTwoPositionsHandler>(self, "OnFingerDragMove");
    auto end = BindDelegate<TouchGestures::FingerPositionHandler>(self, "OnFingerDragEnd");
    if (value) {
        TouchGestures::add_FingerDragMove(move);
        TouchGestures::add_FingerDragEnd(end);
    } else {
        TouchGestures::remove_FingerDragMove(move);
        TouchGestures::remove_FingerDragEnd(end);
    }
}

bool TBDrag::BeginDrag(int32_t index, Vector2 position) {
    if (dragging) return false;
    SetFinger(index, position);
    SetDragging(true);
    Announce(this, DragStarted, ScriptRef<TBDrag>(this));
    Send(dragBeginMessage);
    return true;
}

void TBDrag::OnFingerDragMove(int32_t index, Vector2 position, Vector2 delta) {
    if (!dragging || index != fingerIndex) return;
    fingerPos = position;
    moveDelta = delta;
    Announce(this, DragUpdated, ScriptRef<TBDrag>(this));
    Send(dragMoveMessage);
}

void TBDrag::OnFingerDragEnd(int32_t index, Vector2 position) {
    if (!dragging || index != fingerIndex) return;
    fingerPos = position;
    EndDrag();
}

bool TBDrag::EndDrag() {
    if (!dragging || ending) return false;
    ending = true;
    try {
        Announce(this, DragFinished, ScriptRef<TBDrag>(this));
        Send(dragEndMessage);
    } catch (...) {
        ending = false;
        throw;
    }
    ending = false;
    SetDragging(false);
    fingerIndex = -1;
    return true;
}

void TBDrag::OnDisable() {
    if (dragging) EndDrag();
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::TBDrag, Plugins::kPluginsImage, "", "TBDrag") {
    c.field(ORVEX_FIELD(Public, dragBeginMessage)).field(ORVEX_FIELD(Public, dragMoveMessage))
     .field(ORVEX_FIELD(Public, dragEndMessage))
     .event(ORVEX_EVENT_OF(Public, DragStarted)).event(ORVEX_EVENT_OF(Public, DragUpdated))
     .event(ORVEX_EVENT_OF(Public, DragFinished))
     .field(ORVEX_FIELD(Private, dragging)).field(ORVEX_FIELD(Private, moveDelta)).nonSerialized(ORVEX_FIELD(Private, ending))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Public, get_dragging)).method(ORVEX_METHOD(Public, get_moveDelta))
     .method(ORVEX_METHOD(Public, set_moveDelta), {"value"})
     .method(ORVEX_METHOD(Public, BeginDrag), {"index", "position"}).method(ORVEX_METHOD(Public, EndDrag))
     .method(ORVEX_METHOD(Public, SetDragging), {"value"}).method(ORVEX_METHOD(Public, OnDisable))
     .method(ORVEX_METHOD(Private, OnFingerDragMove), {"index", "position", "delta"})
     .method(ORVEX_METHOD(Private, OnFingerDragEnd), {"index", "position"});
}
