#include "Managed/OrvexEngine/TouchStage.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::TouchStage, kEngineImage, "OrvexEngine", "TouchStage") {
    c.constant("Began", 0).constant("Moved", 1).constant("Stationary", 2).constant("Ended", 3).constant("Cancelled", 4);
}
