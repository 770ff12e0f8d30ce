/*
 * Looks up the pavement table for a name the parser has already checked.
 */
#include "cli/Selections.h"

#include "calculation/PavementTableOf.h"

const PavementTable& TableOf(const std::string& pavement)
{
    return PavementTableOf(Selected(PavementNames, pavement));
}
