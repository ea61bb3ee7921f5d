// Which enemy kinds the player has met, kept in the preferences as their names joined by "|"; a
// kind met for the first time is announced with its details so that the screens can introduce
// it. The application manager makes the one record at start-up.
#pragma once
#include "Managed/Game/EnemyBehavior.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class EnemyDetails;

class EncounteredEnemyRecord final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(EncounteredEnemyRecord);
public:
    using EnemyType = EnemyBehavior::EnemyType;
    class EncounterHandler final : public System::TypedDelegate<void, EnemyType, ScriptRef<EnemyDetails>> {
        ORVEX_SCRIPT_CLASS(EncounterHandler);
    };
    using Str = ScriptRef<ScriptString>;

    static constexpr char16_t kSeparator = u'|';

    ScriptRef<System::List<EnemyType>> encountered;
    Str savedText;
    ScriptRef<System::Dictionary<Str, EnemyType>> typeByName;
    ScriptRef<System::Dictionary<EnemyType, ScriptRef<EnemyDetails>>> detailsByType;

    // The last record made.
    static inline ScriptRef<EncounteredEnemyRecord> Instance;
    ORVEX_STATIC_EVENT(EnemyEncountered, EncounterHandler);

    void ctor();
    void Load(const Str& text);
    void RegisterDetails(const ScriptRef<System::List<ScriptRef<EnemyDetails>>>& details);
    bool IsNew(EnemyType type);
    void MarkEncountered(EnemyType type);
    void Announce(EnemyType type);
    // While a level runs, kinds introduced by the spawners are marked met. The game flow shows an
    // outcome after every wave; only the last wave's (`lastWave`) ends the level.
    void OnLevelStarted();
    void OnLevelEnded(bool lastWave);

private:
    void RaiseEncountered(EnemyType type);
};

}  // namespace Game
