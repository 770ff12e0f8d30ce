/*
 * Checks what Qt's accessibility layer reports for the input window and the output window of a
 * live WindowSession, querying interfaces the way a screen reader does. Each test gets a fresh
 * session in init, waits for the input window to be exposed, and ends the session in cleanup, so
 * no state carries from one test to the next. Tests that need the output window run a calculation
 * first and then reach the window through the session's runner. Tree walks the input window's
 * interfaces breadth first, which lets the sketch test look at every node of the window at once.
 */
#include "tests/support/WindowSession.h"
#include "tests/support/WindowTestMain.h"

#include "ui/output/FigureBox.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <memory>

namespace
{

// The interface a screen reader gets of widget, through the bridge's own entry point.
QAccessibleInterface* Accessible(QWidget* widget)
{
    // Every check goes through this one call, so each widget is seen as assistive technology sees
    // it, including any interface factory registered with Qt.
    return QAccessible::queryAccessibleInterface(widget);
}

// Every interface reachable from the window's, as a screen reader walks the tree.
QList<QAccessibleInterface*> Tree(QWidget& window)
{
    // The list is also the queue of a breadth-first walk: nodes are appended while it is read, so
    // the loop indexes by position and rereads size() on each pass instead of using iterators that
    // an append could invalidate.
    QList<QAccessibleInterface*> nodes{Accessible(&window)};
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        for (int child = 0; child < nodes[i]->childCount(); ++child)
            nodes << nodes[i]->child(child);
    }
    // The window's own interface comes first, and the walk ends only after the last appended node
    // has had its children read, so a tree of any depth is covered.
    return nodes;
}

}  // namespace

// What assistive technology gets of the two windows: a name for every control,
// the units, one picture for the sketch, the road each figure shows.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so every row gets a fresh pair of windows.
    void init();
    void cleanup();

    void everyFocusableControlHasAName();
    void boxesAreNamedAfterTheirLabelsWithTheirUnits_data();
    void boxesAreNamedAfterTheirLabelsWithTheirUnits();
    void sketchIsOnePicture();
    void visibleFigureDescribesItsRoad_data();
    void visibleFigureDescribesItsRoad();

private:
    // Created in init and handed to EndSession in cleanup.
    std::unique_ptr<WindowSession> session_;
};

void AccessibilityTest::init()
{
    session_ = std::make_unique<WindowSession>();
    QVERIFY(QTest::qWaitForWindowExposed(&session_->form1));
}

void AccessibilityTest::cleanup()
{
    EndSession(session_);
}

void AccessibilityTest::everyFocusableControlHasAName()
{
    // Two lanes of 12 ft, offset 2 ft and 60 mph, with the first option in each of the three
    // frames, so the output window exists for the loop below.
    session_->calculate("2", "12", "2", "60", {"optLane1", "optPav1", "optPCB1"});
    // The casts give both pointers the same type, which the braced list needs to deduce one
    // element type.
    for (QWidget* window :
         {static_cast<QWidget*>(&session_->form1), static_cast<QWidget*>(session_->runner.existingOutputWindow())}) {
        int named = 0;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // Only controls that can take focus are checked. findChildren does not filter on
            // visibility, so hidden controls count too.
            if (control->focusPolicy() == Qt::NoFocus)
                continue;
            const QString name = Accessible(control)->text(QAccessible::Name);
            // The object name in the failure message tells which control lacks a name.
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(control->objectName()));
            // The name must carry no padding: a caption drawn with a trailing space, like the lane
            // count's, must reach the reader trimmed.
            QCOMPARE(name, name.trimmed());
            ++named;
        }
        // Both windows' controls were looked at, the hidden figure boxes with them.
        QVERIFY(named >= 17);
    }
}

void AccessibilityTest::boxesAreNamedAfterTheirLabelsWithTheirUnits_data()
{
    // Each row ties an edit box to its label by object name and gives the label's on-screen text,
    // the accessible name expected from it, and the description, which carries the unit or, for
    // the lane count, the rule for counting lanes.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("project") << "txtPro"
                             << "Label30"
                             << "Project No:"
                             << "Project No"
                             << "";
    // The caption keeps its trailing space on the screen, while the name drops it.
    QTest::newRow("lanes") << "txtLane"
                           << "Label1"
                           << "Number of Lanes (n) "
                           << "Number of Lanes (n)"
                           << "If undivided road, n=total number of lanes; "
                              "If divided road, n= number of lanes in one direction";
    QTest::newRow("width") << "txtWidth"
                           << "Label3"
                           << "Lane Width (w)"
                           << "Lane Width (w)"
                           << "ft";
    QTest::newRow("offset") << "txtL"
                            << "Label6"
                            << "Barrier Offset (L)"
                            << "Barrier Offset (L)"
                            << "ft";
    QTest::newRow("speed") << "txtVd"
                           << "Label4"
                           << "Design Speed (Vd)"
                           << "Design Speed (Vd)"
                           << "Mph";
    // Label1 also names the lane-count label of the input window; this row passes only because the
    // test looks it up in the output window.
    QTest::newRow("result") << "txtdef"
                            << "Label1"
                            << "Maximum Barrier Deflection"
                            << "Maximum Barrier Deflection"
                            << "in";
}

