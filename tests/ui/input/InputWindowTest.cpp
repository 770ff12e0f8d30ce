/*
 * Tests drive the input window Form1 and its output window Form2 through a WindowSession that the
 * tests rebuild each time: init creates the session and waits until Form1 is on screen, and
 * cleanup destroys it and fails if a modal window appeared that no test asked for. The tests type
 * into boxes, select options and click buttons by object name, then check what was recorded in
 * session_->services.messages and endRequests along with the widgets' texts, visibility, focus and
 * positions. Small helpers enter a road, read the result box and list the figures Form2 shows. The
 * C locale is the default unless a test sets another.
 */
#include "tests/support/WindowSession.h"
#include "tests/support/WindowTestMain.h"

#include "calculation/CalculationMessages.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>

#include <memory>

namespace
{

// Compared verbatim with the recorded messages, so a change to the window's wording must be made
// here too.
const QString LaneCountWarning =
    QStringLiteral("Warning!: The number of lanes entered is not equal to the nb of lanes selected");
const QString TooManyLanes =
    QStringLiteral("The number of lanes for both divided and undivided roadways should be less than or equal to 5!");
// Taken from the calculation layer's own text, using its explicit length, so this test follows
// that wording instead of repeating it.
const QString Overflow = QString::fromUtf8(OverflowText.data(), static_cast<qsizetype>(OverflowText.size()));

// The figure widgets of the output window, in the order that shownFigures reports them.
const QStringList FigureNames = {"Pic1", "Pic2", "Pic3", "Pic4", "M1", "M2", "M3", "M4", "M5"};

// The road used where the value itself does not matter: D = 1.5 × 4 + 2 = 8 ft
// at 30 mph, 22.99916 in on asphalt and 16.64115 in on concrete.
struct Road
{
    // Tests replace single fields with designated initializers and keep the rest; enter({.width =
    // "4,5"}) still types 2 lanes, offset 2 and speed 30.
    QString lanes = QStringLiteral("2");
    QString width = QStringLiteral("4");
    QString offset = QStringLiteral("2");
    QString speed = QStringLiteral("30");
};

}  // namespace

// Each slot runs between init and cleanup, so every test and every data row starts with new
// windows and an empty message log.
class InputWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsEmptyWithNothingSelected();
    void tabVisitsTheControlsInDesignedOrder();
    void sketchHoldsEveryNamedElement();
    void sketchShapesAreDrawnWholeInsideTheirBoxes();
    void everyCaptionFitsItsControl();
    void whatTheUserSees_data();
    void whatTheUserSees();
    void forwardBeforeAnyCalculationShowsAnEmptyOutputWindow();
    void backThenForwardKeepsTheOutputWindowAsItWas();
    void laterCalculationsReplaceOrKeepTheFigure();
    void resultStaysUntilAnInputChanges();
    void resultUsesTheRegionalDecimalSeparator();
    void boxesReadWithTheRegionalDecimalMark_data();
    void boxesReadWithTheRegionalDecimalMark();
    void explanationsShowsTheNoteAndChangesNothing();
    void textsNotReadWholeAreToldBeforeTheResult();
    void pasteKeepsTheFirstCell_data();
    void pasteKeepsTheFirstCell();
    void scrollBarsPanTheContent();
    void closingTheInputWindowEndsTheProgram();

private:
    void enter(const Road& road);
    QString resultText();
    QStringList shownFigures();

    // Owned here so that cleanup can destroy all windows of one test before the next init builds
    // new ones.
    std::unique_ptr<WindowSession> session_;
};

void InputWindowTest::init()
{
    // Several tests set a German or US default locale; resetting it before the session is built
    // keeps that from leaking into the next test.
    QLocale::setDefault(QLocale::c());
    session_ = std::make_unique<WindowSession>();
    QVERIFY(QTest::qWaitForWindowExposed(&session_->form1));
}

void InputWindowTest::cleanup()
{
    // Copied first because reset destroys the session that holds the list; the check comes after
    // the reset so the windows are gone even when it fails.
    const QStringList unexpected = session_->unexpectedModals;
    session_.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(QStringLiteral("unexpected modal windows: ") + unexpected.join(", ")));
}

