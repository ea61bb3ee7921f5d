// The four-entry table through which threads other than the main one attach to the script
// runtime before they call scripts.
#pragma once

class Domain;

namespace Scripting {

// Counts a repeated attach of the same thread; false when the four entries belong to other
// threads or the domain is missing.
bool AttachCurrentThreadToScripting(Domain* domain);
// False when the calling thread has no entry. The last detach detaches from the runtime.
bool DetachCurrentThreadFromScripting();

}  // namespace Scripting

// Whether the calling thread may call scripts; logs "Thread is not attached to scripting
// runtime" when it may not.
bool CheckThreadAttachedToScripting();
