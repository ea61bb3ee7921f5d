// A visit of the first planet's battle from a fresh home, beside the game flow's files and on its
// device, that plays the touches a player's pause menu used to get wrong: the app sent to the
// background while the loading scene brings the battle in, the pause menu's prompt asked twice
// before one answer, the battle left inactive under held and following fingers, a refused buy's
// notice, and the menu left with a question open.
#pragma once
#include <string>

#include "Tools/DataBuilder/GameFlowEvents.h"

inline constexpr char kPauseFaultVisitEventsFile[] = "PauseFaultVisit.events";
// Away while the loading scene still closes over the battle's first frames, back a few ticks on.
inline constexpr int kFaultAwayTick = kFlowBattleStartTick + 2;
inline constexpr int kFaultBackTick = kFaultAwayTick + 5;
// Paused from the display: the restart asked and refused, asked again and left unanswered by the
// menu's resume.
inline constexpr int kFaultPauseTick = kFlowBattleStartTick + 300;
inline constexpr int kFaultRestartTick = kFaultPauseTick + 60;
inline constexpr int kFaultNoTick = kFaultRestartTick + 60;
inline constexpr int kFaultRestartAgainTick = kFaultNoTick + 60;
inline constexpr int kFaultResumeTick = kFaultRestartAgainTick + 60;
// Paused again: the map asked, then the restart beside the open prompt; its yes restarts the level.
inline constexpr int kFaultPauseAgainTick = kFaultResumeTick + 60;
inline constexpr int kFaultMapTick = kFaultPauseAgainTick + 60;
inline constexpr int kFaultRestartBesideTick = kFaultMapTick + 60;
inline constexpr int kFaultRestartYesTick = kFaultRestartBesideTick + 60;
// The restarted battle, well begun: a finger held on the fire area as the app goes inactive, which
// pauses the game, taps on the objective rows while it is away and right after it is back, then,
// once the menu is up, a tap on a row whose objective a fresh home cannot pay for.
inline constexpr int kFaultHoldTick = kFaultRestartYesTick + 400;
inline constexpr int kFaultInactiveTick = kFaultHoldTick + 2;
inline constexpr int kFaultActiveTick = kFaultInactiveTick + 18;
inline constexpr int kFaultRowTick = kFaultActiveTick + 80;
// The notice is up until this tick at the latest.
inline constexpr int kFaultNoticeGoneTick = kFaultRowTick + 160;
// The restart asked, then the map beside the open prompt; its yes leaves for the map.
inline constexpr int kFaultRestartLastTick = kFaultNoticeGoneTick + 20;
inline constexpr int kFaultMapBesideTick = kFaultRestartLastTick + 60;
inline constexpr int kFaultMapYesTick = kFaultMapBesideTick + 60;
inline constexpr int kPauseFaultVisitEndTick = kFaultMapYesTick + 480;

// The visit's event file as text.
std::string PauseFaultVisitText();