// Fills the four number boxes in this order and selects no option, leaving that to each test.
void InputWindowTest::enter(const Road& road)
{
    session_->type("txtLane", road.lanes);
    session_->type("txtWidth", road.width);
    session_->type("txtL", road.offset);
    session_->type("txtVd", road.speed);
}

// Gives an empty string while no output window exists, so rows where nothing is computed can
// compare against "".
QString InputWindowTest::resultText()
{
    auto* box = session_->inForm2<QLineEdit>("txtdef");
    return box ? box->text() : QString();
}

// Uses isHidden, a figure's own flag, not isVisible; a figure counts as shown even when Form2
// itself is hidden, as in the lane-count mismatch row that expects Pic2.
QStringList InputWindowTest::shownFigures()
{
    QStringList shown;
    for (const QString& name : FigureNames) {
        auto* box = session_->inForm2<QWidget>(qPrintable(name));
        if (box && !box->isHidden())
            shown << name;
    }
    return shown;
}

void InputWindowTest::startsEmptyWithNothingSelected()
{
    Form1& form1 = session_->form1;
    QCOMPARE(form1.windowTitle(), QStringLiteral("Form1"));
    // Equal minimum and maximum sizes make the window fixed at 800 × 456, and it has no minimize
    // or maximize button.
    QCOMPARE(form1.size(), QSize(800, 456));
    QCOMPARE(form1.minimumSize(), form1.maximumSize());
    QVERIFY(!(form1.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    for (const char* box : {"txtPro", "txtLane", "txtWidth", "txtL", "txtVd"})
        QVERIFY2(session_->inForm1<QLineEdit>(box)->text().isEmpty(), box);
    for (QRadioButton* option : form1.findChildren<QRadioButton*>())
        QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
    QCOMPARE(session_->inForm1<QWidget>("Picture1")->pos(), QPoint(0, 0));
    // No output window exists until Forward or Calculate needs one.
    QVERIFY(session_->runner.existingOutputWindow() == nullptr);
}

void InputWindowTest::tabVisitsTheControlsInDesignedOrder()
{
    const QStringList expected = {"Picture1", "optLane1", "optLane2", "optLane3", "optLane4", "optLane5", "optPav1",
                                  "optPav2",  "optPCB1",  "txtLane",  "txtWidth", "txtL",     "txtVd",    "Command1",
                                  "Command2", "Text1",    "Command3", "VScroll1", "HScroll1", "Picture2", "txtPro"};
    // TabOrder returns the object names along the focus chain; the 21 names include the scroll
    // bars and both panels.
    QCOMPARE(TabOrder(session_->form1), expected);
}

void InputWindowTest::sketchHoldsEveryNamedElement()
{
    // Frame4 must directly parent 38 elements: three labels, 15 lines and 20 shapes.
    auto* frame4 = session_->inForm1<QWidget>("Frame4");
    QVERIFY(frame4);
    QStringList names = {"Label7", "Label8", "Label10"};
    for (int i = 1; i <= 15; ++i)
        names << QStringLiteral("Line%1").arg(i);
    for (int i = 1; i <= 20; ++i)
        names << QStringLiteral("Shape%1").arg(i);
    for (const QString& name : names) {
        auto* element = session_->inForm1<QWidget>(qPrintable(name));
        QVERIFY2(element && element->parentWidget() == frame4, qPrintable(name));
    }
    // The bracket lies on the panel itself, between the lane-count box and its notes.
    for (const char* name : {"Line16", "Line17", "Line18", "Line19"}) {
        auto* element = session_->inForm1<QWidget>(name);
        QVERIFY2(element && element->parentWidget() == session_->inForm1<QWidget>("Picture1"), name);
    }
}

void InputWindowTest::sketchShapesAreDrawnWholeInsideTheirBoxes()
{
    // The outline must touch all four edges of its box: a shape drawn one
    // pixel too large loses its right and bottom edges to the clip.
    for (int i = 1; i <= 20; ++i) {
        auto* shape = session_->inForm1<QWidget>(qPrintable(QStringLiteral("Shape%1").arg(i)));
        QVERIFY(shape);
        // Converted to grayscale so one threshold, a gray value below 128, tells outline ink from
        // the background.
        const QImage image = shape->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
        // Stops at the first dark pixel in row y; an all-light row means that edge of the outline
        // was clipped.
        const auto inkInRow = [&image](int y) {
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
            return false;
        };
        const auto inkInColumn = [&image](int x) {
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
            return false;
        };
        const QString name = shape->objectName();
        // Only the outermost rows and columns are looked at, which is where a shape one pixel too
        // large loses its edge.
        QVERIFY2(inkInRow(0) && inkInRow(image.height() - 1), qPrintable(name));
        QVERIFY2(inkInColumn(0) && inkInColumn(image.width() - 1), qPrintable(name));
    }
}

void InputWindowTest::everyCaptionFitsItsControl()
{
    // Forward is clicked first so the output window exists and its captions are checked too.
    session_->click("Command2");
    QList<QWidget*> controls = session_->form1.findChildren<QWidget*>();
    controls += session_->runner.outputWindow().findChildren<QWidget*>();
    int checked = 0;
    for (QWidget* control : controls) {
        const QFontMetrics metrics(control->font());
        const QString name = control->objectName();
        if (auto* label = qobject_cast<QLabel*>(control)) {
            // Wrapped as the label wraps it, the lines must fit its height and every word its width.
            const QRect inside = label->contentsRect();
            // The label's own alignment plus word wrap gives the same line breaks the label draws.
            const int flags = int(label->alignment()) | Qt::TextWordWrap;
            QVERIFY2(metrics.boundingRect(inside, flags, label->text()).height() <= inside.height(), qPrintable(name));
            // A single word wider than the label would overflow however it is wrapped.
            for (const QString& word : label->text().split(' ', Qt::SkipEmptyParts))
                QVERIFY2(metrics.horizontalAdvance(word) <= inside.width(), qPrintable(name));
        } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
            const QStyle* style = option->style();
            // The text starts after the round indicator and the style's gap, so both are added to
            // the caption's width.
            const int indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
                                  style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option);
            QVERIFY2(indicator + metrics.horizontalAdvance(option->text()) <= option->width(), qPrintable(name));
            QVERIFY2(metrics.height() <= option->height(), qPrintable(name));
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            // The style's button margin is reserved on both sides of the caption.
            QVERIFY2(metrics.horizontalAdvance(button->text()) + 2 * margin <= button->width(), qPrintable(name));
            QVERIFY2(metrics.height() <= button->height(), qPrintable(name));
        } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            QVERIFY2(metrics.horizontalAdvance(frame->title()) <= frame->width(), qPrintable(name));
        } else if (auto* edit = qobject_cast<QLineEdit*>(control); edit && !edit->text().isEmpty()) {
            // Only boxes with text are checked, and the text must leave more than 8 pixels of the
            // box's width unused.
            QVERIFY2(metrics.horizontalAdvance(edit->text()) < edit->width() - 8, qPrintable(name));
        } else {
            // Other widget types are skipped and not counted in checked.
            continue;
        }
        ++checked;
    }
    // Two windows' worth of captions were looked at, not an empty list.
    QVERIFY(checked > 30);
}

