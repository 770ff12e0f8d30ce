#pragma once

#include "services/PrintDialog.h"
#include "tests/support/FakeServices.h"
#include "ui/app/Application.h"
#include "ui/app/OutcomeRunner.h"
#include "ui/common/SilentPrintService.h"
#include "ui/input/Form1.h"
#include "ui/output/Form2.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

// Answers the printer dialog for the user: cancels, or prints with the
// orientation in choice to the system printer named in printerName, or when
// that is empty to the PDF file named in pdfPath, with the design sheet and
// clear space of its options tab.
class FakePrintDialog : public PrintDialog
{
public:
    std::optional<PrintChoice> choose(QPrinter& printer) override
    {
        ++shown;
        if (choice && printerName.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfPath);
        } else if (choice) {
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setPrinterName(printerName);
            // As the platform's dialog does on choosing a printer: its paper.
            printer.setPageSize(QPrinterInfo(printer).defaultPageSize());
        }
        if (!choice)
            return std::nullopt;
        return PrintChoice{*choice, designSheet, clearSpace};
    }

    void forgetClearSpace() override { ++forgotten; }

    std::optional<QPageLayout::Orientation> choice = QPageLayout::Portrait;
    bool designSheet = false;
    std::optional<double> clearSpace;
    QString pdfPath;
    QString printerName;
    int shown = 0;
    int forgotten = 0;  // how often a new result made it forget the clear space
};

// The day the window tests print their design sheets on.
inline QDate SessionDate()
{
    return {2026, 3, 14};
}

// The program as main builds it, with the fake services, the print service
// given (by default one that asks nothing, enough for prints to files), a
// clock that always says SessionDate(), the input window shown and a watch that closes any modal window a test did not
// expect, so that such a window fails the test instead of hanging it.
class WindowSession
{
public:
    explicit WindowSession(PrintService* systemPrintService = nullptr)
        : application(services, printDialog, systemPrintService ? *systemPrintService : printService, &SessionDate)
        , runner(application.runner())
        , form1(application.inputWindow())
    {
        QObject::connect(&modalWatch, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                unexpectedModals << modal->windowTitle();
                modal->close();
            }
        });
        modalWatch.start(50);
        application.start();
    }

    template <typename Control>
    Control* inForm1(const char* name)
    {
        return form1.findChild<Control*>(QLatin1String(name));
    }

    // A user's input on the input window: replaces a box's text by typing,
    // clicks an option by its circle, clicks a button.
    void type(const char* box, const QString& text)
    {
        auto* edit = inForm1<QLineEdit>(box);
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    void select(const char* option)
    {
        auto* button = inForm1<QRadioButton>(option);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        QVERIFY(button->isChecked());
    }

    void click(const char* button)
    {
        auto* pushButton = inForm1<QPushButton>(button);
        QVERIFY(pushButton);
        QTest::mouseClick(pushButton, Qt::LeftButton);
    }

    // Types the four numbers, selects the options and presses Calculate.
    void calculate(const QString& lanes, const QString& width, const QString& offset, const QString& speed,
                   std::initializer_list<const char*> options)
    {
        type("txtLane", lanes);
        type("txtWidth", width);
        type("txtL", offset);
        type("txtVd", speed);
        for (const char* option : options)
            select(option);
        click("Command1");
    }

    template <typename Control>
    Control* inForm2(const char* name)
    {
        Form2* form2 = runner.existingOutputWindow();
        return form2 ? form2->findChild<Control*>(QLatin1String(name)) : nullptr;
    }

    FakeServices services;
    FakePrintDialog printDialog;
    SilentPrintService printService;
    Application application;
    OutcomeRunner& runner;
    Form1& form1;
    QTimer modalWatch;
    QStringList unexpectedModals;
};

// Ends a test's session; a modal window that the test did not expect fails it.
inline void EndSession(std::unique_ptr<WindowSession>& session)
{
    const QStringList unexpected = session->unexpectedModals;
    session.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(QStringLiteral("unexpected modal windows: ") + unexpected.join(", ")));
}

// The names of the widgets that Tab visits in window, in order.
inline QStringList TabOrder(QWidget& window)
{
    QStringList names;
    for (QWidget* widget = window.nextInFocusChain(); widget != &window; widget = widget->nextInFocusChain()) {
        if (widget->focusPolicy() & Qt::TabFocus)
            names << widget->objectName();
    }
    return names;
}
