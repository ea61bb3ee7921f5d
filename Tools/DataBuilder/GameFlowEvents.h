// The game flow's device and event files, written beside the game's folder: a player's road from
// the title through the sector map, a planet's briefing and its won battle, back to the map and
// into the store, where a weapon tier is bought. The taps land where the scene builders placed
// their buttons.
#pragma once
#include <string>

#include "Tools/DataBuilder/GameFlowPoints.h"

inline constexpr char kGameFlowDeviceFile[] = "GameFlow.device";
inline constexpr char kGameFlowEventsFile[] = "GameFlow.events";
// The boss run on the same device: from a home that has won the first planet, the second planet's
// briefing and its battle, the shipped boss run's, through the hatch boss to the win.
inline constexpr char kBossRunEventsFile[] = "BossRun.events";

// The ticks of the flow's steps: each screen has come up and settled before its tap.
inline constexpr int kFlowTitlePlayTick = 120;
// The map is up and its camera rests on the first planet; the briefing opens half a second after
// the planet's tap and its buttons pop up.
inline constexpr int kFlowPlanetTick = kFlowTitlePlayTick + 240;
inline constexpr int kFlowBriefingPlayTick = kFlowPlanetTick + 90;
// The battle begins this long after the briefing's play, through the loading scene. The shipped
// win's events are counted from the battle-first folder's boot, whose battle begins on its first
// frame: they are moved on by the battle's start here, so that each lands on the same frame of the
// battle.
inline constexpr int kFlowBattleStartTick = kFlowBriefingPlayTick + 68;
// The level-complete panel opens a little before the shipped win's tick 2900; continue walks its
// list of objectives, then its tally counts up before its map button leaves.
inline constexpr int kFlowContinueTick = kFlowBattleStartTick + 3100;
inline constexpr int kFlowContinueSteps = 3;
inline constexpr int kFlowContinueStepTicks = 100;
inline constexpr int kFlowLevelCompleteMapTick = kFlowBattleStartTick + 4000;
// The map is back and has settled; the store opens once the camera has reached it, its first entry
// selected. One tap buys the entry's tier: a tap on the entry itself would buy it as well.
inline constexpr int kFlowStoreButtonTick = kFlowLevelCompleteMapTick + 240;
inline constexpr int kFlowStoreBuyTick = kFlowStoreButtonTick + 180;
inline constexpr int kFlowEndTick = kFlowStoreBuyTick + 180;

// A fresh home's first battle lost as the shipped loss loses it, and the level-failed panel's map
// button tapped once the panel is up.
inline constexpr char kLossVisitEventsFile[] = "LossVisit.events";
inline constexpr int kLossVisitMapTick = kFlowBattleStartTick + 1700;
inline constexpr int kLossVisitEndTick = kLossVisitMapTick + 480;

// A fresh home's first battle paused from its display's pause button: the menu's switches flipped,
// resumed, paused again, the restart asked and refused, the switches flipped back, and the map asked
// and confirmed.
inline constexpr char kPauseVisitEventsFile[] = "PauseVisit.events";
inline constexpr int kPauseVisitPauseTick = kFlowBattleStartTick + 300;
inline constexpr int kPauseVisitMusicTick = kPauseVisitPauseTick + 60;
inline constexpr int kPauseVisitSoundTick = kPauseVisitMusicTick + 60;
inline constexpr int kPauseVisitResumeTick = kPauseVisitSoundTick + 60;
inline constexpr int kPauseVisitPauseAgainTick = kPauseVisitResumeTick + 120;
inline constexpr int kPauseVisitRestartTick = kPauseVisitPauseAgainTick + 60;
inline constexpr int kPauseVisitNoTick = kPauseVisitRestartTick + 60;
inline constexpr int kPauseVisitMusicAgainTick = kPauseVisitNoTick + 60;
inline constexpr int kPauseVisitSoundAgainTick = kPauseVisitMusicAgainTick + 60;
inline constexpr int kPauseVisitQuitTick = kPauseVisitSoundAgainTick + 60;
inline constexpr int kPauseVisitYesTick = kPauseVisitQuitTick + 60;
inline constexpr int kPauseVisitEndTick = kPauseVisitYesTick + 480;

// One touch event of `finger` at `tick`, `phase` as the event file names it: its line of an event file.
void AddTouch(std::string& text, int tick, const char* phase, int finger, FlowPoint at);
// A tap of the flow's finger at `tick`, told by the comment `what`: its two lines of an event file.
void AddTap(std::string& text, const char* what, int tick, FlowPoint at);

// Both files in `folder`, the boss run's and the visits' event files beside them, the battles' parts
// taken from the shipped win and the shipped boss run. False, logged, when a file cannot be read or
// written.
bool WriteGameFlowFiles(const std::string& folder);
