/*
 * Raises NotSupportedException for the members a read-only view refuses. The named functions only
 * supply a message and pass it to RaiseUnsupported, which alone picks the exception type; none of
 * them returns, so a caller needs no result after the call.
 */
#include "Managed/Plugins/ReadOnlyViews.h"

#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

namespace Plugins::ReadOnlyViews {

void RaiseUnsupported(const char* message) { RaiseSystemException("NotSupportedException", message); }
void RaiseAdd() { RaiseUnsupported("Entries cannot be added to a read-only dictionary."); }
void RaiseRemove() { RaiseUnsupported("Entries cannot be removed from a read-only dictionary."); }
void RaiseSet() { RaiseUnsupported("Entries cannot be set in a read-only dictionary."); }
void RaiseContains() { RaiseUnsupported("A read-only dictionary is searched by key."); }
void RaiseClear() { RaiseUnsupported("A read-only dictionary cannot be cleared."); }
void RaiseCollections() { RaiseUnsupported("This dictionary hands out no key or value collections."); }

}  // namespace Plugins::ReadOnlyViews
