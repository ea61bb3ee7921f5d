// An operation the preload manager runs: its loading part on the preload thread, then, when it
// needs one, its activation on the main thread.
#pragma once
#include "Runtime/Serialize/AsyncOperation.h"

class PreloadManagerOperation : public AsyncOperation {
public:
    virtual void RunOnLoadingThread() = 0;
    virtual void ActivateOnMainThread() = 0;
    virtual bool NeedsMainThreadActivation() const = 0;
    // True makes the preload manager finish every queued operation within the frame.
    virtual bool LoadsSynchronously() const = 0;
};
