// What the immediate-mode GUI keeps for one behaviour from one of its GUI calls to the next. A
// behaviour makes it on its first GUI call and frees it with itself; the GUI state points at it
// while that behaviour's call runs. The control IDs it will hold come with the GUI controls.
#pragma once

struct ObjectGUIState {};
