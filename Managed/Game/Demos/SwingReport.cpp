/*
 * Measures how far an object's local rotation strays from no rotation and logs the widest angle
 * once. LateUpdate does all the work: it skips frames before the watch starts, keeps a running
 * maximum, and on the first frame at or past the report time writes the line and latches
 * `reported`, so later frames return at once.
 */
#include "Managed/Game/Demos/SwingReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void SwingReport::ctor() {
    watchFrom = 1.0f;
    reportAt = 5.0f;
}

void SwingReport::LateUpdate() {
    const float now = OrvexEngine::Time::get_timeSinceLevelLoad();
    if (reported || now < watchFrom) return;
    const OrvexEngine::Quaternion turn = get_transform()->get_localRotation();
    const float axis = std::sqrt(turn.x * turn.x + turn.y * turn.y + turn.z * turn.z);
    // A unit quaternion holds the cosine of half the angle in w and the sine in the length of x,
    // y, z, hence the doubling: w 0.966 with length 0.259 gives 30 degrees. The absolute value
    // makes q and -q, the same rotation, measure alike and caps the angle at 180.
    widest = std::max(widest, 2.0f * std::atan2(axis, std::fabs(turn.w)) * 180.0f / std::numbers::pi_v<float>);
    // Tested after the measurement, so the reporting frame's own turn still counts.
    if (now < reportAt) return;
    reported = true;
    char swing[80];
    std::snprintf(swing, sizeof swing, " swung %.1f degrees at most", double(widest));
    LogLine(ToUtf8(get_name()) + swing);
}

}  // namespace Game

ORVEX_REGISTER(Game::SwingReport, Game::kGameImage, "", "SwingReport") {
    c.field(ORVEX_FIELD(Public, watchFrom)).field(ORVEX_FIELD(Public, reportAt)).field(ORVEX_FIELD(Private, widest))
     .field(ORVEX_FIELD(Private, reported)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, LateUpdate));
}