void InputWindowTest::whatTheUserSees_data()
{
    QTest::addColumn<QString>("configuration");
    QTest::addColumn<QString>("pavement");
    QTest::addColumn<bool>("barrier");
    QTest::addColumn<QString>("lanes");
    QTest::addColumn<QStringList>("messages");
    // Empty means the focus is not checked for that row.
    QTest::addColumn<QString>("focus");  // where the focus goes; empty: not looked at
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("figures");

    // No path ends the program: after a warning or a failure the input
    // window keeps every text, and the focus goes where to correct.
    QTest::newRow("lane-count mismatch") << "optLane2"
                                         << "optPav1" << true << "3.5" << QStringList{LaneCountWarning} << "txtLane"
                                         << false << "" << QStringList{"Pic2"};
    // Six lanes typed with optLane4 selected give the mismatch warning, and the option's figure
    // Pic4 is still shown.
    QTest::newRow("five lanes given six")
        << "optLane4"
        << "optPav1" << true << "6" << QStringList{LaneCountWarning} << "txtLane" << false << "" << QStringList{"Pic4"};
    // 40000 lanes gives the overflow text, no figure and no output window.
    QTest::newRow("lane count overflows")
        << "optLane1"
        << "optPav1" << true << "40000" << QStringList{Overflow} << "txtLane" << false << "" << QStringList{};
    // No number where none is computed or the number is withdrawn.
    QTest::newRow("too many divided lanes")
        << "optLane5"
        << "optPav1" << true << "7" << QStringList{TooManyLanes} << "" << true << "" << QStringList{};
    // No configuration option is selected here; the window still appears, but its result box stays
    // empty.
    QTest::newRow("too many lanes, no configuration")
        << ""
        << "optPav2" << true << "6" << QStringList{TooManyLanes} << "" << true << "" << QStringList{};
    // Without the barrier option no output window appears, yet the configuration's figure is still
    // set.
    QTest::newRow("not computed, no barrier type")
        << "optLane1"
        << "optPav1" << false << "2" << QStringList{QStringLiteral("Not computed: barrier type not selected")} << ""
        << false << "" << QStringList{"Pic1"};
    QTest::newRow("not computed, no pavement")
        << "optLane1"
        << "" << true << "2" << QStringList{QStringLiteral("Not computed: no pavement type selected")} << "" << false
        << "" << QStringList{"Pic1"};
    // A result takes the focus, so that a screen reader reads it at once.
    QTest::newRow("computed, divided") << "optLane5"
                                       << "optPav1" << true << "2" << QStringList{} << "txtdef" << true << "22.99916"
                                       << QStringList{"M2"};
    QTest::newRow("computed, concrete") << "optLane1"
                                        << "optPav2" << true << "2" << QStringList{} << "txtdef" << true << "16.64115"
                                        << QStringList{"Pic1"};
    // 2.5 lanes rounds to 2, the same as the 2 lanes of the concrete row, so no warning follows
    // and the result equals the 2-lane value 22.99916.
    QTest::newRow("half lane rounds to even")
        << "optLane1"
        << "optPav1" << true << "2.5" << QStringList{} << "txtdef" << true << "22.99916" << QStringList{"Pic1"};
}

