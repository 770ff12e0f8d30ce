#pragma once

#include <QPageLayout>

#include <optional>

class QPrinter;

// The printer dialog, behind an interface of our own so that every path of a
// print can be driven without a human or a display.
class PrintDialog
{
public:
    virtual ~PrintDialog() = default;

    // Shows the dialog for printer (modal). Returns the orientation the user
    // chose, or nothing when the dialog was cancelled.
    virtual std::optional<QPageLayout::Orientation> choose(QPrinter& printer) = 0;
};
