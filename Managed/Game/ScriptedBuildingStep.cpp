/*
 * Registers the step's four static events and three handler fields with the script runtime; it
 * lists no methods, so the class offers data and events alone.
 */
#include "Managed/Game/ScriptedBuildingStep.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::ScriptedBuildingStep, Game::kGameImage, "", "ScriptedBuildingStep") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, StepBegun)).event(ORVEX_STATIC_EVENT_OF(Public, StepTriggered))
     .event(ORVEX_STATIC_EVENT_OF(Public, StepStopped)).event(ORVEX_STATIC_EVENT_OF(Public, StepDone))
     .field(ORVEX_FIELD(Public, firstHandler)).field(ORVEX_FIELD(Public, secondHandler))
     .field(ORVEX_FIELD(Public, thirdHandler));
}
