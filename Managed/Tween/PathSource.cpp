/*
 * Fills in the static list of path choices and the index of each, once, when EnsureStaticFields is
 * first called.
 */
#include "Managed/Tween/PathSource.h"

#include "Managed/Tween/TweenImage.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

ScriptStaticInit s_StaticInit;

}}  // namespace ::ORVEX_FILE_ID

namespace Tween {

// Must run before the statics are read: until then the list is null and all three indexes are 0.
void PathSource::EnsureStaticFields() {
    ORVEX_FILE_ID::s_StaticInit.Run(StaticClass(), [] {
        choices = New<System::List<ScriptRef<ScriptString>>>();
        choices->Add("Vector3"_s);
        choices->Add("Transform"_s);
        choices->Add("Path name"_s);
        // Each index is the position of its text in the list above, so reordering the Add calls
        // means changing these as well: Transform, added second, is 1.
        vector3Choice = 0;
        transformChoice = 1;
        nameChoice = 2;
    });
}

}  // namespace Tween

ORVEX_REGISTER(Tween::PathSource, Tween::kTweenImage, "", "PathSource") {
    c.field(ORVEX_FIELD(Public, choices)).field(ORVEX_FIELD(Public, vector3Choice))
     .field(ORVEX_FIELD(Public, transformChoice)).field(ORVEX_FIELD(Public, nameChoice));
}
