// The surface sound table: the first row serves a missing material, an empty list picks nothing,
// and without a built table every picker answers null.
#include <gtest/gtest.h>

#include "Managed/SecondaryScripts/SurfaceSoundTable.h"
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

}}  // namespace ::ORVEX_FILE_ID
