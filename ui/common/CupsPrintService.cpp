#include "ui/common/CupsPrintService.h"

#include <QPrintEngine>
#include <QPrinter>

#include <cups/cups.h>
#include <dlfcn.h>

#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace
{

// libcups is loaded on the first print rather than linked: with the libraries
// it brings (TLS, Kerberos, Avahi) it would cost every start time and some
// 4 MB of memory, for a print that may never come. The headers still give
// each function its type.
struct CupsLibrary
{
    decltype(&::cupsDoRequest) cupsDoRequest = nullptr;
    decltype(&::cupsFreeJobs) cupsFreeJobs = nullptr;
    decltype(&::cupsGetJobs2) cupsGetJobs2 = nullptr;
    decltype(&::cupsLastError) cupsLastError = nullptr;
    decltype(&::cupsLastErrorString) cupsLastErrorString = nullptr;
    decltype(&::httpAssembleURIf) httpAssembleURIf = nullptr;
    decltype(&::ippAddString) ippAddString = nullptr;
    decltype(&::ippAddStrings) ippAddStrings = nullptr;
    decltype(&::ippDelete) ippDelete = nullptr;
    decltype(&::ippFindAttribute) ippFindAttribute = nullptr;
    decltype(&::ippGetBoolean) ippGetBoolean = nullptr;
    decltype(&::ippGetInteger) ippGetInteger = nullptr;
    decltype(&::ippGetString) ippGetString = nullptr;
    decltype(&::ippNewRequest) ippNewRequest = nullptr;
};

using LoadFailure = QString;

std::variant<CupsLibrary, LoadFailure> LoadCups()
{
    const char* const soname = "libcups.so.2";
    // Never closed: libcups keeps per-thread state that must outlive any call.
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return QStringLiteral("the print service cannot be asked: %1").arg(QString::fromLocal8Bit(dlerror()));
    CupsLibrary cups;
    bool complete = true;
    const auto resolve = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        complete = complete && function != nullptr;
    };
    resolve(cups.cupsDoRequest, "cupsDoRequest");
    resolve(cups.cupsFreeJobs, "cupsFreeJobs");
    resolve(cups.cupsGetJobs2, "cupsGetJobs2");
    resolve(cups.cupsLastError, "cupsLastError");
    resolve(cups.cupsLastErrorString, "cupsLastErrorString");
    resolve(cups.httpAssembleURIf, "httpAssembleURIf");
    resolve(cups.ippAddString, "ippAddString");
    resolve(cups.ippAddStrings, "ippAddStrings");
    resolve(cups.ippDelete, "ippDelete");
    resolve(cups.ippFindAttribute, "ippFindAttribute");
    resolve(cups.ippGetBoolean, "ippGetBoolean");
    resolve(cups.ippGetInteger, "ippGetInteger");
    resolve(cups.ippGetString, "ippGetString");
    resolve(cups.ippNewRequest, "ippNewRequest");
    if (!complete)
        return QStringLiteral("the print service cannot be asked: %1 lacks a function it needs").arg(soname);
    return cups;
}

// The library, loaded once, or why it could not be.
const std::variant<CupsLibrary, LoadFailure>& Cups()
{
    static const std::variant<CupsLibrary, LoadFailure> library = LoadCups();
    return library;
}

struct Queue
{
    bool accepting = false;
    bool paused = false;
    QString message;  // the queue's own note, e.g. why it rejects jobs
};

using Refusal = QString;

std::variant<Queue, Refusal> AskQueue(const CupsLibrary& cups, const QString& printer)
{
    ipp_t* request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                          printer.toUtf8().constData());
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-is-accepting-jobs", "printer-state", "printer-state-message"};
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);

    // cupsDoRequest takes the request.
    const std::unique_ptr<ipp_t, decltype(cups.ippDelete)> response(cups.cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"),
                                                                    cups.ippDelete);
    if (!response || cups.cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        return QStringLiteral("the print service gave no word of the printer %1 (%2)")
            .arg(printer, QString::fromUtf8(cups.cupsLastErrorString()));
    }
    Queue queue;
    if (ipp_attribute_t* accepting =
            cups.ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        queue.accepting = cups.ippGetBoolean(accepting, 0) != 0;
    if (ipp_attribute_t* state = cups.ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM))
        queue.paused = cups.ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
    if (ipp_attribute_t* message = cups.ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT))
        queue.message = QString::fromUtf8(cups.ippGetString(message, 0, nullptr));
    return queue;
}

// A queue's own note, e.g. why it rejects jobs, in brackets after the rest.
QString Note(const QString& message)
{
    return message.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(message);
}

QString NotAccepting(const QString& printer, const Queue& queue)
{
    return QStringLiteral("the printer %1 is not accepting jobs%2").arg(printer, Note(queue.message));
}

struct Job
{
    int id = 0;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
};

// The newest of this user's jobs on printer after the job numbered after, of
// the name given or of any name when that is empty.
std::optional<Job> NewestJob(const CupsLibrary& cups, const QString& printer, const QString& name, int after)
{
    cups_job_t* jobs = nullptr;
    const int count = cups.cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, printer.toUtf8().constData(), 1, CUPS_WHICHJOBS_ALL);
    std::optional<Job> newest;
    const QByteArray wanted = name.toUtf8();
    for (int i = 0; i < count; ++i) {
        const cups_job_t& job = jobs[i];
        if (job.id > after && (!newest || job.id > newest->id) && (wanted.isEmpty() || wanted == job.title))
            newest = Job{job.id, job.state};
    }
    cups.cupsFreeJobs(count, jobs);
    return newest;
}