void InputWindowTest::whatTheUserSees()
{
    QFETCH(QString, configuration);
    QFETCH(QString, pavement);
    QFETCH(bool, barrier);
    QFETCH(QString, lanes);
    QFETCH(QStringList, messages);
    QFETCH(QString, focus);
    QFETCH(bool, shown);
    QFETCH(QString, result);
    QFETCH(QStringList, figures);

    // Only the lane count varies by row; width 4, offset 2 and speed 30 come from Road.
    enter({.lanes = lanes});
    if (!configuration.isEmpty())
        session_->select(qPrintable(configuration));
    if (!pavement.isEmpty())
        session_->select(qPrintable(pavement));
    if (barrier)
        session_->select("optPCB1");
    session_->click("Command1");

    QCOMPARE(session_->services.messages, messages);
    // No row may end the program: the input window stays open with the lane text as typed.
    QCOMPARE(session_->services.endRequests, 0);
    QVERIFY(session_->form1.isVisible());
    QCOMPARE(session_->inForm1<QLineEdit>("txtLane")->text(), lanes);
    Form2* form2 = session_->runner.existingOutputWindow();
    // Visible only when the output window both exists and is showing.
    QCOMPARE(form2 != nullptr && form2->isVisible(), shown);
    QCOMPARE(resultText(), result);
    QCOMPARE(shownFigures(), figures);
    // QTRY_COMPARE waits, because a window becomes active through the event loop; the active
    // window is Form2 when shown, otherwise Form1.
    if (shown)
        QTRY_COMPARE(QApplication::activeWindow(), form2);
    else
        QTRY_COMPARE(QApplication::activeWindow(), &session_->form1);
    if (!focus.isEmpty())
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), focus);
}

void InputWindowTest::forwardBeforeAnyCalculationShowsAnEmptyOutputWindow()
{
    // Forward with no earlier calculation creates Form2 with no result, no figure and no message.
    session_->click("Command2");
    Form2* form2 = session_->runner.existingOutputWindow();
    QVERIFY(form2);
    QVERIFY(QTest::qWaitForWindowExposed(form2));
    QCOMPARE(form2->windowTitle(), QStringLiteral("Form2"));
    QCOMPARE(resultText(), QString());
    QCOMPARE(shownFigures(), QStringList{});
    QVERIFY(session_->services.messages.isEmpty());
}

