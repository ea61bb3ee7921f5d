/*
 * Takes two position samples about a second apart and logs the second one with the distance
 * between them, once per object.
 */
#include "Managed/Game/Demos/RestReport.h"

#include <cstdio>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Vector3;

void RestReport::ctor() { reportAt = 5.0f; }

void RestReport::Update() {
    const float now = OrvexEngine::Time::get_timeSinceLevelLoad();
    const Vector3 at = get_transform()->get_position();
    // With reportAt at 5, this takes the first frame at or after 4 seconds. It stands before the
    // return below, so a long frame that skips past both times still fills secondBefore, and the
    // distance is then 0.
    if (!sampled && now >= reportAt - 1.0f) {
        secondBefore = at;
        sampled = true;
    }
    if (reported || now < reportAt) return;
    reported = true;
    char where[120];
    // The name is joined on outside the buffer, so its length does not count against the 120
    // bytes.
    std::snprintf(where, sizeof where, " lies at %.2f %.2f %.2f, moved %.3f in the last second", double(at.x), double(at.y), double(at.z),
                  double((at - secondBefore).get_magnitude()));
    LogLine(ToUtf8(get_name()) + where);
}

}  // namespace Game

ORVEX_REGISTER(Game::RestReport, Game::kGameImage, "", "RestReport") {
    c.field(ORVEX_FIELD(Public, reportAt)).field(ORVEX_FIELD(Private, secondBefore)).field(ORVEX_FIELD(Private, sampled))
     .field(ORVEX_FIELD(Private, reported)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Update));
}
