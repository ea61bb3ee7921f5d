// Staged blasts: pieces spawned after their delays at their heights, the fourth group a frame
// later, high-quality pieces skipped below 300 yet counted, and the blast destroyed half a second
// after its longest piece.
#include <gtest/gtest.h>

#include <string>

#include "Managed/OrvexEngine/Transform.h"
#include "Tests/Managed/SecondaryScripts/BlastSequenceFixture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace SecondaryTests;
using OrvexEngine::Vector3;

TEST_F(Blasts, AnEmptyBlastGoesHalfASecondAfterItStarts) {
    GameObject& object = BlastObject();
    Blast(object);
    // With no groups set the longest piece counts as 0, which leaves just the closing half second.
    EXPECT_NEAR(Lifetime(object), 0.5, 0.1);
}

TEST_F(Blasts, TheLongestPieceKeepsTheBlastAndPiecesSpawnAfterTheirDelays) {
    GameObject& object = BlastObject();
    ScriptRef<BlastSequence> blast = Blast(object);
    // The longest piece: a delay of 2 and particles of 3 seconds end at 5, so the blast should go
    // at 5.5. The height of 1.5 is checked against the position below.
    blast->pieceGroup2 = Group({Piece(Prefab("smoke", 3), 2, 1.5f)});
    // Without particles, this piece ends long before the smoke and must not shorten the blast's
    // life.
    blast->pieceGroup4 = Group({Piece(Prefab("spark", 0), 0.5f)});
    const auto self = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object));
    object.Activate();
    scene.RunFrame();
    const double start = GameTime();
    scene.RunFrame(3);
    // Only one short step has passed since the start, well inside the delay of 0.5.
    EXPECT_FALSE(Spawned("spark"));
    while (!Spawned("smoke") && GameTime() < start + 3) scene.RunFrame(3);
    // The loop above ends when the smoke appears at about 2 seconds, by which time the spark must
    // be out too.
    EXPECT_TRUE(Spawned("spark"));
    EXPECT_NEAR(GameTime() - start, 2.0, 0.06);
    const Vector3 at = OrvexEngine::GameObject::Find("smoke(Clone)"_s)->get_transform()->get_position();
    // The blast stands at (2, 1, 0), and the height offset raises the piece from 1 to 2.5.
    EXPECT_EQ(at, (Vector3{2, 2.5f, 0}));
    while (Alive(self) && GameTime() < start + 12) scene.RunFrame(3);
    EXPECT_NEAR(GameTime() - start, 5.5, 0.1);

    // The fourth group counts the same way.
    GameObject& late = BlastObject();
    Blast(late)->pieceGroup4 = Group({Piece(Prefab("ember", 3), 2)});
    EXPECT_NEAR(Lifetime(late), 5.5, 0.1);
}

TEST_F(Blasts, HighQualityPiecesAreSkippedBelow300YetCounted) {
    for (QualityLevel level : {QualityLevel::Basic, QualityLevel::Detail}) {
        QualityLevelManager::currentLevel = level;
        // A name for each level, so that a clone from one pass cannot be taken for the other's.
        const std::string name = "flare" + std::to_string(static_cast<int>(level));
        GameObject& object = BlastObject();
        Blast(object)->pieceGroup1 = Group({Piece(Prefab(name.c_str(), 1), 0.5f, 0, true)});
        const double lifetime = Lifetime(object);
        // The same life at both levels: a delay of 0.5, particles of 1 and the closing 0.5 make
        // 2.0, whether or not the piece was spawned.
        EXPECT_NEAR(lifetime, 2.0, 0.1) << static_cast<int>(level);
        EXPECT_EQ(Spawned(name.c_str()), level == QualityLevel::Detail);
    }
}

}}  // namespace ::ORVEX_FILE_ID
