/*
 * Logs a break as the object's name, a fixed text and the force to one decimal, as in "Bridge's
 * joint broke under 12.5".
 */
#include "Managed/Game/Demos/JointBreakReport.h"

#include <cstdio>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void JointBreakReport::OnJointBreak(float breakForce) {
    // Holds even the largest float: 21 characters of text and 41 of number.
    char force[64];
    std::snprintf(force, sizeof force, "'s joint broke under %.1f", double(breakForce));
    LogLine(ToUtf8(get_name()) + force);
}

}  // namespace Game

ORVEX_REGISTER(Game::JointBreakReport, Game::kGameImage, "", "JointBreakReport") {
    c.method(ORVEX_METHOD(Private, OnJointBreak), {"breakForce"});
}
