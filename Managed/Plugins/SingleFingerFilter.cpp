/*
 * Narrows a list of fingers to the one being watched, by returning one of two lists built in the
 * constructor.
 */
#include "Managed/Plugins/SingleFingerFilter.h"

#include "Managed/Plugins/Finger.h"
#include "Managed/Plugins/FingerCollection.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Plugins {

void SingleFingerFilter::ctor(const ScriptRef<Finger>& watched) {
    withFinger = New<FingerCollection>();
    withFinger->Add(watched);
    empty = New<FingerCollection>();
    finger = watched;
}

// Fingers are matched by reference, not by position or index. Every call returns the same two list
// objects, so a caller that changed one would alter all later results.
ScriptRef<IFingerList> SingleFingerFilter::Filter(const ScriptRef<IFingerList>& list) {
    for (int32_t i = 0; i < list->get_Count(); ++i)
        if (list->get_Item(i) == finger) return withFinger;
    return empty;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::SingleFingerFilter, Plugins::kPluginsImage, "", "SingleFingerFilter") {
    c.implements<Plugins::IFingerFilter>()
     .field(ORVEX_FIELD(Private, withFinger)).field(ORVEX_FIELD(Private, empty)).field(ORVEX_FIELD(Private, finger))
     .ctor(ORVEX_METHOD(Public, ctor), {"finger"})
     .method(ORVEX_METHOD(Public, Filter), {"list"}).method(ORVEX_METHOD(Public, get_finger));
}
