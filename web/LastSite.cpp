/*
 * Keeps one calculation's findings and recalculates only when the inputs asked for differ from the
 * last ones.
 */
#include "web/LastSite.h"

#include "calculation/CalculateMaximumDeflection.h"

const CalculationFindings& LastSite::findings(const CalculationInputs& inputs)
{
    if (inputs_ != inputs) {
        findings_ = FindMaximumDeflection(inputs);
        inputs_ = inputs;
    }
    return findings_;
}
