/*
 * Writes three event files, each a text script of touches at fixed ticks. Each text starts with a
 * # line saying what the visit shows, adds its steps in rising tick order and closes with the line
 * from EndLine. The ticks are chained constants, each an offset from the one before, so moving an
 * early step moves the later ones with it.
 */
#include "Tools/DataBuilder/GameVisitEvents.h"

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Tools/DataBuilder/GameFlowEvents.h"

namespace { namespace ORVEX_FILE_ID {

// The tick leads the line, as in TouchLine; the store visit ends with "990 life terminate".
std::string EndLine(int tick) { return std::to_string(tick) + " life terminate\n"; }

std::string StoreVisitText() {
    std::string text = "# A fresh home's store: a refused buy, coins added while it is open and a buy with them, its showroom and its loadout.\n";
    AddTap(text, "The title: play.", kFlowTitlePlayTick, TitlePlayButtonPoint());
    AddTap(text, "The map's menu bar: the store.", kStoreVisitButtonTick, MapStoreButtonFlowPoint());
    // This tap at tick 540 must come before the coins at 630, or the buy would not be refused; the
    // tap at 690 repeats it at the same point.
    AddTap(text, "The store: the first entry's buy button, with no coins.", kStoreVisitBuyTick, StoreBuyPoint());
    AddTap(text, "The store's footer: add the debug coins.", kStoreVisitAddTick, StoreAddCurrencyPoint());
    AddTap(text, "The store: the same buy button, with the coins added.", kStoreVisitSecondBuyTick, StoreBuyPoint());
    AddTap(text, "The store's tabs: the showroom.", kStoreVisitShowroomTick, StoreTabPoint(1));
    AddTap(text, "The store's tabs: the loadout.", kStoreVisitLoadoutTick, StoreTabPoint(2));
    return text + EndLine(kStoreVisitEndTick);
}

std::string MapSettingsVisitText() {
    std::string text = "# A fresh home's map: its settings panel used and closed, opened again, the map paused and resumed, the panel closed.\n";
    AddTap(text, "The title: play.", kFlowTitlePlayTick, TitlePlayButtonPoint());
    AddTap(text, "The menu bar: settings.", kMapSettingsOpenTick, MapSettingsButtonFlowPoint());
    // The same switch is tapped at ticks 450 and 510, so the second tap undoes the first.
    AddTap(text, "The settings: music off.", kMapMusicOffTick, MapMusicSwitchFlowPoint());
    AddTap(text, "The settings: music on again.", kMapMusicOnTick, MapMusicSwitchFlowPoint());
    AddTap(text, "The settings: done.", kMapSettingsDoneTick, MapSettingsDoneFlowPoint());
    AddTap(text, "The menu bar: settings again.", kMapSettingsReopenTick, MapSettingsButtonFlowPoint());
    // Pause comes at tick 750 while the settings, reopened at 660, are still up; resume at 810 has
    // to precede the last done tap at 870.
    AddTap(text, "The menu bar: pause.", kMapPauseTick, MapPauseButtonFlowPoint());
    AddTap(text, "The pause panel: resume.", kMapResumeTick, MapResumeButtonFlowPoint());
    AddTap(text, "The settings: done.", kMapSettingsDoneAgainTick, MapSettingsDoneFlowPoint());
    return text + EndLine(kMapSettingsVisitEndTick);
}

std::string TouchLine(int tick, const char* phase, FlowPoint at) {
    // std::to_string writes a floating-point coordinate with six decimals, so 100.5 becomes
    // 100.500000.
    return std::to_string(tick) + " touch " + phase + " 0 " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n";
}

std::string TitleVisitText() {
    std::string text = "# The title's touch menu: each other button tapped, then play held, slid off and lifted over nothing.\n";
    // The taps fall at ticks 100, 130, 160 and 190. The count of 4 is also built into
    // kTitleVisitSlideTick, which puts the slide at 220; raising it here alone would run the taps
    // into the slide.
    for (int i = 0; i < 4; ++i) AddTap(text, "The title: a button that does nothing.", kTitleVisitFirstTapTick + i * kTitleVisitTapStep, TitleOtherButtonPoint(i));
    // The offset has to carry the finger clear of the button, since the lift is meant to land on
    // nothing.
    const FlowPoint play = TitlePlayButtonPoint(), beside{play.x, play.y - 60.0f};
    text += "# The title: play held, the finger slid off it above and lifted.\n";
    // One touch in three lines, at ticks 220, 230 and 240, with the move and the lift at the same
    // point.
    text += TouchLine(kTitleVisitSlideTick, "began", play) + TouchLine(kTitleVisitSlideTick + 10, "moved", beside) +
            TouchLine(kTitleVisitSlideTick + 20, "ended", beside);
    return text + EndLine(kTitleVisitEndTick);
}

bool Write(const std::string& text, const std::string& path) {
    if (WriteBytesToFile(text.data(), text.size(), path)) return true;
    ErrorString("Could not write " + path);
    return false;
}

}}  // namespace ::ORVEX_FILE_ID

bool WriteGameVisitFiles(const std::string& folder) {
    using namespace ORVEX_FILE_ID;
    // Stops at the first file that cannot be written: the ones before it stay on disk and the ones
    // after it are not tried.
    return Write(StoreVisitText(), PathJoin(folder, kStoreVisitEventsFile)) &&
           Write(MapSettingsVisitText(), PathJoin(folder, kMapSettingsVisitEventsFile)) &&
           Write(TitleVisitText(), PathJoin(folder, kTitleVisitEventsFile));
}
