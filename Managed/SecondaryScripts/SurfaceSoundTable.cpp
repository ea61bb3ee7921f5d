/*
 * Turns the rows set on the component into a lookup by physic material and picks random clips from
 * it. build runs from Awake and fills two static fields, which the static pickers then read
 * without needing the component. Each picker goes through Pick: setFor finds the row, and
 * pickRandom chooses from one of its lists. Until a build with rows has run, the pickers return
 * null.
 */
#include "Managed/SecondaryScripts/SurfaceSoundTable.h"

#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/PhysicMaterial.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace SecondaryGame {

void SurfaceSoundTable::build() {
    if (!sets || sets->GetLength() == 0) return;
    // The first row becomes the fallback even when it names no material; the loop below only keeps
    // such a row out of the dictionary.
    defaultSet = sets->Get(0);
    table = New<System::Dictionary<Material, ScriptRef<SurfaceSoundSet>>>();
    for (int32_t i = 0; i < sets->GetLength(); ++i) {
        ScriptRef<SurfaceSoundSet> set = sets->Get(i);
        if (set && set->material) table->set_Item(set->material, set);
    }
}

ScriptRef<SurfaceSoundSet> SurfaceSoundTable::setFor(const Material& material) {
    // The material is tested first, so a null key never reaches the dictionary.
    if (OrvexEngine::Object::op_Implicit(material) && table && table->ContainsKey(material)) return table->get_Item(material);
    return defaultSet;
}

SurfaceSoundTable::Clip SurfaceSoundTable::pickRandom(const SurfaceSoundSet::Clips& clips) {
    if (!clips || clips->GetLength() == 0) return nullptr;
    // The upper bound is exclusive: with three clips the index is 0, 1 or 2.
    return clips->Get(OrvexEngine::Random::Range(0, clips->GetLength()));
}

namespace { namespace ORVEX_FILE_ID {

// The pick from one list of the material's row; null without a built table.
SurfaceSoundTable::Clip Pick(const SurfaceSoundTable::Material& material, SurfaceSoundSet::Clips SurfaceSoundSet::*list) {
    // The member pointer selects the list, so the four public pickers share one lookup and one
    // null check.
    ScriptRef<SurfaceSoundSet> set = SurfaceSoundTable::setFor(material);
    return set ? SurfaceSoundTable::pickRandom((*set).*list) : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

SurfaceSoundTable::Clip SurfaceSoundTable::randomFirstClip(const Material& m) { return ORVEX_FILE_ID::Pick(m, &SurfaceSoundSet::firstClips); }
SurfaceSoundTable::Clip SurfaceSoundTable::randomSecondClip(const Material& m) { return ORVEX_FILE_ID::Pick(m, &SurfaceSoundSet::secondClips); }
SurfaceSoundTable::Clip SurfaceSoundTable::randomThirdClip(const Material& m) { return ORVEX_FILE_ID::Pick(m, &SurfaceSoundSet::thirdClips); }
SurfaceSoundTable::Clip SurfaceSoundTable::randomFourthClip(const Material& m) { return ORVEX_FILE_ID::Pick(m, &SurfaceSoundSet::fourthClips); }

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::SurfaceSoundTable, SecondaryGame::kSecondaryScriptsImage, "", "SurfaceSoundTable") {
    c.field(ORVEX_FIELD(Public, sets)).field(ORVEX_FIELD(Public, defaultSet)).field(ORVEX_FIELD(Public, table))
     .method(ORVEX_METHOD(Public, build)).method(ORVEX_METHOD(Private, Awake))
     .method(ORVEX_STATIC_METHOD(Public, setFor), {"material"}).method(ORVEX_STATIC_METHOD(Public, pickRandom), {"clips"})
     .method(ORVEX_STATIC_METHOD(Public, randomFirstClip), {"material"})
     .method(ORVEX_STATIC_METHOD(Public, randomSecondClip), {"material"})
     .method(ORVEX_STATIC_METHOD(Public, randomThirdClip), {"material"})
     .method(ORVEX_STATIC_METHOD(Public, randomFourthClip), {"material"});
}
