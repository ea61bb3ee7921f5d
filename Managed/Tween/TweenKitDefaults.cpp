/*
 * Fills the tween library's static default values on first use and registers them as fields nested
 * in TweenKit. Code that reads a default calls EnsureStaticFields first, as FollowSmoothTime and
 * SelectEase do. The fields are public and not constant, so a script may change them later and
 * readers must cope with odd values.
 */
#include "Managed/Tween/TweenKitDefaults.h"

#include "Managed/Tween/TweenImage.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

// Remembers whether the static constructor has run, so later calls do not put changed defaults
// back.
ScriptStaticInit s_StaticInit;

}}  // namespace ::ORVEX_FILE_ID

namespace Tween {

void TweenKit::Defaults::EnsureStaticFields() {
    ORVEX_FILE_ID::s_StaticInit.Run(StaticClass(), [] {
        duration = 1.0f;
        startDelay = 0.0f;
        colorSlot = 0;
        loopMode = 0;
        // Index 16 in the ease curve names is EaseExponentialOut.
        easeCurve = kInitialEaseCurve;
        faceSpeed = 3.0f;
        useLocal = false;
        coordSpace = 1;
        faceAlongPath = false;
        tint = OrvexEngine::Color{1.0f, 1.0f, 1.0f, 1.0f};
        followFraction = 0.05f;
        // Must follow followFraction, from which it is worked out once: 1.0 times 0.05 gives 0.05.
        // Changing followFraction later does not move it.
        followTime = static_cast<float>(1.0 * static_cast<double>(followFraction));
        fadeDepth = 999999;
        lookAheadFraction = 0.05f;
        useRealTime = false;
        upAxis = OrvexEngine::Vector3{0.0f, 1.0f, 0.0f};
    });
}

}  // namespace Tween

ORVEX_REGISTER(Tween::TweenKit::Defaults, Tween::kTweenImage, "", "Defaults") {
    // Scripts see this as a type inside TweenKit, with each default as a public field.
    c.nestedIn<Tween::TweenKit>()
     .field(ORVEX_FIELD(Public, duration)).field(ORVEX_FIELD(Public, startDelay))
     .field(ORVEX_FIELD(Public, colorSlot)).field(ORVEX_FIELD(Public, loopMode))
     .field(ORVEX_FIELD(Public, easeCurve)).field(ORVEX_FIELD(Public, faceSpeed))
     .field(ORVEX_FIELD(Public, useLocal)).field(ORVEX_FIELD(Public, coordSpace))
     .field(ORVEX_FIELD(Public, faceAlongPath)).field(ORVEX_FIELD(Public, tint))
     .field(ORVEX_FIELD(Public, followFraction)).field(ORVEX_FIELD(Public, followTime))
     .field(ORVEX_FIELD(Public, fadeDepth)).field(ORVEX_FIELD(Public, lookAheadFraction))
     .field(ORVEX_FIELD(Public, useRealTime)).field(ORVEX_FIELD(Public, upAxis));
}
