// The tutorial step that waits until the menu screens reported its goal of distinct entry names;
// it also notes the names of the enemies recycled meanwhile.
#pragma once
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/TutorialStep.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace Game {

class TutorialStep_Names final : public TutorialStep {
    ORVEX_SCRIPT_CLASS(TutorialStep_Names);
public:
    using NameList = System::List<Str>;

    ScriptRef<NameList> seenNames;
    ScriptRef<NameList> recycledNames;
    int32_t goal;
    int32_t count;
    // Reset by Begin, to 0 and to the goal; nothing reads them yet.
    int32_t shownCount;
    int32_t shownGoal;

    void ctor();
    void OnStop() override;
    void OnBegin() override;
    void Begin() override;
    void Init() override;
    // A further step of the kind's own, without behaviour yet.
    virtual void RefreshNames();
    void OnEntryReported(const Str& name);
    void OnRecycled(const ScriptRef<EnemyBehavior>& enemy);

private:
    void Listen(bool on);
};

}  // namespace Game
