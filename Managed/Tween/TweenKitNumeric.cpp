// The numeric tweens: a free value eased each step and handed to the onStep callback through
// the table's payload entry.
#include "Managed/Tween/TweenKit.h"

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenArgs.h"
#include "Managed/Tween/TweenKindTable.h"

#include <cmath>

namespace Tween {

using OrvexEngine::Color;
using OrvexEngine::Rect;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

namespace { namespace ORVEX_FILE_ID {

// Eases a free value of one of five kinds (scalar, pair, triple, tint, rectangle) and leaves it in
// the tween's argument table for the onStep callback. A prepare function fills an array of three
// slots, start, end and current, and the matching step passes those slots to StepPayload, which
// stores the boxed result before the life cycle sends onStep. Preparing has to come before the
// first step and happens once: later loop passes skip it and reuse the same array. The rows and
// member list at the end tie each kind to its two functions.
template <class T> ScriptRef<ScriptArrayOf<T>> StartAndEnd(const ScriptRef<System::Hashtable>& args) {
    ScriptRef<ScriptArrayOf<T>> values = ScriptArrayOf<T>::Create(3);
    (*values)[0] = ArgValue<T>(args, Arg::fromValue());
    (*values)[1] = ArgValue<T>(args, Arg::toValue());
    return values;
}

}}  // namespace ::ORVEX_FILE_ID

void TweenKit::PrepareNumericScalar() {
    floatValues = ORVEX_FILE_ID::StartAndEnd<float>(args);
    // The sign is dropped so that a falling value has a distance too: from 10 to 4 gives 6. The
    // array must be filled first, as both ends are read back from it.
    DurationFromSpeed(std::fabs((*floatValues)[0] - (*floatValues)[1]));
}

void TweenKit::PrepareNumericPair() {
    vec2Values = ORVEX_FILE_ID::StartAndEnd<Vector2>(args);
    const Vector2 start = (*vec2Values)[0], end = (*vec2Values)[1];
    // Both ends are lifted to z = 0 to use the 3D distance: (0, 0) to (3, 4) gives 5.
    DurationFromSpeed(Vector3::Distance(Vector3(start.x, start.y, 0), Vector3(end.x, end.y, 0)));
}

void TweenKit::PrepareNumericTriple() {
    vec3Values = ORVEX_FILE_ID::StartAndEnd<Vector3>(args);
    DurationFromSpeed(Vector3::Distance((*vec3Values)[0], (*vec3Values)[1]));
}

void TweenKit::PrepareNumericTint() {
    // One row of three columns with the usual meaning: start, end, current. Column 2 is not filled
    // here, since the first step writes it. No distance is handed to DurationFromSpeed for a
    // colour.
    colorValues = ScriptMultiArrayOf<Color, 2>::Create(1, 3);
    (*colorValues)(0, 0) = ArgValue<Color>(args, Arg::fromValue());
    (*colorValues)(0, 1) = ArgValue<Color>(args, Arg::toValue());
}

// As with the tint, no speed is turned into a duration here.
void TweenKit::PrepareNumericRectangle() { rectValues = ORVEX_FILE_ID::StartAndEnd<Rect>(args); }

void TweenKit::StepNumericScalar() { StepPayload((*floatValues)[0], (*floatValues)[1], (*floatValues)[2]); }
void TweenKit::StepNumericPair() { StepPayload((*vec2Values)[0], (*vec2Values)[1], (*vec2Values)[2]); }
void TweenKit::StepNumericTriple() { StepPayload((*vec3Values)[0], (*vec3Values)[1], (*vec3Values)[2]); }
void TweenKit::StepNumericTint() { StepPayload((*colorValues)(0, 0), (*colorValues)(0, 1), (*colorValues)(0, 2)); }
void TweenKit::StepNumericRectangle() { StepPayload((*rectValues)[0], (*rectValues)[1], (*rectValues)[2]); }

// The third parameter is a reference into the value array, so the assignment updates the current
// slot in place.
template <class T> void TweenKit::StepPayload(const T& start, const T& end, T& current) {
    current = EaseEach(start, end);
    // At progress 1 the payload is the exact end value, because a curve may stop just short of it;
    // the current slot still keeps the eased value. FinishTween sets progress to exactly 0 or 1
    // before its last step, so the equality test is reliable there.
    SetArg(args, Arg::onStepPayload(), Box(progress == 1 ? end : current));
}

}  // namespace Tween

namespace { namespace ORVEX_FILE_ID {

using namespace Tween;

// The step is given as text and must match a method registered in s_Members below, so a rename has
// to reach both places.
const TweenKindRow s_NumericScalarRow{&Arg::numeric, &Arg::scalar, TweenKindRow::Path::Any,
                                      &RunPrepare<&TweenKit::PrepareNumericScalar>, &BindStep<"StepNumericScalar">};
const TweenKindRow s_NumericPairRow{&Arg::numeric, &Arg::pair, TweenKindRow::Path::Any,
                                    &RunPrepare<&TweenKit::PrepareNumericPair>, &BindStep<"StepNumericPair">};
const TweenKindRow s_NumericTripleRow{&Arg::numeric, &Arg::triple, TweenKindRow::Path::Any,
                                      &RunPrepare<&TweenKit::PrepareNumericTriple>, &BindStep<"StepNumericTriple">};
const TweenKindRow s_NumericTintRow{&Arg::numeric, &Arg::tint, TweenKindRow::Path::Any,
                                    &RunPrepare<&TweenKit::PrepareNumericTint>, &BindStep<"StepNumericTint">};
const TweenKindRow s_NumericRectangleRow{&Arg::numeric, &Arg::rectangle, TweenKindRow::Path::Any,
                                         &RunPrepare<&TweenKit::PrepareNumericRectangle>, &BindStep<"StepNumericRectangle">};
const TweenKitMembers s_Members{[](TweenKitMembers::Builder& c) {
    using Self = TweenKit;
    // A new numeric step needs an entry here as well as its own row above.
    c.method(ORVEX_METHOD(Public, StepNumericScalar)).method(ORVEX_METHOD(Public, StepNumericPair)).method(ORVEX_METHOD(Public, StepNumericTriple)).method(ORVEX_METHOD(Public, StepNumericTint)).method(ORVEX_METHOD(Public, StepNumericRectangle));
}};

}}  // namespace ::ORVEX_FILE_ID
