/*
 * Starts both factors at 1 and supplies the default behaviour of the two virtual methods: Apply
 * ignores its value, and SetMode stores its value without a range check. Scroller's constructor
 * runs this one.
 */
#include "Managed/Game/ScrollerBase.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void ScrollerBase::ctor() {
    factorA = 1.0f;
    factorB = 1.0f;
}

void ScrollerBase::Apply(float) {}
void ScrollerBase::SetMode(int32_t value) { mode = value; }

}  // namespace Game

ORVEX_REGISTER(Game::ScrollerBase, Game::kGameImage, "", "ScrollerBase") {
    c.field(ORVEX_FIELD(Public, mode)).field(ORVEX_FIELD(Public, factorA)).field(ORVEX_FIELD(Public, factorB))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Apply), {"value"}).method(ORVEX_METHOD(Public, SetMode), {"value"});
}
