#include "Managed/Game/Demos/LegContactReport.h"

#include <cstdio>
#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Collision.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Object;

void LegContactReport::ctor() { reportAt = 5.0f; }

void LegContactReport::OnCollisionStay(const ScriptRef<OrvexEngine::Collision>& collision) {
    legContacts = 0;
    ScriptRef<ScriptArrayOf<OrvexEngine::ContactPoint>> contacts = collision->get_contacts();
    for (int32_t i = 0; i < contacts->GetLength(); ++i) {
        const ScriptRef<OrvexEngine::Collider>& own = (*contacts)[i].m_ThisCollider;
        if (Object::op_Implicit(own) && Object::op_Inequality(own->get_gameObject(), get_gameObject())) ++legContacts;
    }
    touched = collision->get_gameObject()->get_name();
}

void LegContactReport::Update() {
    if (reported || OrvexEngine::Time::get_timeSinceLevelLoad() < reportAt) return;
    reported = true;
    char count[48];
    std::snprintf(count, sizeof count, " by %d contacts of its legs", int(legContacts));
    LogLine(ToUtf8(get_name()) + " stands on " + (touched ? ToUtf8(touched) : std::string("nothing")) + count);
}

}  // namespace Game

ORVEX_REGISTER(Game::LegContactReport, Game::kGameImage, "", "LegContactReport") {
    c.field(ORVEX_FIELD(Public, reportAt)).field(ORVEX_FIELD(Private, legContacts)).field(ORVEX_FIELD(Private, touched))
     .field(ORVEX_FIELD(Private, reported)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, OnCollisionStay), {"collision"}).method(ORVEX_METHOD(Private, Update));
}