void InputWindowTest::backThenForwardKeepsTheOutputWindowAsItWas()
{
    enter({});
    session_->select("optLane1");
    session_->select("optPav1");
    session_->select("optPCB1");
    session_->click("Command1");
    Form2* form2 = session_->runner.existingOutputWindow();
    QVERIFY(QTest::qWaitForWindowActive(form2));

    // Back hands activity to Form1 but leaves Form2 visible; Forward then reuses the same Form2
    // object with its result and figure.
    QTest::mouseClick(session_->inForm2<QPushButton>("Back"), Qt::LeftButton);
    QTRY_COMPARE(QApplication::activeWindow(), &session_->form1);
    QVERIFY(form2->isVisible());

    session_->click("Command2");
    QTRY_COMPARE(QApplication::activeWindow(), form2);
    QCOMPARE(session_->runner.existingOutputWindow(), form2);
    QCOMPARE(resultText(), QStringLiteral("22.99916"));
    QCOMPARE(shownFigures(), QStringList{"Pic1"});
}

void InputWindowTest::laterCalculationsReplaceOrKeepTheFigure()
{
    enter({});
    session_->select("optLane5");
    session_->select("optPav1");
    session_->select("optPCB1");
    session_->click("Command1");
    QCOMPARE(shownFigures(), QStringList{"M2"});

    // Divided with no lanes takes no figure action: the last figure stays.
    session_->type("txtLane", "0");
    session_->click("Command1");
    QCOMPARE(shownFigures(), QStringList{"M2"});

    session_->type("txtLane", "2");
    session_->select("optLane1");
    // Cleared so the last check sees only what the final calculation reports.
    session_->services.messages.clear();
    session_->click("Command1");
    QCOMPARE(shownFigures(), QStringList{"Pic1"});
    QCOMPARE(resultText(), QStringLiteral("22.99916"));
    QVERIFY(session_->services.messages.isEmpty());
}

void InputWindowTest::resultStaysUntilAnInputChanges()
{
    enter({});
    session_->select("optLane1");
    session_->select("optPav1");
    session_->select("optPCB1");
    session_->click("Command1");
    auto* txtdef = session_->inForm2<QLineEdit>("txtdef");
    txtdef->selectAll();
    // Typing into the result box leaves the computed text in place.
    QTest::keyClicks(txtdef, "23 (checked)");
    QCOMPARE(resultText(), QStringLiteral("22.99916"));

    // Back, the project number, Forward: nothing the result depends on.
    QTest::mouseClick(session_->inForm2<QPushButton>("Back"), Qt::LeftButton);
    session_->type("txtPro", "P-1");
    session_->click("Command2");
    QCOMPARE(resultText(), QStringLiteral("22.99916"));

    // Changing the pavement option clears the shown result until Calculate runs again.
    session_->select("optPav2");
    QCOMPARE(resultText(), QString());
    session_->click("Command1");
    QCOMPARE(resultText(), QStringLiteral("16.64115"));
    // Were a result wider than the box, it would show how the number starts.
    QCOMPARE(txtdef->cursorPosition(), 0);
}

void InputWindowTest::resultUsesTheRegionalDecimalSeparator()
{
    // The locale is set before typing, so the width box is read with the German decimal comma and
    // the result is written with one.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // "4,5" is read with the German decimal comma: 4.5.
    enter({.width = QStringLiteral("4,5")});
    session_->select("optLane1");
    session_->select("optPav1");
    session_->select("optPCB1");
    session_->click("Command1");
    QCOMPARE(resultText(), QStringLiteral("23,27"));
}

