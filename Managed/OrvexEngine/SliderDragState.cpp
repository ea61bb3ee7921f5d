/*
 * Registers the drag state class with the script runtime: its three public fields and a
 * constructor that sets nothing itself.
 */
#include "Managed/OrvexEngine/SliderDragState.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::SliderDragState, kEngineImage, "OrvexEngine", "SliderDragState") {
    c.field(ORVEX_FIELD(Public, dragStartPos)).field(ORVEX_FIELD(Public, dragStartValue)).field(ORVEX_FIELD(Public, isDragging))
     .ctor(ORVEX_METHOD(Public, ctor));
}
