#include "tests/support/WindowSession.h"
#include "tests/support/WindowTestMain.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

// The two windows worked with the keyboard alone: keys go to whatever has the
// focus, as they do for a user.
class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void arrowKeysSelectAsTheyMoveWithinAFrame();
    void spaceSelectsTheFocusedOption();
    void everyButtonActsOnSpaceAndEnter_data();
    void everyButtonActsOnSpaceAndEnter();
    void calculateWithTheKeyboardAlone();
    void tabReachesEveryControlAndShowsWhereTheFocusIs();

private:
    static void press(Qt::Key key);
    static QString focused();
    void tabTo(const char* name);

    std::unique_ptr<WindowSession> session_;
};

void KeyboardTest::init()
{
    session_ = std::make_unique<WindowSession>();
    QVERIFY(QTest::qWaitForWindowActive(&session_->form1));
}

void KeyboardTest::cleanup()
{
    EndSession(session_);
}

void KeyboardTest::press(Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key);
}

QString KeyboardTest::focused()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// Tabs forward until name has the focus.
void KeyboardTest::tabTo(const char* name)
{
    for (int i = 0; i < 30 && focused() != QLatin1String(name); ++i)
        press(Qt::Key_Tab);
    QCOMPARE(focused(), QLatin1String(name));
}

void KeyboardTest::arrowKeysSelectAsTheyMoveWithinAFrame()
{
    tabTo("optLane1");
    QVERIFY(!session_->inForm1<QRadioButton>("optLane1")->isChecked());
    // Nothing is selected in the frame yet: the first arrow already selects.
    // An arrow stays inside its frame, and at the frame's end goes nowhere.
    const std::pair<Qt::Key, const char*> moves[] = {
        {Qt::Key_Down, "optLane2"}, {Qt::Key_Down, "optLane3"}, {Qt::Key_Down, "optLane4"}, {Qt::Key_Up, "optLane3"},
        {Qt::Key_Tab, "optPav1"},   {Qt::Key_Down, "optPav2"},  {Qt::Key_Down, "optPav2"},
    };
    for (const auto& [key, option] : moves) {
        press(key);
        QCOMPARE(focused(), QLatin1String(option));
        QVERIFY2(key == Qt::Key_Tab || session_->inForm1<QRadioButton>(option)->isChecked(), option);
    }
    // The other frame kept its selection.
    QVERIFY(session_->inForm1<QRadioButton>("optLane3")->isChecked());
}

// Tab enters a frame with nothing selected on its first option.
void KeyboardTest::spaceSelectsTheFocusedOption()
{
    for (const char* option : {"optLane1", "optPav1", "optPCB1"}) {
        tabTo(option);
        QVERIFY2(!session_->inForm1<QRadioButton>(option)->isChecked(), option);
        press(Qt::Key_Space);
        QVERIFY2(session_->inForm1<QRadioButton>(option)->isChecked(), option);
    }
}

void KeyboardTest::everyButtonActsOnSpaceAndEnter_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    for (const char* button : {"Command1", "Command2", "Command3", "Back", "cmdPrinter", "Exit"}) {
        for (const auto& [keyName, key] : {std::pair{"Space", Qt::Key_Space}, std::pair{"Return", Qt::Key_Return},
                                           std::pair{"keypad Enter", Qt::Key_Enter}})
            QTest::addRow("%s, %s", button, keyName) << button << int(key);
    }
}

void KeyboardTest::everyButtonActsOnSpaceAndEnter()
{
    QFETCH(QString, button);
    QFETCH(int, key);

    session_->printDialog.choice.reset();
    auto* pushButton = session_->inForm1<QPushButton>(qPrintable(button));
    if (!pushButton) {
        session_->click("Command2");
        Form2* form2 = session_->runner.existingOutputWindow();
        QVERIFY(QTest::qWaitForWindowActive(form2));
        pushButton = form2->findChild<QPushButton*>(button);
    }
    QVERIFY(pushButton);
    pushButton->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), pushButton);
    int clicks = 0;
    connect(pushButton, &QPushButton::clicked, [&clicks] { ++clicks; });
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(pushButton, Qt::Key(key), modifiers);
    QCOMPARE(clicks, 1);
}

// The whole road of a calculation by Tab, Space, typing and Enter, as the
// designed tab order leads a user through the input window.
void KeyboardTest::calculateWithTheKeyboardAlone()
{
    QCOMPARE(focused(), QStringLiteral("Picture1"));
    const std::pair<const char*, QString> steps[] = {
        {"optLane1", {}},   {"optPav1", {}}, {"optPCB1", {}}, {"txtLane", "2"},
        {"txtWidth", "12"}, {"txtL", "2"},   {"txtVd", "60"},
    };
    for (const auto& [control, typed] : steps) {
        press(Qt::Key_Tab);
        QCOMPARE(focused(), QLatin1String(control));
        if (typed.isEmpty())
            press(Qt::Key_Space);
        else
            QTest::keyClicks(QApplication::focusWidget(), typed);
    }
    press(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("Command1"));
    press(Qt::Key_Return);

    Form2* form2 = session_->runner.existingOutputWindow();
    QVERIFY(form2);
    QTRY_COMPARE(QApplication::activeWindow(), form2);
    QCOMPARE(form2->resultText(), QStringLiteral("35.89044"));
    QVERIFY(session_->services.messages.isEmpty());

    // The result has the focus, for a screen reader to read at once; the
    // keyboard goes on to the figure, then Back to the input window, which
    // has its focus where the user left it.
    QCOMPARE(focused(), QStringLiteral("txtdef"));
    tabTo("Pic1");
    tabTo("Back");
    press(Qt::Key_Space);
    QTRY_COMPARE(QApplication::activeWindow(), &session_->form1);
    QCOMPARE(focused(), QStringLiteral("Command1"));
}

// Each control Tab reaches looks different while it has the focus: the user
// always sees where the keys go.
void KeyboardTest::tabReachesEveryControlAndShowsWhereTheFocusIs()
{
    // With a figure shown, as Tab finds it after a calculation.
    session_->calculate("2", "12", "2", "60", {"optLane1", "optPav1", "optPCB1"});
    for (QWidget* window :
         {static_cast<QWidget*>(&session_->form1), static_cast<QWidget*>(session_->runner.existingOutputWindow())}) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QStringList expected;
        for (const QString& name : TabOrder(*window)) {
            if (window->findChild<QWidget*>(name)->isVisible())
                expected << name;
        }
        QStringList reached;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QWidget* control = QApplication::focusWidget();
            const QImage withFocus = control->grab().toImage();
            press(Qt::Key_Tab);
            QVERIFY2(control->grab().toImage() != withFocus, qPrintable(control->objectName()));
            reached << control->objectName();
        }
        reached.sort();
        expected.sort();
        QCOMPARE(reached, expected);
    }
}

WINDOW_TEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
