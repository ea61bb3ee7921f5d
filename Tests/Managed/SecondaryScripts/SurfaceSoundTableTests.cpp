// The surface sound table: the first row serves a missing material, an empty list picks nothing,
// and without a built table every picker answers null.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/SecondaryScripts/FootstepSound.h"
#include "Managed/SecondaryScripts/SurfaceSoundTable.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using SecondaryGame::SurfaceSoundSet;
using SecondaryGame::SurfaceSoundTable;

TEST(SurfaceSounds, TheFirstRowServesAMissingMaterialAndEmptyListsPickNothing) {
    SurfaceSoundTable::defaultSet = nullptr;
    SurfaceSoundTable::table = nullptr;
    EXPECT_FALSE(SurfaceSoundTable::randomFirstClip(nullptr));
    OrvexTest::BehaviourScene scene;
    GameObject& holder = scene.Make("sounds", false);
    auto table = ScriptRef<SurfaceSoundTable>::FromObject(scene.Add(holder, SurfaceSoundTable::StaticClass()).GetInstance());
    table->sets = ScriptArrayOf<ScriptRef<SurfaceSoundSet>>::Create(2);
    for (int32_t i = 0; i < 2; ++i) table->sets->Set(i, New<SurfaceSoundSet>());
    table->sets->Get(0)->firstClips = ScriptArrayOf<ScriptRef<OrvexEngine::AudioClip>>::Create(0);
    holder.Activate();
    EXPECT_EQ(SurfaceSoundTable::setFor(nullptr).Object(), table->sets->Get(0).Object());
    EXPECT_FALSE(SurfaceSoundTable::randomFirstClip(nullptr));    // an empty list
    EXPECT_FALSE(SurfaceSoundTable::randomFourthClip(nullptr));   // no list at all
    SurfaceSoundTable::defaultSet = nullptr;
    SurfaceSoundTable::table = nullptr;
}

// A step varies the pitch within 2 % whether or not a clip is found, and a disabled source plays nothing.
TEST(SurfaceSounds, AStepVariesThePitchWithinTwoPercentAndADisabledSourceStaysSilent) {
    SurfaceSoundTable::defaultSet = nullptr;
    SurfaceSoundTable::table = nullptr;
    OrvexTest::BehaviourScene scene;
    GameObject& walker = scene.Make("walker");
    std::string error;
    Component* source = AddComponentByName(walker, "AudioSource", &error);
    if (source == nullptr) GTEST_SKIP() << "no audio source here: " << error;
    auto step = ScriptRef<SecondaryGame::FootstepSound>::FromObject(scene.Add(walker, SecondaryGame::FootstepSound::StaticClass()).GetInstance());
    step->audioSource = ScriptRef<OrvexEngine::AudioSource>::FromObject(ObjectToScriptingObject(source));
    for (int i = 0; i < 20; ++i) {
        step->playStep();
        const float pitch = step->audioSource->get_pitch();
        EXPECT_GE(pitch, 0.98f);
        EXPECT_LE(pitch, 1.02f);
    }
    step->audioSource->set_pitch(1.5f);
    step->audioSource->set_enabled(false);
    step->playStep();
    EXPECT_FLOAT_EQ(step->audioSource->get_pitch(), 1.5f);
}

}}  // namespace ::ORVEX_FILE_ID
