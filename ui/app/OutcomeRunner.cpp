/*
 * Carries out a calculation outcome's actions in order, on an output window made on first use and
 * deleted with the runner. That window's Back and Print buttons are forwarded as this runner's own
 * signals.
 */
#include "ui/app/OutcomeRunner.h"

#include "calculation/CalculationOutcome.h"
#include "services/PlatformServices.h"
#include "ui/output/Form2.h"

OutcomeRunner::OutcomeRunner(PlatformServices& services)
    : services_(services)
{
}

OutcomeRunner::~OutcomeRunner()
{
    delete form2_.data();
}

void OutcomeRunner::run(const CalculationOutcome& outcome, std::string_view decimalSeparator)
{
    using Kind = CalculationAction::Kind;
    for (const CalculationAction& action : outcome.actions) {
        switch (action.kind) {
        case Kind::ShowFigure:
            outputWindow().showFigure(action.figure);
            break;
        case Kind::HideAllFigures:
            outputWindow().showFigure(std::nullopt);
            break;
        case Kind::SetResultText:
            outputWindow().setResultText(QString::fromStdString(action.text),
                                         QString::fromStdString(NotesText(
                                             outcome.findings.notes, outcome.findings.rangeNotes, decimalSeparator)));
            break;
        // Messages and notes are shown alike, through the platform services.
        case Kind::Message:
        case Kind::Note:
            services_.showMessage(QString::fromStdString(action.text));
            break;
        case Kind::ShowOutputWindow:
            showOutputWindow();
            break;
        }
    }
}

void OutcomeRunner::showOutputWindow()
{
    outputWindow().bringToFront();
}

Form2& OutcomeRunner::outputWindow()
{
    if (!form2_) {
        form2_ = new Form2(services_);
        connect(form2_, &Form2::backRequested, this, &OutcomeRunner::inputWindowRequested);
        connect(form2_, &Form2::printRequested, this, &OutcomeRunner::printRequested);
    }
    return *form2_;
}

Form2* OutcomeRunner::existingOutputWindow() const
{
    // Null until a window has been made, so clearing a result never creates one.
    return form2_;
}
