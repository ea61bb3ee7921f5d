// A development panel for the social platform and the games service: signs the player in at
// start and offers two buttons, one reporting an achievement and one submitting a growing score,
// with the outcome shown in a label.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class DebugSocialPanel final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DebugSocialPanel);
public:
    using Str = ScriptRef<ScriptString>;
    Str achievementId;
    Str leaderboardId;
    Str status;
    float reportButtonX;
    float reportButtonY;
    float scoreButtonX;
    float scoreButtonY;
    int32_t buttonWidth;
    int32_t buttonHeight;
    float labelX;
    float labelY;
    int32_t scoreCount;

    void ReportAchievement();
    void ReportCounterScore();
    void OnAuthenticated(bool ok);
    void OnAchievementReported(bool ok);
    void OnScoreReported(bool ok);

private:
    void Start();
    void OnGUI();
};

}  // namespace Game