void AccessibilityTest::boxesAreNamedAfterTheirLabelsWithTheirUnits()
{
    QFETCH(QString, box);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(QString, description);

    // Only the result box lives in the output window, so the window is chosen before the lookups,
    // and the same object name can then mean a different widget in each window.
    QWidget& window = box == "txtdef" ? static_cast<QWidget&>(session_->runner.outputWindow())
                                      : static_cast<QWidget&>(session_->form1);
    auto* edit = window.findChild<QLineEdit*>(box);
    auto* labelWidget = window.findChild<QLabel*>(label);
    // Both widgets must be found before anything below dereferences them.
    QVERIFY(edit && labelWidget);
    // The caption shows as it was drawn, without a mnemonic.
    QCOMPARE(labelWidget->text(), caption);
    QCOMPARE(labelWidget->buddy(), edit);

    QAccessibleInterface* accessible = Accessible(edit);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
    // A screen reader also finds the label that the box is labelled by.
    const auto labels = accessible->relations(QAccessible::Label);
    // Each relation pairs the related interface with its relation flags. The label may be one of
    // several, so any match is enough.
    QVERIFY(std::any_of(labels.begin(), labels.end(),
                        [&](const auto& relation) { return relation.first->object() == labelWidget; }));
}

void AccessibilityTest::sketchIsOnePicture()
{
    auto* frame4 = session_->inForm1<QGroupBox>("Frame4");
    // The group box that holds the drawing must present itself as one graphic with no children, so
    // a reader announces one picture instead of its parts.
    QAccessibleInterface* sketch = Accessible(frame4);
    QCOMPARE(sketch->role(), QAccessible::Graphic);
    QCOMPARE(sketch->childCount(), 0);
    QVERIFY(!sketch->text(QAccessible::Name).isEmpty());
    QVERIFY(sketch->imageInterface());
    // The image description must name the barrier offset, written as on the offset's input label.
    QVERIFY(sketch->imageInterface()->imageDescription().contains(QStringLiteral("offset (L)")));
    // Its caption stays on the screen.
    QCOMPARE(frame4->title(), QStringLiteral("Figure"));

    // The tree holds the picture once and none of the lines, circles and labels it is drawn with.
    int pictures = 0;
    for (QAccessibleInterface* node : Tree(session_->form1)) {
        // No node in the input window's whole tree may be a direct child object of the frame; the
        // object name in the message points at any that gets through.
        QVERIFY2(node->object()->parent() != frame4, qPrintable(node->object()->objectName()));
        if (node->role() == QAccessible::Graphic)
            ++pictures;
    }
    // Exactly one graphic node in the input window: the frame itself.
    QCOMPARE(pictures, 1);
    // The frame does hold more than 30 child widgets, so the checks above do not pass merely
    // because it is empty.
    QVERIFY(frame4->findChildren<QWidget*>().size() > 30);
}

void AccessibilityTest::visibleFigureDescribesItsRoad_data()
{
    // Each row picks a lane count and a configuration option, and names the one figure box
    // expected to be visible, with its description.
    QTest::addColumn<QString>("lanes");
    QTest::addColumn<QString>("configuration");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("description");

    QTest::newRow("two lanes") << "2"
                               << "optLane1"
                               << "Pic1"
                               << "2 Lane 2 Way Road, one lane each way";
    QTest::newRow("three undivided") << "3"
                                     << "optLane2"
                                     << "Pic2"
                                     << "3-lane Undivided Road, one lane each way and a shared turn lane";
    QTest::newRow("five undivided") << "5"
                                    << "optLane4"
                                    << "Pic4"
                                    << "5-lane Undivided Road, two lanes each way and a shared turn lane";
    // Under the same divided option, a different figure shows for each lane count: 1 and 3 lanes
    // here.
    QTest::newRow("divided, 1 lane") << "1"
                                     << "optLane5"
                                     << "M1"
                                     << "Multilane divided highway, 1 lane per direction";
    QTest::newRow("divided, 3 lanes") << "3"
                                      << "optLane5"
                                      << "M3"
                                      << "Multilane divided highway, 3 lanes per direction";
}

void AccessibilityTest::visibleFigureDescribesItsRoad()
{
    QFETCH(QString, lanes);
    QFETCH(QString, configuration);
    QFETCH(QString, figure);
    QFETCH(QString, description);

    // Width 12 ft, offset 2 ft and 60 mph in every row; only the lanes and the configuration vary.
    session_->calculate(lanes, "12", "2", "60", {qPrintable(configuration), "optPav1", "optPCB1"});
    Form2* form2 = session_->runner.existingOutputWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form2));
    QStringList showing;
    // Every figure box is checked, shown or hidden: all of them share one name and describe
    // themselves through their tool tip.
    for (FigureBox* box : form2->findChildren<FigureBox*>()) {
        QAccessibleInterface* accessible = Accessible(box);
        QCOMPARE(accessible->role(), QAccessible::Graphic);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Highway Configuration"));
        QCOMPARE(accessible->text(QAccessible::Description), box->toolTip());
        // The accessible state decides what counts as showing, as a screen reader would report it,
        // rather than the widget's own visibility.
        if (!accessible->state().invisible)
            showing << box->objectName() + ": " + accessible->text(QAccessible::Description);
    }
    // A hidden figure is not reported as showing.
    QCOMPARE(showing, QStringList{figure + ": " + description});
}

WINDOW_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