// Typed key by key under a locale of decimal commas and one of decimal
// points: the comma is the decimal mark only for the first; a point before
// three digits is noted there; an empty box is said under both.
void InputWindowTest::boxesReadWithTheRegionalDecimalMark_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("result");

    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // The same note for both locales: an empty offset box is read as 0.
    const QString emptyOffset = QStringLiteral("Barrier Offset (L): the box is empty and was read as 0");
    QTest::newRow("German comma") << german << "12,5"
                                  << "2" << QStringList() << "36,10625";
    // A point followed by three digits is taken as the decimal mark under German rules too, with a
    // note saying so.
    QTest::newRow("German thousands") << german << "12.500"
                                      << "2"
                                      << QStringList{QStringLiteral("Lane Width (w): \"12.500\" was read as 12,5")}
                                      << "36,10625";
    QTest::newRow("German empty") << german << "12"
                                  << "" << QStringList{emptyOffset} << "35,34333";
    // Under US rules reading stops at the comma, so "12,5" becomes 12 and the result drops to
    // 35.89044.
    QTest::newRow("US comma") << us << "12,5"
                              << "2" << QStringList{QStringLiteral("Lane Width (w): \"12,5\" was read as 12")}
                              << "35.89044";
    QTest::newRow("US point") << us << "12.500"
                              << "2" << QStringList() << "36.10625";
    QTest::newRow("US empty") << us << "12"
                              << "" << QStringList{emptyOffset} << "35.34333";
}

void InputWindowTest::boxesReadWithTheRegionalDecimalMark()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, width);
    QFETCH(QString, offset);
    QFETCH(QStringList, messages);
    QFETCH(QString, result);
    QLocale::setDefault(locale);
    // Lanes 2 and speed 60 are fixed; only width, offset and the locale vary.
    session_->calculate("2", width, offset, "60", {"optLane1", "optPav1", "optPCB1"});
    QCOMPARE(session_->services.messages, messages);
    QCOMPARE(resultText(), result);
}

// Each note comes as a message box before anything else of the outcome; then
// the calculation goes on with the numbers read.
void InputWindowTest::textsNotReadWholeAreToldBeforeTheResult()
{
    QStringList shownWithNotes;
    // Called as each message is shown; it records the result text at that moment, or "no window"
    // before Form2 exists.
    session_->services.onMessage = [this, &shownWithNotes](const QString&) {
        shownWithNotes << (session_->runner.existingOutputWindow() ? resultText() : QStringLiteral("no window"));
    };
    session_->calculate("2", "12,5", "2", "60 mph", {"optLane1", "optPav1", "optPCB1"});
    QCOMPARE(session_->services.messages, QStringList{QStringLiteral("Lane Width (w): \"12,5\" was read as 12")});
    // The note came while no output window existed yet, so it was shown before any result.
    QCOMPARE(shownWithNotes, QStringList{QStringLiteral("no window")});
    QCOMPARE(resultText(), QStringLiteral("35.89044"));
    QCOMPARE(session_->services.endRequests, 0);

    // A clean text gives no note.
    session_->services.messages.clear();
    // A leading space and a trailing unit, like "60 mph" above, count as read whole and give no
    // note.
    session_->type("txtWidth", QStringLiteral(" 12.5 ft"));
    session_->click("Command1");
    QVERIFY(session_->services.messages.isEmpty());
    QCOMPARE(resultText(), QStringLiteral("36.10625"));
}

void InputWindowTest::pasteKeepsTheFirstCell_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");

    // Only the text before the first tab or line end is pasted.
    QTest::newRow("tab") << "" << 0 << 0 << "12\t2"
                         << "12";
    QTest::newRow("line feed") << "" << 0 << 0 << "12\n5"
                               << "12";
    QTest::newRow("Windows line end") << "" << 0 << 0 << "12\r\n"
                                      << "12";
    QTest::newRow("one cell") << "" << 0 << 0 << "12.5"
                              << "12.5";
    // The pasted cell goes in at the cursor: "1" plus "2" gives "12".
    QTest::newRow("into a text") << "1" << 1 << 0 << "2\t3"
                                 << "12";
    // The selected "x" is replaced by "2", and the trailing line feed is dropped.
    QTest::newRow("over a selection") << "1x3" << 1 << 1 << "2\n"
                                      << "123";
    // An empty first cell pastes nothing, so the text stays "9".
    QTest::newRow("empty first cell") << "9" << 1 << 0 << "\t4"
                                      << "9";
}

