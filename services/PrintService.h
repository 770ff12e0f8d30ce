#pragma once

#include <QString>

#include <optional>

class QPrinter;

// The system's print service, asked about a printer's queue around each print:
// the toolkit hands a job over without telling whether the queue took it.
class PrintService
{
public:
    // What the service says of a queue before a job, or of the job after.
    struct Answer
    {
        enum class Kind
        {
            Accepted,
            Held,  // taken, but waiting: the queue is paused or holds the job
            Refused,
        };

        Kind kind = Kind::Accepted;
        QString reason;  // Held and Refused: why, naming the printer

        friend bool operator==(const Answer&, const Answer&) = default;
    };

    virtual ~PrintService() = default;

    // Makes the job that printer is set up for state its orientation and
    // paper itself, so that the queue's defaults for them cannot turn the page;
    // copies, sides and the rest keep the queue's defaults.
    virtual void stateLayout(QPrinter& printer) = 0;

    // Whether printer takes jobs now. Notes the jobs already there, so that
    // afterJob can tell the next one apart.
    virtual Answer beforeJob(const QString& printer) = 0;

    // Whether the job named jobName, handed over since beforeJob, reached the
    // queue of printer, and whether it waits there.
    virtual Answer afterJob(const QString& printer, const QString& jobName) = 0;

    // How that job goes on, asked now and then for a while after: nothing
    // while it waits its turn or prints, Accepted once printed (or where
    // there is nothing to watch), Held or Refused where it stops or the queue
    // does. On the last look, a printer still on it that gives a reason holds
    // it too.
    virtual std::optional<Answer> watchJob(const QString& printer, bool lastLook) = 0;
};
