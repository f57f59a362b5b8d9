// The checks after a level-2 login: expired exemptions (`Freisteller`) and passed notice
// dates (`GeKundigt`), berth by berth with a question, and the start-up colouring of the
// tenant status viewer (`PRGstarter`).
#pragma once

namespace tenants {

void Freisteller();
void GeKundigt();
void PRGstarter();

// Registers the entries of the tenants part.
void DiensteRegistrieren();

}  // namespace tenants
