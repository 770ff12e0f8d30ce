#pragma once

#include <QObject>
#include <QPointer>

#include <string_view>

class Form2;
class PlatformServices;
struct CalculationOutcome;

// Owns the output window across its lives: creates it hidden on first use,
// carries out a calculation's outcome on it, and relays its buttons so that
// whoever listens stays connected when the window is built afresh.
class OutcomeRunner : public QObject
{
    Q_OBJECT

public:
    explicit OutcomeRunner(PlatformServices& services);
    ~OutcomeRunner() override;

    // Performs the actions in order; the notes line beside the result has its
    // numbers with decimalSeparator, as the actions have.
    void run(const CalculationOutcome& outcome, std::string_view decimalSeparator);

    // Shows the output window in its current state, not modal, in front.
    void showOutputWindow();

    // The output window, created hidden if it does not exist.
    Form2& outputWindow();
    // The output window if it exists, otherwise null.
    Form2* existingOutputWindow() const;

signals:
    // "Back" on the output window.
    void inputWindowRequested();
    // "Print" on the output window.
    void printRequested();

private:
    PlatformServices& services_;
    QPointer<Form2> form2_;
};
