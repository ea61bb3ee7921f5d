/*
 * Checks when a hazard may hit and who hears it announced. The right to hit follows the hazard's
 * `armed` flag, while announcements go through one event held by the Hazard class, not by an
 * instance. Handlers are therefore added and removed around the raise, and the listener's count
 * and last hazard show what arrived.
 */
#include <gtest/gtest.h>

#include "Managed/Game/Hazard.h"
#include "Managed/Game/PassiveHazard.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// Counts the announcements it hears and keeps the last hazard.
class HazardListener final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(HazardListener);
public:
    int32_t heard;
    ScriptRef<Game::Hazard> last;
    void OnHazard(const ScriptRef<Game::Hazard>& hazard) { ++heard; last = hazard; }
};

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::HazardListener, OrvexTest::kTestScriptsImage, "", "HazardListener") {
    c.field(ORVEX_FIELD(Public, heard)).field(ORVEX_FIELD(Public, last)).method(ORVEX_METHOD(Public, OnHazard), {"hazard"});
}

namespace { namespace ORVEX_FILE_ID {

using Game::Hazard;
using OrvexTest::HazardListener;

TEST(Hazard, AFreshHazardCannotHitUntilArmedAndDisarmingEndsIt) {
    // The base class and PassiveHazard go through the same steps; the explicit ScriptRef<Hazard>
    // gives the list one element type.
    for (ScriptRef<Hazard> hazard : {New<Hazard>(), ScriptRef<Hazard>(New<Game::PassiveHazard>())}) {
        EXPECT_FALSE(hazard->CanHit(nullptr));
        EXPECT_FALSE(hazard->IsSpecial());
        hazard->armed = true;
        EXPECT_TRUE(hazard->CanHit(nullptr));
        hazard->Disarm();
        EXPECT_FALSE(hazard->CanHit(nullptr));
    }
}

TEST(Hazard, AnnounceReachesEverySubscriberWithTheHazard) {
    ScriptRef<Hazard> hazard = New<Hazard>();
    hazard->Announce();   // no subscribers: nothing happens
    ScriptRef<HazardListener> first = New<HazardListener>(), second = New<HazardListener>();
    ScriptRef<Hazard::HazardRaisedHandler> a = BindDelegate<Hazard::HazardRaisedHandler>(first, "OnHazard");
    ScriptRef<Hazard::HazardRaisedHandler> b = BindDelegate<Hazard::HazardRaisedHandler>(second, "OnHazard");
    Hazard::add_HazardRaised(a);
    Hazard::add_HazardRaised(b);
    hazard->Announce();
    // The event is static, so a handler left on it would go on hearing hazards announced by later
    // tests.
    Hazard::remove_HazardRaised(a);
    Hazard::remove_HazardRaised(b);
    EXPECT_EQ(first->heard, 1);
    EXPECT_EQ(second->heard, 1);
    EXPECT_EQ(first->last.Get(), hazard.Get());
    EXPECT_EQ(second->last.Get(), hazard.Get());
    // With both handlers gone, a second announcement must leave the count at 1.
    hazard->Announce();
    EXPECT_EQ(first->heard, 1);
}

}}  // namespace ::ORVEX_FILE_ID
