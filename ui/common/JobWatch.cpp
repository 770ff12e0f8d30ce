/*
 * Asks the print service on a timer how the job goes, from start until the service gives an answer
 * or the span runs out. It then shows a message if the job is held or refused.
 */
#include "ui/common/JobWatch.h"

#include "report/Report.h"
#include "services/PlatformServices.h"
#include "services/PrintService.h"

JobWatch::JobWatch(PrintService& service, PlatformServices& services, std::chrono::milliseconds span,
                   std::chrono::milliseconds interval)
    : service_(service)
    , services_(services)
    , span_(span)
{
    timer_.setInterval(interval);
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
}

void JobWatch::start(const QString& printer)
{
    printer_ = printer;
    since_.start();
    timer_.start();
}

void JobWatch::look()
{
    // Once span has passed, this look is the last, and watchJob is told so.
    const bool last = std::chrono::milliseconds(since_.elapsed()) >= span_;
    const std::optional<PrintService::Answer> answer = service_.watchJob(printer_, last);
    // No answer before the last look means the job is still under way, so the watch keeps going.
    if (!answer && !last)
        return;
    // Stopped before the message, which waits for the user's OK.
    timer_.stop();
    // A last look that gets no answer ends the watch in silence.
    if (!answer)
        return;
    switch (answer->kind) {
    case PrintService::Answer::Kind::Accepted:
        break;
    case PrintService::Answer::Kind::Held:
        services_.showMessage(PrintHeld(answer->reason).message);
        break;
    case PrintService::Answer::Kind::Refused:
        services_.showMessage(PrintFailure(answer->reason).message);
        break;
    }
}
