/*
 * Answers questions about a group of fingers, such as their averages and which began first, by
 * walking the wrapped list on each call. Nothing is cached, so the answers follow the fingers as
 * they move and the list as it changes, whether through this class or through another holder of a
 * list given to the constructor.
 */
#include "Managed/Plugins/FingerCollection.h"

#include "Managed/Plugins/Finger.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// Zero for no fingers.
template <class T> T Mean(const ScriptRef<Plugins::FingerCollection::Fingers>& fingers, T (Plugins::Finger::*read)() const) {
    const int32_t count = fingers->get_Count();
    T sum{};
    // Returns before the division, which for a float would turn 0 / 0 into not-a-number.
    if (count == 0) return sum;
    // The getter comes in as a member pointer, so one loop serves both positions and distances.
    // Positions (0, 0) and (4, 2) sum to (4, 2) and average to (2, 1).
    for (int32_t i = 0; i < count; ++i) sum = sum + (fingers->get_Item(i).Get()->*read)();
    return sum / float(count);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::Vector2;

void FingerCollection::ctor() { fingers = New<Fingers>(); }
void FingerCollection::ctor(const ScriptRef<Fingers>& list) { fingers = list; }

ScriptRef<Finger> FingerCollection::get_Item(int32_t index) { return fingers->get_Item(index); }
int32_t FingerCollection::get_Count() { return fingers->get_Count(); }

// Every finger in the list counts, whether or not it is down.
Vector2 FingerCollection::AveragePosition() { return ORVEX_FILE_ID::Mean(fingers, &Finger::get_position); }
Vector2 FingerCollection::AverageStartPosition() { return ORVEX_FILE_ID::Mean(fingers, &Finger::get_startPosition); }
float FingerCollection::AverageDistanceFromStart() { return ORVEX_FILE_ID::Mean(fingers, &Finger::get_distanceFromStart); }

ScriptRef<Finger> FingerCollection::GetOldest() {
    ScriptRef<Finger> oldest;
    for (int32_t i = 0; i < fingers->get_Count(); ++i) {
        ScriptRef<Finger> finger = fingers->get_Item(i);
        // Strictly less, so of fingers that began at the same time the first in the list wins:
        // start times 3, 1, 1 give the second finger. An empty list leaves the result null.
        if (!oldest || finger->get_startTime() < oldest->get_startTime()) oldest = finger;
    }
    return oldest;
}

ScriptRef<System::Collections::Generic::IEnumerator<ScriptRef<Finger>>> FingerCollection::GetTypedEnumerator() {
    return fingers->GetTypedEnumerator();
}

// A finger added twice weighs twice in the averages.
void FingerCollection::Add(const ScriptRef<Finger>& finger) { fingers->Add(finger); }
void FingerCollection::Clear() { fingers->Clear(); }

}  // namespace Plugins

ORVEX_REGISTER(Plugins::FingerCollection, Plugins::kPluginsImage, "", "FingerCollection") {
    using Plugins::FingerCollection;
    // Scripts see the typed enumerator as GetEnumerator, the name a foreach loop looks for.
    c.implements<Plugins::IFingerList>()
     .field(ORVEX_FIELD(Private, fingers))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void())).ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<FingerCollection::Fingers>&)), {"list"})
     .method(ORVEX_METHOD(Public, get_Item), {"index"}).method(ORVEX_METHOD(Public, get_Count))
     .method(ORVEX_METHOD(Public, AveragePosition)).method(ORVEX_METHOD(Public, AverageStartPosition))
     .method(ORVEX_METHOD(Public, AverageDistanceFromStart)).method(ORVEX_METHOD(Public, GetOldest))
     .method(ORVEX_METHOD(Public, GetTypedEnumerator).named("GetEnumerator"))
     .method(ORVEX_METHOD(Public, Add), {"finger"}).method(ORVEX_METHOD(Public, Clear));
}
