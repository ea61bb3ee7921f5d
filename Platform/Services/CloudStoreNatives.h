// The cloud store plugin's native entries ("_iCloudSynchronize" to "_iCloudEvictFile"), over the
// local stand-in. Strings are UTF-8 (null reads as empty); returned strings are malloc'd copies.
#pragma once

// Adds the 22 entries to the plugin entry table, in the plugin's order.
void RegisterCloudStoreEntries();
