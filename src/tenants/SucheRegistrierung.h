// The entries of the tenant and contract search and its two overviews in the registry.
#pragma once

namespace tenants {

void SucheRegistrieren();

}  // namespace tenants
