/*
 * Start passes a boxed fraction of a turn, two option names and a delay through TweenStartArgs to
 * the library, and keeps nothing itself.
 */
#include "Managed/TestTools/Samples/TweenOnStartB.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/TestTools/Samples/TweenStartPairs.h"
#include "Managed/TestTools/TestToolsImage.h"

namespace TestTools::Samples {

void TweenOnStartB::Start() {
    const double turn = 0.25;
    // The last argument, 0.4, becomes the table's "startdelay" value.
    Tween::TweenKit::SpinRelative(get_gameObject(), TweenStartArgs(Orvex::Script::BoxValue(Orvex::Script::ClassOfType<double>(), &turn), "Linear", "BackAndForth", 0.4));
}

}  // namespace TestTools::Samples

ORVEX_REGISTER(TestTools::Samples::TweenOnStartB, TestTools::kTestToolsImage, "", "TweenOnStartB") { c.method(ORVEX_METHOD(Public, Start)); }
