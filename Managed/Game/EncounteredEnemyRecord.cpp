#include "Managed/Game/EncounteredEnemyRecord.h"

#include <string>

#include "Managed/Game/EnemyDetails.h"
#include "Managed/Game/EnemySpawner.h"
#include "Managed/Game/GameFlowController.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/SaveStateManager.h"
#include "Platform/ScriptRuntime/ClassLibrary/Enum.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using Game::EncounteredEnemyRecord;
using EnemyType = EncounteredEnemyRecord::EnemyType;

// The kinds in the order their names are filed.
constexpr int32_t kFilingOrder[] = {0, 1, 5, 6, 7, 8, 2, 3, 4};

std::string KindName(EnemyType type) {
    return EnumValueText(Orvex::Script::ScriptClassOf<EnemyType>::Get(), static_cast<int64_t>(type));
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

void EncounteredEnemyRecord::ctor() {
    typeByName = New<System::Dictionary<Str, EnemyType>>();
    detailsByType = New<System::Dictionary<EnemyType, ScriptRef<EnemyDetails>>>();
    encountered = New<System::List<EnemyType>>();
    for (int32_t value : kFilingOrder) {
        const EnemyType type = static_cast<EnemyType>(value);
        typeByName->Add(ScriptString::FromUtf8(KindName(type)), type);
    }
    Instance = this;
    savedText = SaveStateManager::GetEncounteredList();
    if (!savedText) savedText = ""_s;
    if (savedText->GetLength() > 0) Load(savedText);
    ScriptRef<EncounteredEnemyRecord> self(this);
    GameFlowController::add_LevelReady(BindDelegate<System::Action<>>(self, "OnLevelStarted"));
    GameFlowController::add_OutcomeShown(BindDelegate<System::Action<bool>>(self, "OnLevelEnded"));
}

void EncounteredEnemyRecord::Load(const Str& text) {
    ScriptRef<System::StringArray> pieces = System::String::Split(text, {kSeparator});
    for (int32_t i = 0; i < pieces->GetLength(); ++i) {
        const Str piece = pieces->Get(i);
        EnemyType type{};
        if (typeByName->TryGetValue(piece, type)) encountered->Add(type);
        else LogErrorLine("Encountered enemies: no enemy kind is named \"" + ToUtf8(piece) + "\"; skipped");
    }
}

void EncounteredEnemyRecord::RegisterDetails(const ScriptRef<System::List<ScriptRef<EnemyDetails>>>& details) {
    for (int32_t i = 0; i < details->get_Count(); ++i) {
        const ScriptRef<EnemyDetails> entry = details->get_Item(i);
        detailsByType->set_Item(entry->type, entry);
    }
}

bool EncounteredEnemyRecord::IsNew(EnemyType type) { return !encountered->Contains(type); }

void EncounteredEnemyRecord::MarkEncountered(EnemyType type) {
    LogLine("Enemy kind met: " + KindName(type));
    if (encountered->Contains(type)) return;
    LogLine("Enemy kind new: " + KindName(type));
    // Joined by the saved text, not the kinds read back: a saved name no kind holds any more is still
    // in the text, and the new name glued to it would be lost on the next start.
    const std::string piece = savedText->GetLength() > 0 ? "|" + KindName(type) : KindName(type);
    savedText = ScriptString::FromUtf8(ToUtf8(savedText) + piece);
    encountered->Add(type);
    SaveStateManager::SetEncounteredList(savedText);
    RaiseEncountered(type);
}

void EncounteredEnemyRecord::Announce(EnemyType type) { RaiseEncountered(type); }

// A kind whose details were never registered is still announced, with none, and logged.
void EncounteredEnemyRecord::RaiseEncountered(EnemyType type) {
    ScriptRef<EnemyDetails> details;
    if (!detailsByType->TryGetValue(type, details)) LogErrorLine("Encountered enemies: no details for the kind " + KindName(type));
    RaiseEvent(EnemyEncountered, type, details);
}

// A level lost shows no outcome, so the next level's start finds the record still listening:
// it listens once.
void EncounteredEnemyRecord::OnLevelStarted() {
    const auto handler = BindDelegate<System::Action<EnemyType>>(this, "MarkEncountered");
    EnemySpawner::remove_KindIntroduced(handler);
    EnemySpawner::add_KindIntroduced(handler);
}

// A wave's outcome with waves still to come leaves the level running: the kinds of the waves
// that follow are met too.
void EncounteredEnemyRecord::OnLevelEnded(bool lastWave) {
    if (!lastWave) return;
    EnemySpawner::remove_KindIntroduced(
        BindDelegate<System::Action<EnemyType>>(this, "MarkEncountered"));
}

}  // namespace Game

ORVEX_REGISTER(Game::EncounteredEnemyRecord::EncounterHandler, Game::kGameImage, "", "EncounterHandler") {
    c.nestedIn<Game::EncounteredEnemyRecord>();
}
ORVEX_REGISTER(Game::EncounteredEnemyRecord, Game::kGameImage, "", "EncounteredEnemyRecord") {
    c.field(ORVEX_FIELD(Public, encountered)).field(ORVEX_FIELD(Public, savedText)).field(ORVEX_FIELD(Public, typeByName))
     .field(ORVEX_FIELD(Public, detailsByType)).field(ORVEX_FIELD(Public, Instance))
     .event(ORVEX_STATIC_EVENT_OF(Public, EnemyEncountered))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Load), {"text"}).method(ORVEX_METHOD(Public, RegisterDetails), {"details"})
     .method(ORVEX_METHOD(Public, IsNew), {"type"}).method(ORVEX_METHOD(Public, MarkEncountered), {"type"})
     .method(ORVEX_METHOD(Public, Announce), {"type"})
     .method(ORVEX_METHOD(Public, OnLevelStarted)).method(ORVEX_METHOD(Public, OnLevelEnded), {"lastWave"});
}
