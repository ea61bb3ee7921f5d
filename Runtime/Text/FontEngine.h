// The process-wide FreeType library, its memory routed through the engine allocator, and the
// one bitmap that glyphs of other pixel formats are converted into.
#pragma once

struct FT_LibraryRec_;
struct FT_MemoryRec_;
struct FT_Bitmap_;

// Allocates the memory record from `memoryTemplate`, creates a library over it and adds the
// default modules; a FreeType error code (7 when the record cannot be allocated). The record,
// which the caller frees after the library, comes back in `memory`.
int StartFontLibrary(FT_LibraryRec_** library, FT_MemoryRec_** memory, const FT_MemoryRec_& memoryTemplate);

// Class set-up and clean-up of Font: the library, the device-font state and the bitmap.
void InitializeFontEngine();
void CleanupFontEngine();

// Null while no library runs.
FT_LibraryRec_* GetFontLibrary();
// Counts started libraries, so that a face is never closed in a library it does not belong to.
int GetFontLibraryGeneration();
// Made on first use, released by CleanupFontEngine.
FT_Bitmap_& GetConversionBitmap();
