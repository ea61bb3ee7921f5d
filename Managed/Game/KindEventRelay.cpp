/*
 * Logs each value it receives and raises the static event that matches its kind.
 */
#include "Managed/Game/KindEventRelay.h"

#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void KindEventRelay::OnValue(float value) {
    LogLine("KindEventRelay: value " + ToUtf8(System::Single::ToString(value)));
    // Listeners get no value and, the events being static, hear every relay of that kind. Kinds
    // other than 0 and 1 raise nothing.
    if (kind == 0) RaiseEvent(KindZeroRaised);
    else if (kind == 1) RaiseEvent(KindOneRaised);
}

}  // namespace Game

ORVEX_REGISTER(Game::KindEventRelay, Game::kGameImage, "", "KindEventRelay") {
    c.field(ORVEX_FIELD(Public, kind))
     .event(ORVEX_STATIC_EVENT_OF(Public, KindOneRaised)).event(ORVEX_STATIC_EVENT_OF(Public, KindZeroRaised))
     .method(ORVEX_METHOD(Public, OnValue), {"value"});
}
