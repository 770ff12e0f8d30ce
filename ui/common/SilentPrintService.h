#pragma once

#include "services/PrintService.h"

// The print service where the build found none to ask: every queue is taken
// to accept, and the toolkit's own report of a print is all there is.
class SilentPrintService : public PrintService
{
public:
    void stateLayout(QPrinter&) override { }
    Answer beforeJob(const QString&) override { return {}; }
    Answer afterJob(const QString&, const QString&) override { return {}; }
    std::optional<Answer> watchJob(const QString&, bool) override { return Answer{}; }
};
