#pragma once

#include <QPageLayout>

#include <optional>

class QPrinter;

// What the user chose in the printer dialog beside the printer: the
// orientation, and on the dialog's options tab whether to add the design
// sheet and the clear space behind the barrier it is to judge.
struct PrintChoice
{
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    bool designSheet = false;
    std::optional<double> clearSpace;  // in; empty when the field was left empty

    friend bool operator==(const PrintChoice&, const PrintChoice&) = default;
};

// The printer dialog, behind an interface of our own so that every path of a
// print can be driven without a human or a display.
class PrintDialog
{
public:
    virtual ~PrintDialog() = default;

    // Shows the dialog for printer (modal). Returns what the user chose, or
    // nothing when the dialog was cancelled.
    virtual std::optional<PrintChoice> choose(QPrinter& printer) = 0;

    // A new result is shown: the clear space typed for the last site is not
    // offered for the next.
    virtual void forgetClearSpace() = 0;
};
