#include "Classes/ShellTouches.h"

#include "Classes/TouchTable.h"

void ShellTouchesBegan(const ShellTouchSet& touches, const ShellTouchEvent& event) { UpdateTouches(touches, event.allTouches); }

void ShellTouchesEnded(const ShellTouchSet& touches, const ShellTouchEvent& event) { UpdateTouches(touches, event.allTouches); }

void ShellTouchesCancelled(const ShellTouchSet& touches, const ShellTouchEvent& event) { UpdateTouches(touches, event.allTouches); }

void ShellTouchesMoved(const ShellTouchSet& touches, const ShellTouchEvent& event) { UpdateTouches(touches, event.allTouches); }

void ShellSetViewTouchProcessing(const DeviceView* view, int mode) { SetViewTouchProcessing(view, mode); }

void ShellForgetViewTouchProcessing(const DeviceView* view) { ForgetViewTouchProcessing(view); }
