/*
 * Fills a list of two names and the two indexes into it on the first run of EnsureStaticFields,
 * and registers all three as public fields.
 */
#include "Managed/Tween/Vector3OrTransform.h"

#include "Managed/Tween/TweenImage.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

ScriptStaticInit s_StaticInit;

}}  // namespace ::ORVEX_FILE_ID

namespace Tween {

void Vector3OrTransform::EnsureStaticFields() {
    ORVEX_FILE_ID::s_StaticInit.Run(StaticClass(), [] {
        choices = New<System::List<ScriptRef<ScriptString>>>();
        // The order of the Adds must match the indexes below: vector3Choice 0 picks "Vector3",
        // transformChoice 1 picks "Transform".
        choices->Add("Vector3"_s);
        choices->Add("Transform"_s);
        vector3Choice = 0;
        transformChoice = 1;
    });
}

}  // namespace Tween

ORVEX_REGISTER(Tween::Vector3OrTransform, Tween::kTweenImage, "", "Vector3OrTransform") {
    c.field(ORVEX_FIELD(Public, choices)).field(ORVEX_FIELD(Public, vector3Choice)).field(ORVEX_FIELD(Public, transformChoice));
}
