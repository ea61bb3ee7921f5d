/*
 * Builds one dictionary per tween kind, from argument name to the value type that argument must
 * have. The data is split in two: kKinds lists the argument numbers of a kind, and Argument()
 * turns a number into its name and type. The first call of Table() joins the two into the static
 * table, which later calls return as it is. A kind's number is its row's position in kKinds and an
 * argument's number is its position in kArguments plus one, so inserting an entry in the middle of
 * either shifts the meaning of the numbers after it.
 */
#include "Managed/Tween/TweenArgTypeTable.h"

#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/PathSource.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenImage.h"
#include "Managed/Tween/TweenKit.h"
#include "Managed/Tween/Vector3OrTransform.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <initializer_list>

namespace { namespace ORVEX_FILE_ID {

using Tween::TweenKit;
using Names = System::Dictionary<ScriptRef<ScriptString>, ScriptRef<System::Type>>;

// Guards the build in Table(), so that the dictionaries are filled once however often it is
// called.
ScriptStaticInit s_StaticInit;

// Gives a separate function for each C++ type but with one shared signature, which is what lets
// kArguments hold its address.
template <class T> System::Type* TypeOf() { return System::Type::Of(Orvex::Script::ClassOfType<T>()); }

// Argument 18 is a float in the kinds that fade; a vector elsewhere.
bool AmountIsFloat(int32_t kind) { return kind == 3 || kind == 4 || kind == 8 || kind == 9; }

// The name and value type of argument 1 to 43.
void Argument(int32_t number, int32_t kind, ScriptRef<ScriptString>& name, System::Type*& type) {
    namespace Arg = Tween::Arg;
    using namespace OrvexEngine;
    // Both members are functions, so the array holds only addresses and no script string or type
    // has to exist until Argument() calls them.
    struct Entry {
        ScriptString* (*name)();
        System::Type* (*type)();
    };
    // Position decides the number: soundSource at index 0 is argument 1, amount at index 17 is 18,
    // clip at index 42 is 43. A new argument goes at the end, since kKinds refers to the others by
    // number.
    static const Entry kArguments[] = {
        {&Arg::soundSource, &TypeOf<ScriptRef<AudioSource>>}, {&Arg::volumeLevel, &TypeOf<float>},
        {&Arg::pitchLevel, &TypeOf<float>}, {&Arg::duration, &TypeOf<float>}, {&Arg::startDelay, &TypeOf<float>},
        {&Arg::curve, &TypeOf<TweenKit::EaseType>}, {&Arg::repeat, &TypeOf<TweenKit::LoopType>},
        {&Arg::onBegin, &TypeOf<ScriptRef<ScriptString>>}, {&Arg::onBeginOwner, &TypeOf<ScriptRef<GameObject>>},
        {&Arg::onBeginPayload, &TypeOf<ScriptRef<ScriptString>>}, {&Arg::onStep, &TypeOf<ScriptRef<ScriptString>>},
        {&Arg::onStepOwner, &TypeOf<ScriptRef<GameObject>>}, {&Arg::onStepPayload, &TypeOf<ScriptRef<ScriptString>>},
        {&Arg::onFinish, &TypeOf<ScriptRef<ScriptString>>}, {&Arg::onFinishOwner, &TypeOf<ScriptRef<GameObject>>},
        {&Arg::onFinishPayload, &TypeOf<ScriptRef<ScriptString>>}, {&Arg::realTime, &TypeOf<bool>},
        {&Arg::amount, &TypeOf<Vector3>}, {&Arg::tint, &TypeOf<Color>}, {&Arg::redLevel, &TypeOf<float>},
        {&Arg::greenLevel, &TypeOf<float>}, {&Arg::blueLevel, &TypeOf<float>}, {&Arg::alphaLevel, &TypeOf<float>},
        {&Arg::colorProperty, &TypeOf<ScriptRef<ScriptString>>}, {&Arg::includeChildren, &TypeOf<bool>},
        {&Arg::opacity, &TypeOf<float>}, {&Arg::lookAt, &TypeOf<ScriptRef<Tween::Vector3OrTransform>>},
        {&Arg::onlyAxis, &TypeOf<ScriptRef<ScriptString>>}, {&Arg::unitsPerSecond, &TypeOf<float>},
        {&Arg::axisX, &TypeOf<float>}, {&Arg::axisY, &TypeOf<float>}, {&Arg::axisZ, &TypeOf<float>},
        {&Arg::faceAlongPath, &TypeOf<bool>}, {&Arg::faceDuration, &TypeOf<float>}, {&Arg::coordinateSpace, &TypeOf<Space>},
        {&Arg::place, &TypeOf<ScriptRef<Tween::Vector3OrTransform>>}, {&Arg::waypoints, &TypeOf<ScriptRef<Tween::PathSource>>},
        {&Arg::includeCurrentPosition, &TypeOf<bool>}, {&Arg::lookAheadFraction, &TypeOf<float>}, {&Arg::local, &TypeOf<bool>},
        {&Arg::orientation, &TypeOf<ScriptRef<Tween::Vector3OrTransform>>},
        {&Arg::resize, &TypeOf<ScriptRef<Tween::Vector3OrTransform>>}, {&Arg::clip, &TypeOf<ScriptRef<AudioClip>>},
    };
    // Catches an entry added or dropped without a look at the numbering; two swapped entries keep
    // the count and still pass.
    static_assert(sizeof(kArguments) / sizeof(kArguments[0]) == 43);
    // Numbers start at 1 and the index is not range-checked, so the rows of kKinds may hold 1 to
    // 43 and nothing else.
    const Entry& entry = kArguments[number - 1];
    name = entry.name();
    // Kind 3 with number 18 gives float, kind 14 with number 18 gives Vector3; the name is amount
    // in both cases.
    type = number == 18 && AmountIsFloat(kind) ? TypeOf<float>() : entry.type();
}

// The arguments of each kind, by number, in the order they are added.
const std::initializer_list<int32_t> kKinds[] = {
    /* 0 */ {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 1 */ {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 2 */ {1, 2, 3, 4},
    /* 3 */ {18, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 4 */ {18, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 5 */ {19, 20, 21, 22, 23, 24, 25, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 6 */ {19, 20, 21, 22, 23, 24, 25, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 7 */ {19, 20, 21, 22, 23, 24, 25, 4},
    /* 8 */ {26, 18, 25, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 9 */ {26, 18, 25, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 10 */ {26, 25, 4},
    /* 11 */ {27, 28, 4, 29, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 12 */ {27, 28, 4, 29, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 13 */ {27, 28, 4},
    /* 14 */ {18, 30, 31, 32, 33, 27, 34, 28, 35, 4, 29, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 15 */ {4, 29, 5, 18, 30, 31, 32, 33, 27, 34, 28, 35, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 16 */ {36, 37, 38, 30, 31, 32, 33, 27, 34, 39, 28, 40, 4, 29, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 17 */ {36, 37, 38, 30, 31, 32, 33, 27, 34, 39, 28, 40, 4, 29, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 18 */ {36, 30, 31, 32, 33, 27, 34, 28, 40, 4},
    /* 19 */ {36, 18, 30, 31, 32, 35, 27, 34, 28, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 20 */ {36, 18, 30, 31, 32, 35, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 21 */ {36, 18, 30, 31, 32, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 22 */ {18, 30, 31, 32, 35, 4, 29, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 23 */ {18, 30, 31, 32, 35, 4, 29, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 24 */ {41, 30, 31, 32, 40, 4, 29, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 25 */ {41, 30, 31, 32, 40, 4, 29, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 26 */ {41, 30, 31, 32, 40, 4},
    /* 27 */ {18, 30, 31, 32, 4, 29, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 28 */ {18, 30, 31, 32, 4, 29, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 29 */ {42, 30, 31, 32, 4, 29, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 30 */ {42, 30, 31, 32, 4, 29, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 31 */ {42, 30, 31, 32, 4},
    /* 32 */ {18, 30, 31, 32, 35, 33, 27, 34, 28, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 33 */ {18, 30, 31, 32, 35, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 34 */ {18, 30, 31, 32, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    /* 35 */ {43, 1, 2, 3, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16},
};

}}  // namespace ::ORVEX_FILE_ID

namespace Tween {

// Callers use this method and not the field, because the build is started here.
ScriptRef<TweenArgTypeTable::Kinds> TweenArgTypeTable::Table() {
    using namespace ORVEX_FILE_ID;
    s_StaticInit.Run(StaticClass(), [] {
        table = New<Kinds>();
        constexpr int32_t kKindCount = int32_t(sizeof(kKinds) / sizeof(kKinds[0]));
        // Gives each kind its empty dictionary first, so that the get_Item in the next loop finds
        // one for every kind.
        for (int32_t kind = 0; kind < kKindCount; ++kind) table->Add(kind, New<Names>());
        for (int32_t kind = 0; kind < kKindCount; ++kind) {
            // Refers to the dictionary already stored in the table, so adding to names fills the
            // table itself.
            const ScriptRef<Names> names = table->get_Item(kind);
            for (int32_t number : kKinds[kind]) {
                ScriptRef<ScriptString> name;
                System::Type* type = nullptr;
                Argument(number, kind, name, type);
                // Add rejects a key that is already present, so a number may stand only once in a
                // kind's row. Kind 2 with its numbers 1, 2, 3, 4 ends up with soundSource,
                // volumeLevel, pitchLevel and duration.
                names->Add(name, type);
            }
        }
    });
    return table;
}

}  // namespace Tween

// Makes the static field and the constructor known to the runtime; Table() is not listed.
ORVEX_REGISTER(Tween::TweenArgTypeTable, Tween::kTweenImage, "", "TweenArgTypeTable") {
    c.field(ORVEX_FIELD(Public, table)).ctor(ORVEX_METHOD(Public, ctor));
}