void InputWindowTest::pasteKeepsTheFirstCell()
{
    QFETCH(QString, before);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);

    // Every input box, the project number included, takes the same rule.
    for (const char* name : {"txtLane", "txtWidth", "txtL", "txtVd", "txtPro"}) {
        auto* box = session_->inForm1<QLineEdit>(name);
        QVERIFY(box);
        box->setText(before);
        box->setFocus();
        box->setSelection(selectionStart, selectionLength);
        // The clipboard is set again for each box so no box depends on an earlier paste.
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::keySequence(box, QKeySequence::Paste);
        QCOMPARE(box->text(), after);
    }
    // Typing is as before.
    session_->type("txtWidth", QStringLiteral("1 2"));
    QCOMPARE(session_->inForm1<QLineEdit>("txtWidth")->text(), QStringLiteral("1 2"));
}

void InputWindowTest::explanationsShowsTheNoteAndChangesNothing()
{
    session_->type("txtLane", "3");
    session_->select("optLane2");
    // Explanations only shows its note: lane text, option, output window and running program are
    // all unchanged.
    session_->click("Command3");
    QCOMPARE(session_->services.messages,
             QStringList{"The program calculates the maximum deflection of the portable concrete barrier (PCB) for "
                         "any total offset (calculated from Lane Width) and design speed value. However the most "
                         "common values for the Lane Width are from 9 to 14 ft and for the speed are 30, 40, 50, "
                         "60, 70, 80 Mph."});
    QCOMPARE(session_->inForm1<QLineEdit>("txtLane")->text(), QStringLiteral("3"));
    QVERIFY(session_->inForm1<QRadioButton>("optLane2")->isChecked());
    QVERIFY(session_->runner.existingOutputWindow() == nullptr);
    QCOMPARE(session_->services.endRequests, 0);
}

void InputWindowTest::scrollBarsPanTheContent()
{
    auto* panel = session_->inForm1<QWidget>("Picture1");
    auto* across = session_->inForm1<QScrollBar>("HScroll1");
    auto* down = session_->inForm1<QScrollBar>("VScroll1");

    // About 23.550 twips a unit across: 10 units are 235.5 twips, 15.7 pixels.
    QTest::mouseClick(across, Qt::LeftButton, {}, QPoint(across->width() - 3, across->height() / 2));
    QCOMPARE(across->value(), 10);
    // Assuming 15 twips to a pixel, 15.7 pixels rounds to 16, so the panel moves 16 pixels left.
    QCOMPARE(panel->pos(), QPoint(-16, 0));

    // Dragging runs the same formula at each step: 2354.98 twips at the end.
    across->setSliderDown(true);
    across->setSliderPosition(100);
    // 100 × 23.5498 ≈ 2355 twips ≈ 157 pixels; the panel follows while the slider is held, and
    // letting go keeps it there.
    QCOMPARE(panel->pos(), QPoint(-157, 0));
    across->setSliderDown(false);
    QCOMPARE(panel->pos(), QPoint(-157, 0));

    // A click near the left end pages back by 10 to 90: about 2119.5 twips, 141 pixels.
    QTest::mouseClick(across, Qt::LeftButton, {}, QPoint(3, across->height() / 2));
    QCOMPARE(across->value(), 90);
    QCOMPARE(panel->pos(), QPoint(-141, 0));

    // About 13.230 twips a unit down.
    QTest::mouseClick(down, Qt::LeftButton, {}, QPoint(down->width() / 2, down->height() - 3));
    QCOMPARE(down->value(), 10);
    // 10 × 13.23 = 132.3 twips ≈ 8.8 pixels, rounded to 9.
    QCOMPARE(panel->pos(), QPoint(-141, -9));
    down->setSliderDown(true);
    down->setSliderPosition(100);
    down->setSliderDown(false);
    // 100 units down: 1323 twips ≈ 88.2 pixels, rounded to 88.
    QCOMPARE(panel->pos(), QPoint(-141, -88));

    // Both bars at 0 put the panel back at its starting place.
    across->setValue(0);
    down->setSliderDown(true);
    down->setSliderPosition(0);
    down->setSliderDown(false);
    QCOMPARE(panel->pos(), QPoint(0, 0));
}

void InputWindowTest::closingTheInputWindowEndsTheProgram()
{
    // The output window is opened first, so closing Form1 ends the program while Form2 is still
    // open, and there is only one end request.
    session_->click("Command2");
    session_->form1.close();
    QCOMPARE(session_->services.endRequests, 1);
}

WINDOW_TEST_MAIN(InputWindowTest)
#include "InputWindowTest.moc"
