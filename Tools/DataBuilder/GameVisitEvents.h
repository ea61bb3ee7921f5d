// Short visits of the game from a fresh home, beside the game flow's files and on its device: each
// shows one screen as a player uses it.
#pragma once
#include <string>

// The store without coins: a buy refused with the notice, then the footer's coins added while the
// store is open and the buy made with them, then its showroom and loadout tabs.
inline constexpr char kStoreVisitEventsFile[] = "StoreVisit.events";
inline constexpr int kStoreVisitButtonTick = 360;
inline constexpr int kStoreVisitBuyTick = kStoreVisitButtonTick + 180;
inline constexpr int kStoreVisitAddTick = kStoreVisitBuyTick + 90;
inline constexpr int kStoreVisitSecondBuyTick = kStoreVisitAddTick + 60;
inline constexpr int kStoreVisitShowroomTick = kStoreVisitSecondBuyTick + 90;
inline constexpr int kStoreVisitLoadoutTick = kStoreVisitShowroomTick + 90;
inline constexpr int kStoreVisitEndTick = kStoreVisitLoadoutTick + 120;

// The map's settings panel opened, its music switched off and back, closed with its done button,
// opened again, the map paused and resumed, and the panel closed again.
inline constexpr char kMapSettingsVisitEventsFile[] = "MapSettingsVisit.events";
inline constexpr int kMapSettingsOpenTick = 360;
inline constexpr int kMapMusicOffTick = kMapSettingsOpenTick + 90;
inline constexpr int kMapMusicOnTick = kMapMusicOffTick + 60;
inline constexpr int kMapSettingsDoneTick = kMapMusicOnTick + 60;
inline constexpr int kMapSettingsReopenTick = kMapSettingsDoneTick + 90;
inline constexpr int kMapPauseTick = kMapSettingsReopenTick + 90;
inline constexpr int kMapResumeTick = kMapPauseTick + 60;
inline constexpr int kMapSettingsDoneAgainTick = kMapResumeTick + 60;
inline constexpr int kMapSettingsVisitEndTick = kMapSettingsDoneAgainTick + 90;

// The title's other buttons tapped one after another, then the play button held while the finger
// slides off it and lifted over nothing.
inline constexpr char kTitleVisitEventsFile[] = "TitleVisit.events";
inline constexpr int kTitleVisitFirstTapTick = 100;
inline constexpr int kTitleVisitTapStep = 30;
inline constexpr int kTitleVisitSlideTick = kTitleVisitFirstTapTick + 4 * kTitleVisitTapStep;
inline constexpr int kTitleVisitEndTick = kTitleVisitSlideTick + 90;

// The visits' event files in `folder`; false, logged, when one cannot be written.
bool WriteGameVisitFiles(const std::string& folder);
