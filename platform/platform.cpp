// Which backend is in use.
#include "platform/platform.h"

namespace quor {
namespace {

// Not owned: a backend must outlive its installation. Null selects DefaultPlatform(). Scopes must
// end in reverse order to restore correctly.
TPlatform* Installed = nullptr;

} // namespace

TPlatform& Platform() { return Installed ? *Installed : DefaultPlatform(); }

void SetPlatform(TPlatform* Backend) { Installed = Backend; }

TPlatformScope::TPlatformScope(TPlatform& Backend) : Previous(Installed) { Installed = &Backend; }

TPlatformScope::~TPlatformScope() { Installed = Previous; }

} // namespace quor
