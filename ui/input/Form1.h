#pragma once

#include "calculation/CalculationInputs.h"

#include <QWidget>

class OutcomeRunner;
class PlatformServices;
class ReportPrinter;
struct ReportContent;
class QButtonGroup;
class QFrame;
class QLineEdit;
class QRadioButton;
class QScrollBar;

// The input window: the texts and options of a calculation, a sketch of the
// road, and the buttons that calculate, show the output window and explain.
// Two scroll bars pan the content.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    Form1(OutcomeRunner& runner, PlatformServices& services, ReportPrinter& printer);

    // The texts (UTF-8) and selections as they stand.
    CalculationInputs inputs() const;
    // What the report prints from this window and the output window, as they
    // stand now.
    ReportContent reportContent() const;

protected:
    // Closing the input window ends the program, the output window with it.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildContent();
    void buildOptions();
    void buildSketch(QWidget* frame4);
    void chainTabOrder();
    void calculate();
    void explain();
    void printReport();
    void bringToFront();
    void panHorizontally(int value);
    void panVertically(int value);
    void placePanel();

    OutcomeRunner& runner_;
    PlatformServices& services_;
    ReportPrinter& printer_;
    QScrollBar* hScroll1_ = nullptr;
    QScrollBar* vScroll1_ = nullptr;
    QFrame* picture1_ = nullptr;
    QFrame* picture2_ = nullptr;
    QLineEdit* txtPro_ = nullptr;
    QLineEdit* txtLane_ = nullptr;
    QLineEdit* txtWidth_ = nullptr;
    QLineEdit* txtL_ = nullptr;
    QLineEdit* txtVd_ = nullptr;
    QButtonGroup* configurations_ = nullptr;
    QButtonGroup* pavements_ = nullptr;
    QRadioButton* optPCB1_ = nullptr;
    // The panel's position in twips, kept in single precision as the layout units are.
    float panelLeft_ = 0;
    float panelTop_ = 0;
};
