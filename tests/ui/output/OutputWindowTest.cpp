#include "tests/support/WindowSession.h"
#include "tests/support/WindowTestMain.h"

#include "assets/FigureResource.h"
#include "calculation/CalculationOutcome.h"
#include "calculation/ResultText.h"
#include "ui/common/WindowFont.h"
#include "ui/output/FigureBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>

#include <limits>
#include <memory>

namespace
{

struct BoxPlace
{
    Figure figure;
    QRect geometry;  // in pixels from the panel's inner top-left
    QSize picture;
};

const BoxPlace BoxPlaces[] = {
    {Figure::Pic1, {64, 240, 689, 81}, {687, 75}},    {Figure::Pic2, {232, 112, 345, 217}, {342, 211}},
    {Figure::Pic3, {232, 112, 345, 321}, {347, 321}}, {Figure::Pic4, {232, 112, 353, 377}, {354, 372}},
    {Figure::M1, {64, 160, 697, 89}, {699, 86}},      {Figure::M2, {64, 160, 697, 113}, {690, 106}},
    {Figure::M3, {64, 160, 697, 121}, {695, 118}},    {Figure::M4, {64, 160, 697, 137}, {693, 138}},
    {Figure::M5, {56, 160, 705, 169}, {699, 168}},
};

// Where the cursor stands in box, after the box has drawn itself with the cursor at position.
int CursorX(QLineEdit* box, int position)
{
    box->setCursorPosition(position);
    box->grab();
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
}

}  // namespace

class OutputWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void isCreatedHiddenInItsDesignedState();
    void resultBoxIsWidenedAndTheControlsRightOfItMoveAlong();
    void everyResultTextFitsTheResultBox();
    void tabVisitsTheControlsInDesignedOrder();
    void carriesOutActionsInOrder();
    void scrollBarsPanTheContent();
    void exitEndsTheProgram();
    void closingDiscardsTheWindowAndItsNextUseBuildsItAfresh();
    void backAndPrintReachTheirListenersAcrossRebuilds();
    void notesStayBesideTheResult();

private:
    Form2& showOutputWindow();

    std::unique_ptr<WindowSession> session_;
};

void OutputWindowTest::init()
{
    session_ = std::make_unique<WindowSession>();
    QVERIFY(QTest::qWaitForWindowExposed(&session_->form1));
}

void OutputWindowTest::cleanup()
{
    const QStringList unexpected = session_->unexpectedModals;
    session_.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(QStringLiteral("unexpected modal windows: ") + unexpected.join(", ")));
}

Form2& OutputWindowTest::showOutputWindow()
{
    QTest::mouseClick(session_->inForm1<QPushButton>("Command2"), Qt::LeftButton);
    Form2* form2 = session_->runner.existingOutputWindow();
    Q_ASSERT(form2);
    return *form2;
}

