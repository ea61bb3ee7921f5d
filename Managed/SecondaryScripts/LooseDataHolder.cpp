/*
 * Gives a new holder its starting values and registers its fields with the script runtime; there
 * is no behaviour beyond that.
 */
#include "Managed/SecondaryScripts/LooseDataHolder.h"

#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/SecondaryScripts/GrowableArray.h"

namespace SecondaryGame {

// Both containers are created here, so neither is null on a new object. reference, firstValue,
// secondValue, offset and index are not set.
void LooseDataHolder::ctor() {
    entries = New<SecondaryScripts::GrowableArray>();
    names = ScriptArrayOf<ScriptRef<ScriptString>>::Create(2);
    names->Set(0, "first"_s);
    names->Set(1, "second"_s);
    lowFactor = 0.5f;
    unitFactor = 1;
    highFactor = 2;
    active = true;
    count = 1;
}

}  // namespace SecondaryGame

// Each field of the class is listed, so a new one needs an entry here too.
ORVEX_REGISTER(SecondaryGame::LooseDataHolder, SecondaryGame::kSecondaryScriptsImage, "", "LooseDataHolder") {
    c.field(ORVEX_FIELD(Public, entries)).field(ORVEX_FIELD(Public, reference)).field(ORVEX_FIELD(Public, names))
     .field(ORVEX_FIELD(Public, firstValue)).field(ORVEX_FIELD(Public, secondValue)).field(ORVEX_FIELD(Public, lowFactor))
     .field(ORVEX_FIELD(Public, unitFactor)).field(ORVEX_FIELD(Public, highFactor)).field(ORVEX_FIELD(Public, active))
     .field(ORVEX_FIELD(Public, count)).field(ORVEX_FIELD(Public, offset)).field(ORVEX_FIELD(Public, index))
     .ctor(ORVEX_METHOD(Public, ctor));
}
