#include "ui/app/Application.h"

#include "calculation/CalculateMaximumDeflection.h"
#include "report/ReportBuilder.h"
#include "services/PlatformServices.h"
#include "ui/output/Form2.h"

#include <QLocale>

Application::Application(PlatformServices& services, PrintDialog& printDialog, PrintService& printService,
                         std::function<QDate()> today)
    : services_(services)
    , runner_(services)
    , printer_(printDialog, printService, services, std::move(today))
    , form1_(services)
{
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

ReportContent Application::reportContent() const
{
    const CalculationInputs inputs = form1_.inputs();
    ReportSource source;
    source.projectNumber = form1_.projectNumber();
    for (std::size_t k = 0; k < InputBoxCount; ++k)
        source.texts[k] = form1_.text(static_cast<InputBox>(k));
    source.configuration = inputs.configuration;
    source.pavement = inputs.pavement;
    source.barrierTypeSelected = inputs.barrierTypeSelected;
    if (const Form2* form2 = runner_.existingOutputWindow()) {
        source.resultText = form2->resultText();
        source.shownFigure = form2->shownFigure();
        source.notes = form2->readingNotes();
        source.rangeNotes = form2->rangeNotes();
    }
    return BuildReportContent(source);
}

void Application::calculate()
{
    const CalculationOutcome outcome =
        CalculateMaximumDeflection(form1_.inputs(), QLocale().decimalPoint().toStdString());
    runner_.run(outcome);
    printer_.resultChanged();
    if (outcome.findings.boxToCorrect)
        form1_.focusBox(*outcome.findings.boxToCorrect);
}

void Application::print()
{
    // Only a result that the inputs as they stand produced goes on paper.
    const Form2* form2 = runner_.existingOutputWindow();
    if (!form2 || form2->resultText().isEmpty()) {
        services_.showMessage(QStringLiteral("No result to print: press Calculate Maximum Deflection first."));
        return;
    }
    // The inputs as they stand gave the result shown: a design sheet redoes them.
    const CalculationInputs inputs = form1_.inputs();
    printer_.print(reportContent(), inputs, FindMaximumDeflection(inputs, QLocale().decimalPoint().toStdString()));
}

void Application::clearResult()
{
    if (Form2* form2 = runner_.existingOutputWindow())
        form2->setResultText(QString());
    printer_.resultChanged();
}
