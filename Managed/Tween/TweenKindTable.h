// Where a tween kind plugs in. A kind file declares, in its file-local namespace, one row per kind
// and variant it serves, and one member block that registers its step functions (and any other
// members it adds to the component):
//
//   using namespace Tween;
//   const TweenKindRow s_Scalar{&Arg::numeric, &Arg::scalar, TweenKindRow::Path::Any,
//                               &RunPrepare<&TweenKit::PrepareNumericScalar>, &BindStep<"StepNumericScalar">};
//   const TweenKitMembers s_Members{[](TweenKitMembers::Builder& c) {
//       using Self = TweenKit;
//       c.method(ORVEX_METHOD(Public, StepNumericScalar));
//   }};
//
// Static initialisation only links the nodes; the dispatch reads the rows when a tween begins, and
// the component's registration runs the member blocks.
#pragma once
#include "Managed/Tween/TweenKit.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Tween {

struct TweenKindRow {
    // Whether the row needs the table's waypoints entry (any value, null included).
    enum class Path { Any, Required, Absent };
    using Literal = ScriptString* (*)();
    using Prepare = void (*)(TweenKit&);
    using Step = ScriptRef<TweenKit::ApplyFunction> (*)(TweenKit&);

    // A null variant matches any variant, a missing one included.
    TweenKindRow(Literal kind, Literal variant, Path path, Prepare prepare, Step step);

    Literal kind;
    Literal variant;
    Path path;
    Prepare prepare;
    Step step;
    const TweenKindRow* next;

    static const TweenKindRow* First();
};

template <void (TweenKit::*Member)()> void RunPrepare(TweenKit& tween) { (tween.*Member)(); }

// The apply delegate bound to the component and its step function registered under Name.
template <Orvex::Script::LiteralText Name> ScriptRef<TweenKit::ApplyFunction> BindStep(TweenKit& tween) {
    return BindDelegate<TweenKit::ApplyFunction>(ScriptRef<TweenKit>(&tween), Name.text);
}

struct TweenKitMembers {
    using Builder = Orvex::Script::ClassBuilder<TweenKit>;
    explicit TweenKitMembers(void (*describe)(Builder&));

    void (*describe)(Builder&);
    const TweenKitMembers* next;

    static void DescribeAll(Builder& c);
};

}  // namespace Tween