void OutputWindowTest::isCreatedHiddenInItsDesignedState()
{
    Form2& form2 = session_->runner.outputWindow();
    QVERIFY(form2.isHidden());
    QCOMPARE(form2.windowTitle(), QStringLiteral("Form2"));
    QCOMPARE(form2.size(), QSize(826, 522));
    QCOMPARE(form2.minimumSize(), form2.maximumSize());
    QVERIFY(!(form2.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    auto* txtdef = form2.findChild<QLineEdit*>("txtdef");
    QCOMPARE(txtdef->text(), QString());
    QVERIFY(txtdef->isReadOnly());
    QCOMPARE(txtdef->alignment(), Qt::AlignCenter);
    QCOMPARE(form2.findChild<QWidget*>("Picture1")->pos(), QPoint(0, 0));
    QCOMPARE(form2.findChild<QScrollBar*>("HScroll2")->value(), 0);
    QCOMPARE(form2.findChild<QScrollBar*>("VScroll2")->value(), 0);

    for (const BoxPlace& place : BoxPlaces) {
        const QString name = QString::fromLatin1(FigureName(place.figure).data());
        auto* box = form2.findChild<FigureBox*>(name);
        QVERIFY2(box, qPrintable(name));
        QVERIFY2(box->isHidden(), qPrintable(name));
        QCOMPARE(box->geometry(), place.geometry.translated(2, 2));
        QCOMPARE(box->picture().size(), place.picture);
    }
}

// The result box is 855 twips wider than drawn, to show every result whole;
// the controls to its right move by as much and nothing else moves.
void OutputWindowTest::resultBoxIsWidenedAndTheControlsRightOfItMoveAlong()
{
    Form2& form2 = session_->runner.outputWindow();
    const auto geometry = [&form2](const char* name) { return form2.findChild<QWidget*>(name)->geometry(); };
    // In pixels from the panel's outer corner: its border is 2 pixels wide.
    QCOMPARE(geometry("Back"), QRect(82, 66, 121, 33));
    QCOMPARE(geometry("Label1"), QRect(218, 74, 193, 25));
    QCOMPARE(geometry("txtdef"), QRect(410, 66, 98, 35));
    QCOMPARE(geometry("Label3"), QRect(515, 74, 17, 17));
    QCOMPARE(geometry("cmdPrinter"), QRect(539, 66, 113, 33));
    QCOMPARE(geometry("Exit"), QRect(659, 66, 113, 33));
    // Exit still lies inside the panel and clear of the vertical scroll bar.
    const QRect panel = form2.findChild<QFrame*>("Picture1")->contentsRect();
    QVERIFY(panel.contains(geometry("Exit")));
    QVERIFY(geometry("Exit").right() < geometry("VScroll2").left());
}

void OutputWindowTest::everyResultTextFitsTheResultBox()
{
    auto* txtdef = session_->runner.outputWindow().findChild<QLineEdit*>("txtdef");
    QCOMPARE(txtdef->font(), WindowFont::make(9.75, true));
    const QFontMetricsF metrics(txtdef->font());

    // The widest digit stands for every digit, so each text below is at least as
    // wide as any result of its form: seven significant digits with a minus
    // sign, in exponent form (a single-precision exponent has two digits) and
    // in the longest plain forms, with either decimal separator.
    QChar widest = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
            widest = QChar(digit);
    }
    const auto digits = [widest](int count) { return QString(count, widest); };
    QStringList bounds;
    for (const QString& separator : {QStringLiteral("."), QStringLiteral(",")}) {
        for (const QString& exponentSign : {QStringLiteral("+"), QStringLiteral("-")})
            bounds << "-" + digits(1) + separator + digits(6) + "E" + exponentSign + digits(2);
        bounds << "-0" + separator + "000" + digits(7) << "-" + digits(6) + separator + digits(1);
    }
    // A line edit centres a text that fits inside its frame and its 2-pixel
    // margins with a pixel to spare for the cursor; a longer one it scrolls.
    QStyleOptionFrame frame;
    frame.initFrom(txtdef);
    frame.lineWidth = txtdef->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, txtdef);
    const int room = txtdef->style()->subElementRect(QStyle::SE_LineEditContents, &frame, txtdef).width() - 2 * 2;
    for (const QString& text : bounds) {
        const int width = qRound(metrics.horizontalAdvance(text)) + 1;
        QVERIFY2(width <= room, qPrintable(QStringLiteral("%1: %2 px in %3").arg(text).arg(width).arg(room)));
    }

    // The widest results themselves: the box does not scroll them, so the
    // cursor travels their whole width from the first character to the last.
    for (const char* separator : {".", ","}) {
        const QString text = QString::fromStdString(ResultText(-std::numeric_limits<float>::max(), separator));
        QCOMPARE(text.size(), 13);
        session_->runner.outputWindow().setResultText(text);
        QCOMPARE(txtdef->text(), text);
        QCOMPARE(CursorX(txtdef, int(text.size())) - CursorX(txtdef, 0), qRound(metrics.horizontalAdvance(text)));
    }
}

void OutputWindowTest::tabVisitsTheControlsInDesignedOrder()
{
    const QStringList expected = {"Picture1",   "M1",       "M4",       "M3",       "M2",     "Pic4",
                                  "Pic3",       "Pic2",     "Pic1",     "Back",     "txtdef", "Exit",
                                  "cmdPrinter", "HScroll2", "VScroll2", "Picture2", "M5"};
    QCOMPARE(TabOrder(session_->runner.outputWindow()), expected);
}

