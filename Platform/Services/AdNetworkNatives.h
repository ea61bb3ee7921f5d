// The ad network plugin's native entries ("_adNetworkInit" to "_adNetworkInPlayClick"), over the
// local stand-in. Strings are UTF-8 (null reads as empty); returned strings are malloc'd copies;
// in-play handles are pointer-sized.
#pragma once

void RegisterAdNetworkEntries();
