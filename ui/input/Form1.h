#pragma once

#include "calculation/CalculationInputs.h"
#include "ui/common/PannedPanel.h"

#include <QWidget>

class PlatformServices;
class QButtonGroup;
class QFrame;
class QLineEdit;
class QRadioButton;

// The input window: the texts and options of a calculation, a sketch of the
// road, and the buttons that calculate, show the output window and explain.
// Two scroll bars pan the content. It says what the user asks for; what
// follows is wired elsewhere.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(PlatformServices& services);

    // The texts (UTF-8) and selections as they stand.
    CalculationInputs inputs() const;
    // A box's text exactly as it stands, and the project number's.
    QString text(InputBox box) const;
    QString projectNumber() const;

    // Shows the window, not modal, in front.
    void bringToFront();
    // Puts the focus in a box, for the user to correct it.
    void focusBox(InputBox box);

signals:
    // "Calculate Maximum Deflection".
    void calculateRequested();
    // "Forward".
    void forwardRequested();
    // A text or selection that the calculation reads has changed.
    void inputsChanged();

protected:
    // Closing the input window ends the program, the output window with it.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildContent();
    void explain();
    QLineEdit* box(InputBox box) const;
    void panHorizontally(int value);
    void panVertically(int value);

    PlatformServices& services_;
    PannedPanel panned_;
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
};