void OutputWindowTest::carriesOutActionsInOrder()
{
    using Kind = CalculationAction::Kind;
    // Each action acts on what the ones before it left.
    const CalculationOutcome outcome{{
                                         {Kind::ShowFigure, Figure::M4, {}},
                                         {Kind::SetResultText, Figure::Pic1, "1,5"},
                                         {Kind::Message, Figure::Pic1, "first"},
                                         {Kind::HideAllFigures, Figure::Pic1, {}},
                                         {Kind::ShowFigure, Figure::Pic3, {}},
                                         {Kind::Note, Figure::Pic1, "second"},
                                     },
                                     {}};
    session_->runner.run(outcome, ",");
    Form2* form2 = session_->runner.existingOutputWindow();
    QVERIFY(form2);
    QVERIFY(form2->isHidden());
    QCOMPARE(form2->resultText(), QStringLiteral("1,5"));
    QCOMPARE(form2->shownFigure(), std::optional(Figure::Pic3));
    for (Figure figure : AllFigures)
        QCOMPARE(!form2->findChild<QWidget*>(FigureQtName(figure))->isHidden(), figure == Figure::Pic3);
    QCOMPARE(session_->services.messages, (QStringList{"first", "second"}));
    QCOMPARE(session_->services.endRequests, 0);
}

void OutputWindowTest::scrollBarsPanTheContent()
{
    Form2& form2 = showOutputWindow();
    auto* panel = form2.findChild<QWidget*>("Picture1");
    auto* across = form2.findChild<QScrollBar*>("HScroll2");
    auto* down = form2.findChild<QScrollBar*>("VScroll2");

    // An arrow changes the value: the offset is the value in twips, 10, not 139.2.
    QTest::mouseClick(across, Qt::LeftButton, {}, QPoint(across->width() - 3, across->height() / 2));
    QCOMPARE(across->value(), 10);
    QCOMPARE(panel->pos(), QPoint(-1, 0));

    // A drag scales the value: 8 twips a unit down, 800 at the end.
    down->setSliderDown(true);
    down->setSliderPosition(100);
    QCOMPARE(panel->pos(), QPoint(-1, -53));
    // Releasing the thumb commits the value, which is the offset again.
    down->setSliderDown(false);
    QCOMPARE(panel->pos(), QPoint(-1, -7));

    // 13.92 twips a unit across while dragging.
    across->setSliderDown(true);
    across->setSliderPosition(100);
    QCOMPARE(panel->pos(), QPoint(-93, -7));
    across->setSliderDown(false);
    QCOMPARE(panel->pos(), QPoint(-7, -7));

    // Back to 0 by either event: the panel is home.
    across->setValue(0);
    down->setSliderDown(true);
    down->setSliderPosition(0);
    QCOMPARE(panel->pos(), QPoint(0, 0));
    down->setSliderDown(false);
    QCOMPARE(panel->pos(), QPoint(0, 0));
}

void OutputWindowTest::exitEndsTheProgram()
{
    Form2& form2 = showOutputWindow();
    QTest::mouseClick(form2.findChild<QPushButton*>("Exit"), Qt::LeftButton);
    QCOMPARE(session_->services.endRequests, 1);
    QVERIFY(session_->services.messages.isEmpty());
}

void OutputWindowTest::closingDiscardsTheWindowAndItsNextUseBuildsItAfresh()
{
    Form2& first = showOutputWindow();
    first.showFigure(Figure::M1);
    first.setResultText(QStringLiteral("12.5"));
    first.findChild<QScrollBar*>("HScroll2")->setValue(30);

    first.close();
    QTRY_VERIFY(session_->runner.existingOutputWindow() == nullptr);
    QCOMPARE(session_->services.endRequests, 0);

    Form2& second = showOutputWindow();
    QVERIFY(second.isVisible());
    QCOMPARE(second.resultText(), QString());
    QCOMPARE(second.shownFigure(), std::nullopt);
    for (Figure figure : AllFigures)
        QVERIFY(second.findChild<QWidget*>(FigureQtName(figure))->isHidden());
    QCOMPARE(second.findChild<QScrollBar*>("HScroll2")->value(), 0);
    QCOMPARE(second.findChild<QWidget*>("Picture1")->pos(), QPoint(0, 0));
}

