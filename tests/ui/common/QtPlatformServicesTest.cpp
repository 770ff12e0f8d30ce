#include "ui/common/QtPlatformServices.h"

#include "tests/support/WindowTestMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace
{

// A window whose close handler asks to end the program, as the input window's does.
class EndingWindow : public QWidget
{
public:
    explicit EndingWindow(PlatformServices& services)
        : services_(services)
    {
    }

    int closeEvents = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closeEvents;
        event->accept();
        services_.endProgram();
    }

private:
    PlatformServices& services_;
};

}  // namespace

// The real message box and the real end of the program, answered by timers.
class QtPlatformServicesTest : public QObject
{
    Q_OBJECT

private slots:
    void messageIsAnApplicationModalBoxWithTitleTextAndOkOnly()
    {
        QtPlatformServices services(QStringLiteral("PCB Deflection Calculator"));
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::Critical;
        Qt::WindowModality modality = Qt::NonModal;
        QStringList buttons;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            modality = box->windowModality();
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            box->button(QMessageBox::Ok)->click();
        });
        services.showMessage(QStringLiteral("Lane width read as 12"));

        QCOMPARE(title, QStringLiteral("PCB Deflection Calculator"));
        QCOMPARE(text, QStringLiteral("Lane width read as 12"));
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(modality, Qt::ApplicationModal);
        QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    }

    // After the box the keyboard goes on where it was: on the control that had
    // the focus, in the window that was active, whatever the window system
    // brought forward while the box was open.
    void focusReturnsToTheControlOfTheActiveWindow()
    {
        QtPlatformServices services(QStringLiteral("PCB Deflection Calculator"));
        QWidget window;
        // Activating the window would focus the first box; the user is in the second.
        new QLineEdit(&window);
        auto* second = new QLineEdit(&window);
        second->move(0, 40);
        QWidget other;
        window.show();
        other.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        second->setFocus();
        QCOMPARE(QApplication::focusWidget(), second);

        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            other.activateWindow();
            box->button(QMessageBox::Ok)->click();
        });
        services.showMessage(QStringLiteral("Lane width read as 12"));

        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QCOMPARE(QApplication::focusWidget(), second);
    }

    // Closing every window makes the input window ask to end once more; the
    // program still ends once, and leaves its event loop.
    void endingClosesEveryWindowOnceAndLeavesTheLoop()
    {
        QtPlatformServices services(QStringLiteral("PCB Deflection Calculator"));
        EndingWindow window(services);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTimer::singleShot(0, [&] { services.endProgram(); });
        // Should the loop not be left, this ends it and fails below.
        bool leftByTimeout = false;
        QTimer::singleShot(5000, [&] {
            leftByTimeout = true;
            QApplication::exit(1);
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!leftByTimeout);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.closeEvents, 1);
    }
};

WINDOW_TEST_MAIN(QtPlatformServicesTest)
#include "QtPlatformServicesTest.moc"
