#pragma once

#include "calculation/CalculationInputs.h"
#include "model/AsphaltTable.h"
#include "model/ConcreteTable.h"
#include "model/PavementTable.h"

// The deflection table of a pavement selected: concrete's for Concrete,
// asphalt's otherwise (a calculation with no pavement evaluates no table).
inline const PavementTable& PavementTableOf(Pavement pavement)
{
    return pavement == Pavement::Concrete ? ConcreteTable : AsphaltTable;
}
