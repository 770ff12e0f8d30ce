#include "ui/common/CupsPrintService.h"

#include <cups/cups.h>

#include <memory>
#include <optional>
#include <variant>

namespace
{

struct Queue
{
    bool accepting = false;
    bool paused = false;
    QString message;  // the queue's own note, e.g. why it rejects jobs
};

using Refusal = QString;

std::variant<Queue, Refusal> AskQueue(const QString& printer)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     printer.toUtf8().constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-is-accepting-jobs", "printer-state", "printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);

    // cupsDoRequest takes the request.
    const std::unique_ptr<ipp_t, decltype(&ippDelete)> response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"),
                                                                &ippDelete);
    if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        return QStringLiteral("the print service gave no word of the printer %1 (%2)")
            .arg(printer, QString::fromUtf8(cupsLastErrorString()));
    }
    Queue queue;
    if (ipp_attribute_t* accepting = ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        queue.accepting = ippGetBoolean(accepting, 0) != 0;
    if (ipp_attribute_t* state = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM))
        queue.paused = ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
    if (ipp_attribute_t* message = ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT))
        queue.message = QString::fromUtf8(ippGetString(message, 0, nullptr));
    return queue;
}

QString NotAccepting(const QString& printer, const Queue& queue)
{
    const QString note = queue.message.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(queue.message);
    return QStringLiteral("the printer %1 is not accepting jobs%2").arg(printer, note);
}

struct Job
{
    int id = 0;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
};

// The newest of this user's jobs on printer after the job numbered after, of
// the name given or of any name when that is empty.
std::optional<Job> NewestJob(const QString& printer, const QString& name, int after)
{
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, printer.toUtf8().constData(), 1, CUPS_WHICHJOBS_ALL);
    std::optional<Job> newest;
    const QByteArray wanted = name.toUtf8();
    for (int i = 0; i < count; ++i) {
        const cups_job_t& job = jobs[i];
        if (job.id > after && (!newest || job.id > newest->id) && (wanted.isEmpty() || wanted == job.title))
            newest = Job{job.id, job.state};
    }
    cupsFreeJobs(count, jobs);
    return newest;
}

}  // namespace

PrintService::Answer CupsPrintService::beforeJob(const QString& printer)
{
    lastJobId_ = NewestJob(printer, QString(), 0).value_or(Job{}).id;
    const auto asked = AskQueue(printer);
    if (const auto* refusal = std::get_if<Refusal>(&asked))
        return {Answer::Kind::Refused, *refusal};
    const Queue& queue = std::get<Queue>(asked);
    if (!queue.accepting)
        return {Answer::Kind::Refused, NotAccepting(printer, queue)};
    return {};
}

PrintService::Answer CupsPrintService::afterJob(const QString& printer, const QString& jobName)
{
    const std::optional<Job> job = NewestJob(printer, jobName, lastJobId_);
    const auto asked = AskQueue(printer);
    const Queue* queue = std::get_if<Queue>(&asked);
    if (!job) {
        if (queue && !queue->accepting)
            return {Answer::Kind::Refused, NotAccepting(printer, *queue)};
        return {Answer::Kind::Refused,
                QStringLiteral("the print service did not take the job for the printer %1").arg(printer)};
    }
    switch (job->state) {
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED:
        return {Answer::Kind::Refused,
                QStringLiteral("the print service stopped the job on the printer %1").arg(printer)};
    case IPP_JSTATE_HELD:
        return {Answer::Kind::Held,
                QStringLiteral("the job waits on the printer %1 until it is released").arg(printer)};
    case IPP_JSTATE_COMPLETED:
        return {};
    default:
        break;
    }
    if (queue && queue->paused)
        return {Answer::Kind::Held, QStringLiteral("the printer %1 is paused and prints it once resumed").arg(printer)};
    return {};
}
