/*
 * Creates one shared object on the first request and keeps it in a static field for later callers.
 */
#include "Managed/Game/ServicesHelper.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

ScriptRef<ServicesHelper> ServicesHelper::Instance() {
    if (!instance) instance = New<ServicesHelper>();
    return instance;
}

void ServicesHelper::Start() {
    // Repeated calls are not filtered, so each one logs again. Instance leaves configValue unset;
    // assign it before this call.
    started = true;
    LogLine("ServicesHelper: started with " + ToUtf8(configValue));
}

}  // namespace Game

ORVEX_REGISTER(Game::ServicesHelper, Game::kGameImage, "", "ServicesHelper") {
    c.field(ORVEX_FIELD(Private, instance)).field(ORVEX_FIELD(Public, configValue)).field(ORVEX_FIELD(Public, started))
     .method(ORVEX_STATIC_METHOD(Public, Instance)).method(ORVEX_METHOD(Public, Start));
}
