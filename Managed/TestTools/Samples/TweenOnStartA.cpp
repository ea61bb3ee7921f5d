/*
 * Start boxes one number, lets TweenStartArgs put it in an argument table and hands that table to
 * the library together with its own object.
 */
#include "Managed/TestTools/Samples/TweenOnStartA.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/TestTools/Samples/TweenStartPairs.h"
#include "Managed/TestTools/TestToolsImage.h"

namespace TestTools::Samples {

void TweenOnStartA::Start() {
    const int32_t rise = 2;
    // The table holds objects, so the int32_t goes in boxed.
    Tween::TweenKit::TweenWithArgs(get_gameObject(), TweenStartArgs(Orvex::Script::BoxValue(Orvex::Script::ClassOfType<int32_t>(), &rise), "SineInOut", "BackAndForth", 0.1));
}

}  // namespace TestTools::Samples

ORVEX_REGISTER(TestTools::Samples::TweenOnStartA, TestTools::kTestToolsImage, "", "TweenOnStartA") { c.method(ORVEX_METHOD(Public, Start)); }
