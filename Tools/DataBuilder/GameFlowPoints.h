// Where the game flow's taps land: the scene builders give the screen points of the buttons they
// placed, so that the flow's event file follows the layout. Points are in points of the main view
// of the flow's device in the view's own orientation (top-left origin).
#pragma once
#include <algorithm>

// The flow's device: a phone of the default layout group, 320x480 points held upright (the screen
// the battle's shipped runs are written for, as the device file gives it).
inline constexpr int kFlowDeviceGeneration = 4;
inline constexpr int kFlowDeviceWidth = 320;
inline constexpr int kFlowDeviceHeight = 480;
// The game turns its view landscape: the flow's screen, which its points are on.
inline constexpr int kFlowScreenWidth = kFlowDeviceHeight;
inline constexpr int kFlowScreenHeight = kFlowDeviceWidth;

// The screens' interfaces are laid out for 1280x720 interface pixels; on the flow's screen that
// layout fits whole, so the interface shows its width and more than its height: this many pixels
// top to bottom, rounded up.
inline constexpr int kInterfaceLayoutWidth = 1280;
inline constexpr int kInterfaceLayoutHeight = 720;
inline constexpr int kFlowInterfaceHeight =
    std::max(kInterfaceLayoutHeight, (kInterfaceLayoutWidth * kFlowScreenHeight + kFlowScreenWidth - 1) / kFlowScreenWidth);

struct FlowPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// A point of the viewport (0 to 1, bottom-left origin, as cameras project) on the flow's screen.
inline FlowPoint FlowPointOfViewport(float viewportX, float viewportY) {
    return {viewportX * kFlowScreenWidth, (1.0f - viewportY) * kFlowScreenHeight};
}

// The title's play button, and its other buttons from the left (0 to 3), which a lift does nothing on.
FlowPoint TitlePlayButtonPoint();
FlowPoint TitleOtherButtonPoint(int index);
// The sector map (defined beside its scene): the first planet as the map opens, the briefing
// panel's play button once the panel is open, the menu bar's store button.
FlowPoint MapFirstPlanetFlowPoint();
FlowPoint MapSecondPlanetFlowPoint();
FlowPoint MapPlayButtonFlowPoint();
// The open briefing's loadout slot `index` (0 to 2, from the left), and the middle of the notice card
// the map shows over its panels.
FlowPoint MapSlotFlowPoint(int index);
FlowPoint MapNoticeFlowPoint();
FlowPoint MapStoreButtonFlowPoint();
// The menu bar's pause button and the pause panel's resume button; the settings button, and the
// settings panel's music switch and done button once it is open.
FlowPoint MapPauseButtonFlowPoint();
FlowPoint MapResumeButtonFlowPoint();
FlowPoint MapSettingsButtonFlowPoint();
FlowPoint MapMusicSwitchFlowPoint();
FlowPoint MapSettingsDoneFlowPoint();
// The store as the map opens it: its first upgrade entry (a tap buys the entry's next tier), that
// entry's name and its buy button (shown while the weapon is not owned; it buys the first tier).
FlowPoint StoreEntryPoint();
FlowPoint StoreEntryNamePoint();
FlowPoint StoreBuyPoint();
// The store's footer button that adds its debug amount to the coins, and its tabs by view: the
// upgrades (0), the showroom (1) and the loadout (2).
FlowPoint StoreAddCurrencyPoint();
FlowPoint StoreTabPoint(int view);
// The store's coin count, its turning display's model, and a point of its notice card off the card's
// text.
FlowPoint StoreCurrencyPoint();
FlowPoint StoreDisplayPoint();
FlowPoint StoreNoticePoint();
// The loadout's row of `slots` slots: where the model in weapon slot `slot` shows, and a point of
// that slot's frame below it.
FlowPoint StoreLoadoutModelPoint(int slot, int slots);
FlowPoint StoreLoadoutSlotFramePoint(int slot, int slots);
// The battle display's taps, on the upright screen the battle-first runs play on and on the flow's:
// the centres of the turn buttons and of the fire area, which the shipped runs tap, and the
// level-complete panel's continue button, which steps its list of objectives, its map button,
// which leaves through the loading scene for the sector map, and its retry button, and the
// level-failed panel's map button.
struct BattleDisplayPoints {
    FlowPoint turnLeft;
    FlowPoint turnRight;
    FlowPoint fire;
    FlowPoint levelCompleteContinue;
    FlowPoint levelCompleteMap;
    FlowPoint levelCompleteRetry;
    FlowPoint retryMap;
};
BattleDisplayPoints BattleUprightDisplayPoints();
BattleDisplayPoints BattleFlowDisplayPoints();
// The battle display's pause button on the flow's screen, and the pause menu's switches and
// buttons and its confirmation prompt's answers once they are open.
struct BattlePausePoints {
    FlowPoint pause;
    FlowPoint music;
    FlowPoint sound;
    FlowPoint resume;
    FlowPoint restart;
    FlowPoint quit;
    FlowPoint promptYes;
    FlowPoint promptNo;
};
BattlePausePoints BattleFlowPausePoints();
// The pause menu's objective row 0, 1 or 2 from the top, and a point of the display's notice card
// off its text.
FlowPoint BattleFlowPauseRowPoint(int row);
FlowPoint BattleFlowNoticePoint();
// The text of the tutorial's pop-up on the flow's display.
FlowPoint BattleFlowTutorialPopupPoint();
// The left end of the display's radar, on its middle row, on the flow's display.
FlowPoint BattleFlowRadarLeftPoint();
// The middle of the display's item slot 0, 1 or 2 from the top on the flow's display.
FlowPoint BattleFlowItemSlotPoint(int slot);