void OutputWindowTest::backAndPrintReachTheirListenersAcrossRebuilds()
{
    QSignalSpy backs(&session_->runner, &OutcomeRunner::inputWindowRequested);
    QSignalSpy prints(&session_->runner, &OutcomeRunner::printRequested);
    session_->printDialog.choice.reset();

    Form2& first = showOutputWindow();
    QTest::mouseClick(first.findChild<QPushButton*>("cmdPrinter"), Qt::LeftButton);
    QTest::mouseClick(first.findChild<QPushButton*>("Back"), Qt::LeftButton);
    QTRY_COMPARE(QApplication::activeWindow(), &session_->form1);
    first.close();
    QTRY_VERIFY(session_->runner.existingOutputWindow() == nullptr);

    Form2& second = showOutputWindow();
    QTest::mouseClick(second.findChild<QPushButton*>("cmdPrinter"), Qt::LeftButton);
    QTest::mouseClick(second.findChild<QPushButton*>("Back"), Qt::LeftButton);
    QCOMPARE(prints.count(), 2);
    QCOMPARE(backs.count(), 2);
    // Nothing calculated: nothing to print either time.
    QCOMPARE(session_->services.messages,
             QStringList(2, QStringLiteral("No result to print: press Calculate Maximum Deflection first.")));
}

// The calculation's notes stay in one line between the result row and the
// figures once their messages are closed: whole in its tooltip and after "in"
// in the result's description, cut with "…" where the line is too short; a new
// result replaces them and a cleared one clears them.
void OutputWindowTest::notesStayBesideTheResult()
{
    const QString widthNote = QStringLiteral("Lane Width (w): \"12,5\" was read as 12.");
    const QString more = QStringLiteral("Barrier Offset (L): \"2,5\" was read as 2. Design Speed (Vd): \"90,5\" was "
                                        "read as 90. Design Speed (Vd): 90 mph lies beyond the tables' 30 to 80 mph; "
                                        "the deflection is extrapolated.");
    session_->calculate("2", "12,5", "2,5", "90,5", {"optLane1", "optPav1", "optPCB1"});
    Form2& form2 = session_->runner.outputWindow();
    auto* notes = form2.findChild<QLabel*>("lblNotes");
    auto* txtdef = form2.findChild<QLineEdit*>("txtdef");
    QVERIFY(notes && txtdef);
    QCOMPARE(notes->geometry(), QRect(66, 101, 697, 13));
    const QString both = widthNote + QLatin1Char(' ') + more;
    QCOMPARE(notes->toolTip(), both);
    QCOMPARE(txtdef->accessibleDescription(), QStringLiteral("in; ") + both);
    QVERIFY2(notes->text().endsWith(QChar(0x2026)) && both.startsWith(notes->text().chopped(1)),
             qPrintable(notes->text()));
    QVERIFY(notes->fontMetrics().horizontalAdvance(notes->text()) <= notes->width());

    session_->form1.raise();
    session_->calculate("2", "12", "2", "60", {"optLane1", "optPav1", "optPCB1"});
    QCOMPARE(notes->text(), QString());
    QCOMPARE(txtdef->accessibleDescription(), QStringLiteral("in"));

    session_->calculate("2", "12,5", "2", "60", {"optLane1", "optPav1", "optPCB1"});
    QCOMPARE(notes->text(), widthNote);
    session_->type("txtVd", QStringLiteral("61"));
    QCOMPARE(txtdef->text(), QString());
    QCOMPARE(notes->text(), QString());
    QCOMPARE(notes->toolTip(), QString());
}

WINDOW_TEST_MAIN(OutputWindowTest)
#include "OutputWindowTest.moc"
