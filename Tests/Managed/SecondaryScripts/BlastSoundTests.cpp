// A staged blast's own sound lengthens its life only when it outlasts every piece.
#include <gtest/gtest.h>

#include <algorithm>

#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Tests/Managed/SecondaryScripts/BlastSequenceFixture.h"
#include "Runtime/Audio/AudioClip.h"
#include "Tests/Runtime/Audio/AudioScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace SecondaryTests;

class BlastSounds : public Blasts {
protected:
    // Lives as long as the fixture, so the clips it makes last through both passes of the loop.
    OrvexTest::AudioScene audio;
};

TEST_F(BlastSounds, ItsOwnSoundCountsOnlyWhenItIsTheLongest) {
    for (float seconds : {1.0f, 4.0f}) {
        GameObject& object = BlastObject();
        std::string error;
        // The source is added before the blast and while the object is inactive, so get_audio has
        // a source to return and the clip is set before the start.
        ASSERT_NE(AddComponentByName(object, "AudioSource", &error), nullptr) << error;
        ScriptRef<BlastSequence> blast = Blast(object);
        // The length is given in samples: at 44100 a second, 4 seconds are 176400.
        auto& clip = audio.MakeConstantClip(0.25f, static_cast<int>(44100 * seconds), 1);
        blast->get_audio()->set_clip(ScriptRef<OrvexEngine::AudioClip>::FromObject(ObjectToScriptingObject(&clip)));
        blast->pieceGroup3 = Group({Piece(Prefab("debris", 2), 0)});
        // The piece lasts 2 seconds. A sound of 1 second changes nothing and gives 2.5; one of 4
        // seconds takes over and gives 4.5.
        EXPECT_NEAR(Lifetime(object), std::max(2.0f, seconds) + 0.5, 0.1) << seconds;
    }
}

}}  // namespace ::ORVEX_FILE_ID
