/*
 * Composes the event file of one scripted visit as text, from the ticks in its header and the
 * screen points the scene builders give. Lines are appended in rising tick order, so a step moved
 * to another tick may have to move here too. Touches go through the game flow's helpers, life
 * events through those below.
 */
#include "Tools/DataBuilder/GameFaultEvents.h"

#include "Tools/DataBuilder/GameFlowPoints.h"

namespace { namespace ORVEX_FILE_ID {

// Tick 1700 with "life inactive" gives the line "1700 life inactive".
void AddLine(std::string& text, int tick, const std::string& event) { text += std::to_string(tick) + " " + event + "\n"; }

// The finger held on the fire area; the taps are the flow's own finger's.
constexpr int kHeldFinger = 1;

// Two events share one tick, and their order in the text is the order of the change: inactive
// before background on the way out, foreground before active on the way back.
void AddLife(std::string& text, int tick, const char* first, const char* second) {
    AddLine(text, tick, std::string("life ") + first);
    AddLine(text, tick, std::string("life ") + second);
}

}}  // namespace ::ORVEX_FILE_ID

std::string PauseFaultVisitText() {
    using namespace ORVEX_FILE_ID;
    const BattlePausePoints pause = BattleFlowPausePoints();
    const FlowPoint fire = BattleFlowDisplayPoints().fire;
    std::string text = "# A fresh home's first battle: the pause menu's prompt, its notice and its controls under touches meant for the battle.\n";
    AddTap(text, "The title: play.", kFlowTitlePlayTick, TitlePlayButtonPoint());
    AddTap(text, "The map: the first planet.", kFlowPlanetTick, MapFirstPlanetFlowPoint());
    AddTap(text, "Its briefing: play.", kFlowBriefingPlayTick, MapPlayButtonFlowPoint());
    text += "# Away and back while the loading scene closes over the battle.\n";
    // With the battle starting at tick 518, the app leaves at 520 and is back at 525.
    AddLife(text, kFaultAwayTick, "inactive", "background");
    AddLife(text, kFaultBackTick, "foreground", "active");
    AddTap(text, "The display: pause.", kFaultPauseTick, pause.pause);
    AddTap(text, "The pause menu: restart, asked.", kFaultRestartTick, pause.restart);
    AddTap(text, "The prompt: no.", kFaultNoTick, pause.promptNo);
    AddTap(text, "The pause menu: restart, asked again.", kFaultRestartAgainTick, pause.restart);
    AddTap(text, "The pause menu: resume, the question open.", kFaultResumeTick, pause.resume);
    AddTap(text, "The display: pause again.", kFaultPauseAgainTick, pause.pause);
    AddTap(text, "The pause menu: the map, asked.", kFaultMapTick, pause.quit);
    // The map's question is still unanswered here. The yes that follows is meant for the restart,
    // and the next section counts on a restarted battle.
    AddTap(text, "The pause menu: restart, asked beside the open prompt.", kFaultRestartBesideTick, pause.restart);
    AddTap(text, "The prompt: yes.", kFaultRestartYesTick, pause.promptYes);
    text += "# The restarted battle: a finger on the fire area as the app goes inactive, taps while it is away and at once after.\n";
    // Written as separate began and ended events, because the finger must stay down across the
    // change to inactive: down at 1698, away at 1700, lifted at 1708.
    AddTouch(text, kFaultHoldTick, "began", kHeldFinger, fire);
    AddLine(text, kFaultInactiveTick, "life inactive");
    AddTap(text, "Away: the first objective row.", kFaultInactiveTick + 2, BattleFlowPauseRowPoint(0));
    AddTouch(text, kFaultInactiveTick + 8, "ended", kHeldFinger, fire);
    // Falls at 1710, after the held finger is up and before the return at 1718.
    AddTap(text, "Away: the last objective row.", kFaultInactiveTick + 10, BattleFlowPauseRowPoint(2));
    AddLine(text, kFaultActiveTick, "life active");
    AddTap(text, "Back: the middle objective row at once.", kFaultActiveTick + 2, BattleFlowPauseRowPoint(1));
    AddTap(text, "The pause menu: the last objective row, which a fresh home cannot pay for.", kFaultRowTick, BattleFlowPauseRowPoint(2));
    AddTap(text, "The pause menu: restart, asked.", kFaultRestartLastTick, pause.restart);
    // The earlier pair in reverse: restart is asked first, then the map, so this yes leaves the
    // battle.
    AddTap(text, "The pause menu: the map, asked beside the open prompt.", kFaultMapBesideTick, pause.quit);
    AddTap(text, "The prompt: yes.", kFaultMapYesTick, pause.promptYes);
    AddLine(text, kPauseFaultVisitEndTick, "life terminate");
    return text;
}
