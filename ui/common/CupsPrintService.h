#pragma once

#include "services/PrintService.h"

// The print service of CUPS, asked through libcups on the server that
// CUPS_SERVER or the client configuration names. The library is loaded on the
// first question; where it cannot be, the print is refused, saying why.
class CupsPrintService : public PrintService
{
public:
    void stateLayout(QPrinter& printer) override;
    Answer beforeJob(const QString& printer) override;
    Answer afterJob(const QString& printer, const QString& jobName) override;
    std::optional<Answer> watchJob(const QString& printer, bool lastLook) override;

private:
    // The newest of this user's jobs on the printer before the print.
    int lastJobId_ = 0;
    // The job afterJob found, while it is to be watched.
    int watchedJobId_ = 0;
};
