// The errors of the read-only views' unsupported members: the registry's and the prefab map's
// dictionary members (adding and copying, removing, setting, the other pair members, the key and
// value collections) and the lists' changing members.
#pragma once

namespace Plugins::ReadOnlyViews {

[[noreturn]] void RaiseUnsupported(const char* message = "");
[[noreturn]] void RaiseAdd();
[[noreturn]] void RaiseRemove();
[[noreturn]] void RaiseSet();
[[noreturn]] void RaiseContains();
[[noreturn]] void RaiseClear();
[[noreturn]] void RaiseCollections();

}  // namespace Plugins::ReadOnlyViews
