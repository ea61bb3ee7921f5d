// The tags an enemy gives itself when it wakes, registered for as long as the holder lives, for
// tests that make enemies outside a battle field.
#pragma once
#include "Managed/Game/GameNames.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"

namespace OrvexTest {

struct EnemyTags {
    EnemyTags() {
        ResetTagsAndLayers();
        RegisterTag(kFirstUserTag, Game::Names::kEnemyTag);
        RegisterTag(kFirstUserTag + 1, Game::Names::kScriptedEnemyTag);
    }
    ~EnemyTags() { ResetTagsAndLayers(); }
    EnemyTags(const EnemyTags&) = delete;
    EnemyTags& operator=(const EnemyTags&) = delete;
};

}  // namespace OrvexTest
