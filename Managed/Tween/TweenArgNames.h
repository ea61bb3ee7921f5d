// The tween library's literal table: every argument key, kind and variant text, one function per
// name, shared by the builders, the component, the kinds and the argument type table. Keys are
// lower case, as cleaning leaves them; a callback's receiver and payload keys are the callback
// key followed by the texts of owner and payload.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Tween::Arg {

// Whether the text is the literal (false for null).
inline bool Is(const ScriptRef<ScriptString>& text, const ScriptString* literal) {
    const ScriptString* own = text.Get();
    return own && own->Equals(literal);
}

// Common keys.
inline ScriptString* kind() { return "kind"_s; }
inline ScriptString* variant() { return "variant"_s; }
inline ScriptString* tweenId() { return "tweenid"_s; }
inline ScriptString* owner() { return "owner"_s; }
inline ScriptString* payload() { return "payload"_s; }
inline ScriptString* label() { return "label"_s; }
inline ScriptString* duration() { return "duration"_s; }
inline ScriptString* startDelay() { return "startdelay"_s; }
inline ScriptString* curve() { return "curve"_s; }
inline ScriptString* repeat() { return "repeat"_s; }
inline ScriptString* colorProperty() { return "colorproperty"_s; }
inline ScriptString* coordinateSpace() { return "coordinatespace"_s; }
inline ScriptString* local() { return "local"_s; }
inline ScriptString* realTime() { return "realtime"_s; }
inline ScriptString* onBegin() { return "onbegin"_s; }
inline ScriptString* onBeginOwner() { return "onbeginowner"_s; }
inline ScriptString* onBeginPayload() { return "onbeginpayload"_s; }
inline ScriptString* onStep() { return "onstep"_s; }
inline ScriptString* onStepOwner() { return "onstepowner"_s; }
inline ScriptString* onStepPayload() { return "onsteppayload"_s; }
inline ScriptString* onFinish() { return "onfinish"_s; }
inline ScriptString* onFinishOwner() { return "onfinishowner"_s; }
inline ScriptString* onFinishPayload() { return "onfinishpayload"_s; }
inline ScriptString* childCopy() { return "childcopy"_s; }
inline ScriptString* lookAt() { return "lookat"_s; }

// Keys of the builders and the kinds.
inline ScriptString* amount() { return "amount"_s; }
inline ScriptString* place() { return "place"_s; }
inline ScriptString* resize() { return "resize"_s; }
inline ScriptString* orientation() { return "orientation"_s; }
inline ScriptString* upAxis() { return "upaxis"_s; }
inline ScriptString* onlyAxis() { return "onlyaxis"_s; }
inline ScriptString* axisX() { return "axisx"_s; }
inline ScriptString* axisY() { return "axisy"_s; }
inline ScriptString* axisZ() { return "axisz"_s; }
inline ScriptString* waypoints() { return "waypoints"_s; }
inline ScriptString* tint() { return "tint"_s; }
inline ScriptString* redLevel() { return "redlevel"_s; }
inline ScriptString* greenLevel() { return "greenlevel"_s; }
inline ScriptString* blueLevel() { return "bluelevel"_s; }
inline ScriptString* alphaLevel() { return "alphalevel"_s; }
inline ScriptString* opacity() { return "opacity"_s; }
inline ScriptString* includeChildren() { return "includechildren"_s; }
inline ScriptString* soundSource() { return "soundsource"_s; }
inline ScriptString* volumeLevel() { return "volumelevel"_s; }
inline ScriptString* pitchLevel() { return "pitchlevel"_s; }
inline ScriptString* clip() { return "clip"_s; }
inline ScriptString* fromValue() { return "fromvalue"_s; }
inline ScriptString* toValue() { return "tovalue"_s; }
inline ScriptString* unitsPerSecond() { return "unitspersecond"_s; }
inline ScriptString* faceAlongPath() { return "facealongpath"_s; }
inline ScriptString* faceDuration() { return "faceduration"_s; }
inline ScriptString* includeCurrentPosition() { return "includecurrentposition"_s; }
inline ScriptString* lookAheadFraction() { return "lookaheadfraction"_s; }

// Kinds; the resize and tint kinds are the texts of their keys.
inline ScriptString* numeric() { return "numeric"_s; }
inline ScriptString* sound() { return "sound"_s; }
inline ScriptString* translate() { return "translate"_s; }
inline ScriptString* spin() { return "spin"_s; }
inline ScriptString* jitter() { return "jitter"_s; }
inline ScriptString* impulse() { return "impulse"_s; }
inline ScriptString* face() { return "face"_s; }
inline ScriptString* oneShot() { return "oneshot"_s; }

// Variants; toValue, place, resize, orientation and tint are the texts of their keys.
inline ScriptString* scalar() { return "scalar"_s; }
inline ScriptString* pair() { return "pair"_s; }
inline ScriptString* triple() { return "triple"_s; }
inline ScriptString* rectangle() { return "rectangle"_s; }
inline ScriptString* relative() { return "relative"_s; }
inline ScriptString* additive() { return "additive"_s; }

}  // namespace Tween::Arg
