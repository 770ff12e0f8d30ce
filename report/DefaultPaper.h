#pragma once

#include "printout/Papers.h"

#include <QPageSize>

// The paper the user's settings ask for: from the locale that LC_ALL, LC_PAPER
// or LANG names, in that order as the C library reads them, or else the
// system's; US Letter where that locale's country prints on it, A4 elsewhere
// and where the locale names no country.
QPageSize::PageSizeId DefaultPaper();

// Qt's paper of one of the report's.
QPageSize::PageSizeId PageSizeOf(const PaperSize& paper);
