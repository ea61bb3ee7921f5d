/*
 * Enabling the component starts a named coroutine that runs the constraint's step and then yields,
 * over and over; disabling stops it by the same name.
 */
#include "Managed/Plugins/ConstraintBase.h"

#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Plugins {

Enumerator ConstraintBase::ConstrainLoop() {
    for (;;) {
        OnConstraintUpdate();
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
}

void ConstraintBase::InitConstraint() { StartCoroutine("ConstrainLoop"_s); }

void ConstraintBase::OnDisable() { StopCoroutine("ConstrainLoop"_s); }

void ConstraintBase::OnEnable() { InitConstraint(); }

// Awake comes before the first OnEnable, so the loop's first step already finds xform set.
void ConstraintBase::Awake() { xform = get_transform(); }

}  // namespace Plugins

ORVEX_REGISTER(Plugins::ConstraintBase, Plugins::kPluginsImage, "", "ConstraintBase") {
    c.field(ORVEX_FIELD(Protected, xform))
     .method(ORVEX_METHOD(Protected, ConstrainLoop)).method(ORVEX_METHOD(Protected, InitConstraint))
     .method(ORVEX_METHOD(Protected, OnDisable)).method(ORVEX_METHOD(Protected, OnEnable))
     .method(ORVEX_METHOD(Protected, Awake));
}
