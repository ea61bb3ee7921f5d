/*
 * Measures every agent against a square around this object on each update, logging entries as they
 * happen and the closest approach once. The flags in inside turn positions into entry events,
 * while nearest gathers the minimum over all agents and updates.
 */
#include "Managed/Game/Demos/HoleWatch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/NavMeshAgent.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Vector3;

void HoleWatch::ctor() {
    halfSize = 1.0f;
    reportAt = 20.0f;
    // Infinity is above any finite distance, so the first agent measured replaces it.
    nearest = std::numeric_limits<float>::infinity();
}

// The flags are sized here, so agents must be assigned before Start and must not grow afterwards.
void HoleWatch::Start() { inside = ScriptArrayOf<int32_t>::Create(agents->GetLength()); }

void HoleWatch::Update() {
    const Vector3 centre = get_transform()->get_position();
    for (int32_t i = 0; i < agents->GetLength(); ++i) {
        const Vector3 at = agents->Get(i)->get_transform()->get_position();
        // Past the side of the square: negative inside it.
        const float beyond = std::max(std::fabs(at.x - centre.x), std::fabs(at.z - centre.z)) - halfSize;
        // With halfSize 1, an agent offset by 3 in x and 0.5 in z has beyond = max(3, 0.5) - 1 =
        // 2. An agent exactly on the side has 0 and counts as outside.
        nearest = std::min(nearest, beyond);
        const int32_t now = beyond < 0.0f ? 1 : 0;
        if (now == 1 && (*inside)[i] == 0) {
            char where[64];
            std::snprintf(where, sizeof where, "'s hole at %.2f %.2f", double(at.x), double(at.z));
            LogLine(ToUtf8(agents->Get(i)->get_name()) + " walked into " + ToUtf8(get_name()) + where);
        }
        (*inside)[i] = now;
    }
    // Tested after the loop, so the report includes this update's positions and entries are still
    // logged after it.
    if (reported || OrvexEngine::Time::get_timeSinceLevelLoad() < reportAt) return;
    reported = true;
    char nearness[96];
    std::snprintf(nearness, sizeof nearness, "'s hole: the agents came within %.2f of its side", double(nearest));
    LogLine(ToUtf8(get_name()) + nearness);
}

}  // namespace Game

ORVEX_REGISTER(Game::HoleWatch, Game::kGameImage, "", "HoleWatch") {
    c.field(ORVEX_FIELD(Public, agents)).field(ORVEX_FIELD(Public, halfSize)).field(ORVEX_FIELD(Public, reportAt))
     .field(ORVEX_FIELD(Private, inside)).field(ORVEX_FIELD(Private, nearest)).field(ORVEX_FIELD(Private, reported))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
