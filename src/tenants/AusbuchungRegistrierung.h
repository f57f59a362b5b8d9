// The entries of booking out, the booked-out tenants and the lease history in the registry.
#pragma once

namespace tenants {

void AusbuchungRegistrieren();

}  // namespace tenants
