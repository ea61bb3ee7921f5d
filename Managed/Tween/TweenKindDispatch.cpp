// The kind dispatch: the rows that the kind files link, and the choice of a tween's row when it
// begins.
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenKindTable.h"
#include "Managed/Tween/TweenKit.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"

namespace { namespace ORVEX_FILE_ID {

// Head of the row list. Its initialiser is a constant, so it is null before a row's constructor in
// another file runs, in whatever order the files initialise.
const Tween::TweenKindRow* g_FirstRow = nullptr;
const Tween::TweenKitMembers* g_FirstMembers = nullptr;

}}  // namespace ::ORVEX_FILE_ID

namespace Tween {

// Puts the row at the front, so the last one constructed is met first. The list keeps the row's
// address, so a row needs static lifetime.
TweenKindRow::TweenKindRow(Literal kind_, Literal variant_, Path path_, Prepare prepare_, Step step_)
    : kind(kind_), variant(variant_), path(path_), prepare(prepare_), step(step_), next(ORVEX_FILE_ID::g_FirstRow) {
    ORVEX_FILE_ID::g_FirstRow = this;
}

const TweenKindRow* TweenKindRow::First() { return ORVEX_FILE_ID::g_FirstRow; }

TweenKitMembers::TweenKitMembers(void (*describe_)(Builder&)) : describe(describe_), next(ORVEX_FILE_ID::g_FirstMembers) {
    ORVEX_FILE_ID::g_FirstMembers = this;
}

void TweenKitMembers::DescribeAll(Builder& c) {
    for (const TweenKitMembers* members = ORVEX_FILE_ID::g_FirstMembers; members; members = members->next) members->describe(c);
}

// The first row that matches kind, variant and path wins; with no match applyFn keeps its value.
// If two rows matched the same tween, initialisation order would decide.
void TweenKit::PrepareTargets() {
    if (!kind) return;
    const bool hasPath = args->ContainsKey(Arg::waypoints());
    for (const TweenKindRow* row = TweenKindRow::First(); row; row = row->next) {
        if (!Arg::Is(kind, row->kind())) continue;
        if (row->variant && !Arg::Is(variant, row->variant())) continue;
        if ((row->path == TweenKindRow::Path::Required && !hasPath) || (row->path == TweenKindRow::Path::Absent && hasPath)) continue;
        row->prepare(*this);
        applyFn = row->step(*this);
        return;
    }
}

// A speed entry replaces the duration: distance 10 at 4 units per second gives 2.5 seconds.
void TweenKit::DurationFromSpeed(float distance) {
    if (!args->ContainsKey(Arg::unitsPerSecond())) return;
    const float rate = Unbox<float>(args->get_Item(Arg::unitsPerSecond()));
    if (rate > 0) {
        duration = distance / rate;
        return;
    }
    OrvexEngine::Debug::LogWarning("Tween Warning: a speed of 0 or less is ignored; the duration holds."_s);
}

}  // namespace Tween
