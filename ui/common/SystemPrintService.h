#pragma once

// The system's print service: CUPS where the build found it, otherwise one
// that asks nothing.
#ifdef PCB_HAS_CUPS
#include "CupsPrintService.h"
using SystemPrintService = CupsPrintService;
#else
#include "SilentPrintService.h"
using SystemPrintService = SilentPrintService;
#endif
