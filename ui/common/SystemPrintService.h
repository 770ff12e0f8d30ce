#pragma once

// The system's print service: CUPS where the build found it, otherwise one
// that asks nothing.
#ifdef PCB_HAS_CUPS
#include "ui/common/CupsPrintService.h"
using SystemPrintService = CupsPrintService;
#else
#include "ui/common/SilentPrintService.h"
using SystemPrintService = SilentPrintService;
#endif
