// Routes the event file's `ad` events to the newest banner or interstitial.
#pragma once

// Once per process; the ad stand-ins call it when they make their first ad.
void InstallAdEventHandler();
