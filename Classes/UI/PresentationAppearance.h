// The appearance calls the platform makes on a controller while a full-screen presentation
// (an interstitial, a movie) covers its view and after it goes.
#pragma once

class ViewController;

// Covering: will and did disappear; uncovering: will and did appear. A null controller hears nothing.
void CoverPresentingController(ViewController* presenter, bool covering);
