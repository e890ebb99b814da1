#include "nongli/version.h"

namespace nongli::inline v2 {

// Compiled into the library, so a program sees the release it runs with, not the one it was
// built against.
std::string_view LibraryVersion() { return NONGLI_VERSION_STRING; }

}  // namespace nongli::inline v2
