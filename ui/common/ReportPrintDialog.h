#pragma once

#include <QPrintDialog>
#include <QString>

#include <optional>

class PlatformServices;
class QCheckBox;
class QLineEdit;
class QPrinter;
class QWidget;

// The platform's printer dialog with a tab of the program's own, "Design
// sheet": "Add the design sheet" and "Clear space behind the barrier (in)",
// a field that keeps every character typed. Print is refused, with the
// dialog left open as it stands and the focus on the field to mend, for a
// clear space that is no number of 0 or more and for a file that cannot be
// written (with the system's reason, before the toolkit's own guess). The
// dialog's title and texts stay the toolkit's; the tab's are the program's.
class ReportPrintDialog : public QPrintDialog
{
public:
    ReportPrintDialog(QPrinter& printer, PlatformServices& services, bool designSheet, const QString& clearSpace,
                      QWidget* parent);

    bool designSheet() const;
    QString clearSpaceText() const;
    // The clear space read from its field; empty when there is none to read.
    std::optional<double> clearSpace() const;
    // Whether Print was pressed at all, refused or not.
    bool printPressed() const { return printPressed_; }

    void done(int result) override;

private:
    // Each says why Print cannot go on and shows the field to mend, or gives
    // false.
    bool refuseClearSpace();
    bool refuseFile();
    void showOptionsTab();

    PlatformServices& services_;
    QWidget* options_;
    QCheckBox* designSheet_;
    QLineEdit* clearSpace_;
    bool printPressed_ = false;
};
