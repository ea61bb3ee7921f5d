// Stops a minor wave list as soon as any enemy is recycled: what a tutorial step that completes on
// a recycle does to its list from inside the list's own poll.
#pragma once
#include "Managed/Game/EnemyBehavior.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace Game { class MinorWaveList; }

namespace OrvexTest {

class ListStopper final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ListStopper);
public:
    void Listen(const ScriptRef<Game::MinorWaveList>& target);
    void Stop();
    void OnRecycled(const ScriptRef<Game::EnemyBehavior>& enemy);

    ScriptRef<Game::MinorWaveList> list;
};

}  // namespace OrvexTest
