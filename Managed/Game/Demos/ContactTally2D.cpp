/*
 * Each contact or trigger message only adds one to its own counter; Update waits for the report
 * time and then writes all five counts in a single log line.
 */
#include "Managed/Game/Demos/ContactTally2D.h"

#include <cstdio>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/Collision2D.h"
#include "Managed/OrvexEngine/Physics2DClasses.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// Sets only the report time; the counters and `reported` are not set here and must start at zero.
void ContactTally2D::ctor() { reportAt = 5.0f; }

void ContactTally2D::OnCollisionEnter2D(const ScriptRef<OrvexEngine::Collision2D>&) { ++enters; }
void ContactTally2D::OnCollisionStay2D(const ScriptRef<OrvexEngine::Collision2D>&) { ++stays; }
void ContactTally2D::OnCollisionExit2D(const ScriptRef<OrvexEngine::Collision2D>&) { ++exits; }
void ContactTally2D::OnTriggerEnter2D(const ScriptRef<OrvexEngine::Collider2D>&) { ++triggerEnters; }
void ContactTally2D::OnTriggerExit2D(const ScriptRef<OrvexEngine::Collider2D>&) { ++triggerExits; }

void ContactTally2D::Update() {
    // `reported` limits the log to one line; messages that arrive later still raise the counters
    // but are not logged.
    if (reported || OrvexEngine::Time::get_timeSinceLevelLoad() < reportAt) return;
    reported = true;
    // Five counts of up to 11 characters and 66 of fixed text come to 121, so the line fits.
    char counts[160];
    std::snprintf(counts, sizeof counts, " received %d enters, %d stays, %d exits, %d trigger enters, %d trigger exits", int(enters),
                  int(stays), int(exits), int(triggerEnters), int(triggerExits));
    LogLine(ToUtf8(get_name()) + counts);
}

}  // namespace Game

// Only `reportAt` is registered as public; the counters are registered as private although the C++
// class declares them public.
ORVEX_REGISTER(Game::ContactTally2D, Game::kGameImage, "", "ContactTally2D") {
    c.field(ORVEX_FIELD(Public, reportAt)).field(ORVEX_FIELD(Private, enters)).field(ORVEX_FIELD(Private, stays))
     .field(ORVEX_FIELD(Private, exits)).field(ORVEX_FIELD(Private, triggerEnters)).field(ORVEX_FIELD(Private, triggerExits))
     .field(ORVEX_FIELD(Private, reported)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, OnCollisionEnter2D), {"collision"}).method(ORVEX_METHOD(Private, OnCollisionStay2D), {"collision"})
     .method(ORVEX_METHOD(Private, OnCollisionExit2D), {"collision"}).method(ORVEX_METHOD(Private, OnTriggerEnter2D), {"other"})
     .method(ORVEX_METHOD(Private, OnTriggerExit2D), {"other"}).method(ORVEX_METHOD(Private, Update));
}
