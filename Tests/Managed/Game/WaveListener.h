// Hears the class-wide events of the wave director, the major waves, the minor wave lists, the
// spawners and the enemies, and writes each as one line to a list the tests read; Listen adds it
// to every event and Stop removes it. HearFinished adds it to one list's own finish event.
#pragma once
#include <string>
#include <vector>

#include "Managed/Game/EnemyBehavior.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace Game { class EnemyBehavior_Boss; class MajorWaveBase; class MinorWaveList; }

namespace OrvexTest {

class WaveListener final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(WaveListener);
public:
    static std::vector<std::string>& Heard();
    // Empties the list and returns what it held.
    static std::vector<std::string> Take();
    // How often a line was heard since the last Take.
    static int Count(const std::string& line);
    void Listen();
    void Stop();
    void HearFinished(const ScriptRef<Game::MinorWaveList>& list);

    void OnWaveStarted(const ScriptRef<Game::MajorWaveBase>& wave);
    void OnWaveEnded(bool last);
    void OnListStarted();
    void OnListFinished();
    void OnFinished();
    void OnEnemySpawned(const ScriptRef<Game::EnemyBehavior>& enemy);
    // Not among Listen's: whether a scripted enemy's spawn has a listener changes how it is reported.
    void OnScriptedEnemySpawned(const ScriptRef<Game::EnemyBehavior>& enemy);
    void OnKindIntroduced(Game::EnemyBehavior::EnemyType kind);
    void OnEnemyKilled(const ScriptRef<Game::EnemyBehavior>& enemy);
    void OnEnemyRemoved(const ScriptRef<Game::EnemyBehavior>& enemy);
    void OnRecycled(const ScriptRef<Game::EnemyBehavior>& enemy);
    void OnBoss(const ScriptRef<Game::EnemyBehavior_Boss>& boss);
    void OnListsAnnounced(const ScriptRef<System::List<ScriptRef<Game::MinorWaveList>>>& lists);
    // The wave timer is kept, not heard: it comes every frame.
    void OnWaveTimer(float elapsed, float parTime);

    int32_t timerTicks;
    float timerLongest;
    float timerPar;
};

}  // namespace OrvexTest
