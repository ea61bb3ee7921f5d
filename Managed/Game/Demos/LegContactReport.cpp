/*
 * Collects a bit for each leg in contact as collision messages arrive, then counts the bits once
 * in Update. The mask is cleared when the window opens a second before reportAt, so earlier
 * contacts do not count, and two flags make the opening and the report happen once each.
 */
#include "Managed/Game/Demos/LegContactReport.h"

#include <bit>
#include <cstdio>
#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Collision.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Object;

void LegContactReport::ctor() { reportAt = 5.0f; }

void LegContactReport::OnCollisionStay(const ScriptRef<OrvexEngine::Collision>& collision) {
    // Keeps the shift within bits 0 to 30, clear of the sign bit of int32_t; children past the
    // 31st are not counted.
    constexpr int32_t kMostLegs = 31;
    ScriptRef<OrvexEngine::Transform> self = get_transform();
    const int32_t legs = self->get_childCount() < kMostLegs ? self->get_childCount() : kMostLegs;
    ScriptRef<ScriptArrayOf<OrvexEngine::ContactPoint>> contacts = collision->get_contacts();
    for (int32_t i = 0; i < contacts->GetLength(); ++i) {
        const ScriptRef<OrvexEngine::Collider>& own = (*contacts)[i].m_ThisCollider;
        if (!Object::op_Implicit(own)) continue;
        // Only a collider on a direct child matches. Setting a bit counts a leg once however many
        // contacts it has.
        for (int32_t leg = 0; leg < legs; ++leg)
            if (Object::op_Equality(self->GetChild(leg), own->get_transform())) touchingLegs |= int32_t(1) << leg;
    }
    touched = collision->get_gameObject()->get_name();
}

void LegContactReport::Update() {
    const float now = OrvexEngine::Time::get_timeSinceLevelLoad();
    // With the default of 5 the window opens at 4 seconds.
    if (!windowOpen && now >= reportAt - 1.0f) {
        windowOpen = true;
        touchingLegs = 0;
    }
    if (reported || now < reportAt) return;
    reported = true;
    char count[48];
    // Legs 0 and 2 leave the mask at 5, which counts as 2; std::popcount takes only unsigned
    // types, hence the cast.
    std::snprintf(count, sizeof count, " on %d legs", std::popcount(uint32_t(touchingLegs)));
    LogLine(ToUtf8(get_name()) + " stands on " + (touched ? ToUtf8(touched) : std::string("nothing")) + count);
}

}  // namespace Game

ORVEX_REGISTER(Game::LegContactReport, Game::kGameImage, "", "LegContactReport") {
    c.field(ORVEX_FIELD(Public, reportAt)).field(ORVEX_FIELD(Private, touchingLegs)).field(ORVEX_FIELD(Private, touched))
     .field(ORVEX_FIELD(Private, windowOpen)).field(ORVEX_FIELD(Private, reported)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, OnCollisionStay), {"collision"}).method(ORVEX_METHOD(Private, Update));
}