// This user's job numbered id on printer, while the service keeps it.
std::optional<Job> JobById(const CupsLibrary& cups, const QString& printer, int id)
{
    cups_job_t* jobs = nullptr;
    const int count = cups.cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, printer.toUtf8().constData(), 1, CUPS_WHICHJOBS_ALL);
    std::optional<Job> found;
    for (int i = 0; i < count; ++i) {
        if (jobs[i].id == id)
            found = Job{jobs[i].id, jobs[i].state};
    }
    cups.cupsFreeJobs(count, jobs);
    return found;
}

// What the job's own state says where it will not print as it stands: stopped
// by the service (with the queue's note, which often says why) or held.
std::optional<PrintService::Answer> Stopped(const QString& printer, const Job& job, const Queue* queue)
{
    switch (job.state) {
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED:
        return PrintService::Answer{PrintService::Answer::Kind::Refused,
                                    QStringLiteral("the print service stopped the job on the printer %1%2")
                                        .arg(printer, Note(queue ? queue->message : QString()))};
    case IPP_JSTATE_HELD:
        return PrintService::Answer{
            PrintService::Answer::Kind::Held,
            QStringLiteral("the job waits on the printer %1 until it is released").arg(printer)};
    default:
        return std::nullopt;
    }
}

PrintService::Answer Paused(const QString& printer, const Queue& queue)
{
    return {PrintService::Answer::Kind::Held,
            QStringLiteral("the printer %1 is paused%2 and prints it once resumed").arg(printer, Note(queue.message))};
}

// The toolkit's key for the options its CUPS engine sends with a job, as
// name, value, name, value; its own dialog keeps page ranges and the like
// there.
constexpr auto JobOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

}  // namespace

void CupsPrintService::stateLayout(QPrinter& printer)
{
    // The toolkit names the paper ("media") but says "landscape" only for
    // landscape, so a portrait job would take a queue's landscape default.
    QPrintEngine* engine = printer.printEngine();
    QStringList options = engine->property(JobOptions).toStringList();
    const QString orientation = printer.pageLayout().orientation() == QPageLayout::Landscape
                                    ? QString::number(IPP_ORIENT_LANDSCAPE)
                                    : QString::number(IPP_ORIENT_PORTRAIT);
    const qsizetype named = options.indexOf(QStringLiteral("orientation-requested"));
    if (named >= 0 && named % 2 == 0 && named + 1 < options.size())
        options[named + 1] = orientation;
    else
        options << QStringLiteral("orientation-requested") << orientation;
    engine->setProperty(JobOptions, options);
}

PrintService::Answer CupsPrintService::beforeJob(const QString& printer)
{
    if (const auto* failure = std::get_if<LoadFailure>(&Cups()))
        return {Answer::Kind::Refused, *failure};
    const CupsLibrary& cups = std::get<CupsLibrary>(Cups());
    lastJobId_ = NewestJob(cups, printer, QString(), 0).value_or(Job{}).id;
    const auto asked = AskQueue(cups, printer);
    if (const auto* refusal = std::get_if<Refusal>(&asked))
        return {Answer::Kind::Refused, *refusal};
    const Queue& queue = std::get<Queue>(asked);
    if (!queue.accepting)
        return {Answer::Kind::Refused, NotAccepting(printer, queue)};
    return {};
}

PrintService::Answer CupsPrintService::afterJob(const QString& printer, const QString& jobName)
{
    watchedJobId_ = 0;
    if (const auto* failure = std::get_if<LoadFailure>(&Cups()))
        return {Answer::Kind::Refused, *failure};
    const CupsLibrary& cups = std::get<CupsLibrary>(Cups());
    const std::optional<Job> job = NewestJob(cups, printer, jobName, lastJobId_);
    const auto asked = AskQueue(cups, printer);
    const Queue* queue = std::get_if<Queue>(&asked);
    if (!job) {
        if (queue && !queue->accepting)
            return {Answer::Kind::Refused, NotAccepting(printer, *queue)};
        return {Answer::Kind::Refused,
                QStringLiteral("the print service did not take the job for the printer %1").arg(printer)};
    }
    if (const std::optional<Answer> stopped = Stopped(printer, *job, queue))
        return *stopped;
    if (job->state == IPP_JSTATE_COMPLETED)
        return {};
    if (queue && queue->paused)
        return Paused(printer, *queue);
    watchedJobId_ = job->id;
    return {};
}

std::optional<PrintService::Answer> CupsPrintService::watchJob(const QString& printer, bool lastLook)
{
    const auto* cups = std::get_if<CupsLibrary>(&Cups());
    if (cups == nullptr || watchedJobId_ == 0)
        return Answer{};
    const std::optional<Job> job = JobById(*cups, printer, watchedJobId_);
    const auto asked = AskQueue(*cups, printer);
    const Queue* queue = std::get_if<Queue>(&asked);
    std::optional<Answer> answer;
    if (!job || job->state == IPP_JSTATE_COMPLETED)
        answer = Answer{};
    else if (const std::optional<Answer> stopped = Stopped(printer, *job, queue))
        answer = stopped;
    else if (queue && queue->paused)
        answer = Paused(printer, *queue);
    else if (lastLook && job->state == IPP_JSTATE_PROCESSING && queue && !queue->message.isEmpty())
        // The printer is still on this job and says why (a device that does
        // not answer, a jam): the user hears it now rather than at the
        // printer. A job waiting behind others is no news.
        answer = Answer{Answer::Kind::Held,
                        QStringLiteral("the printer %1 has not printed it yet%2").arg(printer, Note(queue->message))};
    else if (lastLook)
        answer = Answer{};
    if (answer)
        watchedJobId_ = 0;
    return answer;
}
