/*
 * Keeps the one result that Print may use and turns the input window's requests into calculations
 * and printouts. Calculate reads the inputs, runs the calculation and hands the outcome's actions
 * to the runner. It keeps the inputs and findings only when a deflection is shown. Any edit to the
 * inputs empties that result and the output window's text, so Print then shows a message instead
 * of printing.
 */
#include "ui/app/Application.h"

#include "calculation/CalculateMaximumDeflection.h"
#include "calculation/CalculationMessages.h"
#include "services/PlatformServices.h"
#include "ui/output/Form2.h"

#include <QLocale>

namespace
{

// The user's, for every number the windows and the printed pages show.
std::string DecimalSeparator()
{
    return QLocale().decimalPoint().toStdString();
}

}  // namespace

Application::Application(PlatformServices& services, PrintDialog& printDialog, PrintService& printService,
                         std::function<QDate()> today)
    : services_(services)
    , runner_(services)
    , printer_(printDialog, printService, services, std::move(today))
    , form1_(services)
{
    // Calculate and input edits come to this object. Forward, Back and the output window's Print
    // pass between the windows.
    QObject::connect(&form1_, &Form1::calculateRequested, &form1_, [this] { calculate(); });
    QObject::connect(&form1_, &Form1::forwardRequested, &runner_, &OutcomeRunner::showOutputWindow);
    QObject::connect(&form1_, &Form1::inputsChanged, &form1_, [this] { clearResult(); });
    QObject::connect(&runner_, &OutcomeRunner::inputWindowRequested, &form1_, &Form1::bringToFront);
    QObject::connect(&runner_, &OutcomeRunner::printRequested, &form1_, [this] { print(); });
}

void Application::start()
{
    form1_.show();
}

std::optional<ReportPageContent> Application::reportPage() const
{
    if (!shown_)
        return std::nullopt;
    return ReportPageOf(shown_->inputs, shown_->findings, form1_.projectNumber().toStdString(), DecimalSeparator());
}

void Application::calculate()
{
    CalculationInputs inputs = form1_.inputs();
    // The inputs carry the mark as one character: a comma when the locale's separator is a comma,
    // a period for anything else.
    inputs.decimalMark = DecimalSeparator() == "," ? ',' : '.';
    const CalculationOutcome outcome = CalculateMaximumDeflection(inputs, DecimalSeparator());
    // Reset first, so a calculation that ends in a message leaves nothing for Print.
    shown_.reset();
    if (outcome.findings.deflectionShown())
        shown_ = ShownResult{inputs, outcome.findings};
    runner_.run(outcome, DecimalSeparator());
    printer_.resultChanged();
    if (outcome.findings.boxToCorrect)
        form1_.focusBox(*outcome.findings.boxToCorrect);
}

void Application::print()
{
    // Only a result that the inputs as they stand produced goes on paper.
    const std::optional<ReportPageContent> page = reportPage();
    if (!page) {
        services_.showMessage(QString::fromUtf8(NoResultToPrintText.data(), NoResultToPrintText.size()));
        return;
    }
    printer_.print(*page, shown_->inputs, shown_->findings);
}

void Application::clearResult()
{
    shown_.reset();
    if (Form2* form2 = runner_.existingOutputWindow())
        form2->setResultText(QString());
    printer_.resultChanged();
}
