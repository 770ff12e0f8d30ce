#include "ui/input/Form1.h"

#include "services/PlatformServices.h"
#include "ui/common/AccessibleGraphic.h"
#include "ui/common/FormControls.h"
#include "ui/input/OptionButton.h"
#include "ui/input/SketchLine.h"
#include "ui/input/SketchShape.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace
{

// Picture1 measures its inner area in units of its own: 1 wide and this high.
constexpr double PanelScaleWidth = 1.0;
constexpr double PanelScaleHeight = 1.008462;
// Either bar moves the panel by value × travel / 500 twips.
constexpr double PanDivisor = 500.0;

const QString ExplanationsNote = QStringLiteral(
    "The program calculates the maximum deflection of the portable concrete barrier (PCB) for any total offset "
    "(calculated from Lane Width) and design speed value. However the most common values for the Lane Width are "
    "from 9 to 14 ft and for the speed are 30, 40, 50, 60, 70, 80 Mph.");

QLineEdit* AddCentredBox(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    return AddTextBox(parent, name, left, top, width, height, Qt::AlignCenter);
}

QRadioButton* AddOption(QWidget* frame, QButtonGroup* group, int id, const char* name, const QString& caption, int left,
                        int top, int width, int height)
{
    auto* option = AddControl<OptionButton>(frame, name, left, top, width, height);
    option->setText(caption);
    group->addButton(option, id);
    return option;
}

QGroupBox* AddFrame(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height)
{
    auto* frame = AddControl<QGroupBox>(parent, name, left, top, width, height);
    frame->setTitle(caption);
    // The caption's padding is for the eye only.
    frame->setAccessibleName(caption.trimmed());
    return frame;
}

void AddLine(QWidget* container, const char* name, QPoint from, QPoint to, Qt::PenStyle style = Qt::SolidLine,
             int width = 1)
{
    auto* line = new SketchLine(from, to, width, style, container);
    line->setObjectName(QLatin1String(name));
}

std::string Utf8(const QLineEdit* box)
{
    return box->text().toStdString();
}

}  // namespace

Form1::Form1(PlatformServices& services)
    : services_(services)
    , panned_(*this, {.windowName = QStringLiteral("Form1"),
                      .windowWidth = 12000,
                      .windowHeight = 6840,
                      .panelName = QStringLiteral("Input Form"),
                      .panelWidth = 11775,
                      .panelHeight = 6615,
                      .horizontalName = "HScroll1",
                      .horizontalTop = 6600,
                      .horizontalHeight = 242,
                      .verticalName = "VScroll1",
                      .verticalLeft = 11760,
                      .verticalWidth = 255})
    , picture1_(panned_.panel())
{
    buildContent();
    chainTabOrder();

    // A committed change and each step of a drag pan alike.
    connect(panned_.horizontal(), &QScrollBar::valueChanged, this, &Form1::panHorizontally);
    connect(panned_.horizontal(), &QScrollBar::sliderMoved, this, &Form1::panHorizontally);
    connect(panned_.vertical(), &QScrollBar::valueChanged, this, &Form1::panVertically);
    connect(panned_.vertical(), &QScrollBar::sliderMoved, this, &Form1::panVertically);
}

void Form1::buildContent()
{
    QWidget* panel = picture1_;
    auto* text1 = AddTextBox(panel, "Text1", 2880, 0, 6495, 495);
    text1->setFont(WindowFont::make(12, true));
    text1->setText(QStringLiteral(" Calculation of Portable Concrete Barrier Deflection"));
    text1->setCursorPosition(0);
    text1->setAccessibleName(QStringLiteral("Title"));

    auto* label21 =
        AddLabel(panel, "Label21", QStringLiteral("PCB Deflection Calculator"), 2880, 600, 6495, 375, Qt::AlignHCenter);
    label21->setFont(WindowFont::make(12, true));
    label21->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    label21->setBackgroundRole(QPalette::Base);
    label21->setAutoFillBackground(true);

    auto* label30 = AddLabel(panel, "Label30", QStringLiteral("Project No:"), 600, 360, 1215, 255);
    label30->setFont(WindowFont::make(9.75, true));
    txtPro_ = AddCentredBox(panel, "txtPro", 480, 720, 1455, 375);
    LabelControl(label30, txtPro_);
    AddLabel(panel, "Label2", QStringLiteral("Input Form"), 9960, 360, 1575, 375)->setFont(WindowFont::make(12, true));

    buildOptions();

    auto* command3 = AddButton(panel, "Command3", QStringLiteral("Explanations"), 4920, 2400, 3255, 495);
    command3->setAccessibleDescription(QStringLiteral("Shows a note on the values the calculation is made for"));

    const QFont bold = WindowFont::make(8.25, true);
    const auto boldLabel = [panel, &bold](const char* name, const QString& caption, int left, int top, int width,
                                          Qt::Alignment alignment = Qt::AlignLeft) {
        auto* label = AddLabel(panel, name, caption, left, top, width, 255, alignment);
        label->setFont(bold);
        return label;
    };
    // Each box is named after its label and described by its unit; the lane
    // count, which has none, by the two notes beside it.
    auto* label1 = boldLabel("Label1", QStringLiteral("Number of Lanes (n) "), 960, 3120, 1935);
    txtLane_ = AddCentredBox(panel, "txtLane", 3000, 3000, 1335, 435);
    auto* label13 =
        AddLabel(panel, "Label13", QStringLiteral("If undivided road, n=total number of lanes"), 4800, 3000, 3015, 255);
    auto* label14 = AddLabel(panel, "Label14", QStringLiteral("If divided road, n= number of lanes in one direction"),
                             4800, 3240, 3615, 255);
    LabelControl(label1, txtLane_, label13->text() + QStringLiteral("; ") + label14->text());
    auto* label3 = boldLabel("Label3", QStringLiteral("Lane Width (w)"), 960, 3720, 1455);
    txtWidth_ = AddCentredBox(panel, "txtWidth", 3000, 3600, 1335, 405);
    LabelControl(label3, txtWidth_, boldLabel("Label12", QStringLiteral("ft"), 4560, 3720, 255)->text());
    auto* label6 = boldLabel("Label6", QStringLiteral("Barrier Offset (L)"), 720, 4320, 1695, Qt::AlignRight);
    txtL_ = AddCentredBox(panel, "txtL", 3000, 4200, 1335, 405);
    LabelControl(label6, txtL_, boldLabel("Label11", QStringLiteral("ft"), 4560, 4320, 255)->text());
    auto* label4 = boldLabel("Label4", QStringLiteral("Design Speed (Vd)"), 600, 4920, 1935, Qt::AlignRight);
    txtVd_ = AddCentredBox(panel, "txtVd", 3000, 4800, 1335, 405);
    LabelControl(label4, txtVd_, boldLabel("Label9", QStringLiteral("Mph"), 4560, 4920, 375)->text());

    // The bracket from the lane-count box to its two notes.
    AddLine(panel, "Line16", {4440, 3240}, {4680, 3240});
    AddLine(panel, "Line17", {4680, 3120}, {4680, 3360});
    AddLine(panel, "Line18", {4680, 3120}, {4800, 3120});
    AddLine(panel, "Line19", {4680, 3360}, {4800, 3360});

    buildSketch(AddFrame(panel, "Frame4", QStringLiteral("Figure"), 5280, 3480, 6135, 2295));

    auto* command1 = AddButton(panel, "Command1", QStringLiteral("Calculate Maximum Deflection"), 720, 5400, 3375, 375);
    auto* command2 = AddButton(panel, "Command2", QStringLiteral("Forward"), 720, 5880, 3375, 375);
    command2->setAccessibleDescription(QStringLiteral("Shows the output window"));
    AddLabel(panel, "Label5", QStringLiteral("Assumption: A minimum of 200 ft of barrier is used."), 5280, 6000, 5535,
             255)
        ->setFont(WindowFont::make(9.75, true));
    picture2_ = AddPictureBox(panel, "Picture2", 120, 1440, 1335, 1215, false);
    picture2_->setAccessibleName(QStringLiteral("Blank Picture"));

    for (QLineEdit* edit : {txtLane_, txtWidth_, txtL_, txtVd_})
        connect(edit, &QLineEdit::textChanged, this, &Form1::inputsChanged);
    for (QButtonGroup* group : findChildren<QButtonGroup*>())
        connect(group, &QButtonGroup::buttonToggled, this, &Form1::inputsChanged);
    connect(command1, &QPushButton::clicked, this, &Form1::calculateRequested);
    connect(command2, &QPushButton::clicked, this, &Form1::forwardRequested);
    connect(command3, &QPushButton::clicked, this, &Form1::explain);
}

void Form1::buildOptions()
{
    // No option starts selected; the options of one frame exclude each other.
    auto* frame1 =
        AddFrame(picture1_, "Frame1", QStringLiteral(" Typical Highway Configurations "), 1560, 1200, 2655, 1695);
    configurations_ = new QButtonGroup(this);
    const auto id = [](Configuration configuration) { return static_cast<int>(configuration); };
    AddOption(frame1, configurations_, id(Configuration::TwoLaneTwoWay), "optLane1", QStringLiteral("2 Lane 2 Way"),
              360, 360, 1455, 255);
    AddOption(frame1, configurations_, id(Configuration::ThreeLaneUndivided), "optLane2",
              QStringLiteral("3 Lane Undivided"), 360, 600, 2055, 255);
    AddOption(frame1, configurations_, id(Configuration::FourLaneUndivided), "optLane3",
              QStringLiteral("4 Lane Undivided"), 360, 840, 2055, 255);
    AddOption(frame1, configurations_, id(Configuration::FiveLaneUndivided), "optLane4",
              QStringLiteral("5 Lane Undivided"), 360, 1080, 2055, 255);
    AddOption(frame1, configurations_, id(Configuration::MultilaneDivided), "optLane5",
              QStringLiteral("Multilane Divided"), 360, 1320, 2055, 255);

    auto* frame2 = AddFrame(picture1_, "Frame2", QStringLiteral(" Type of Pavement "), 4680, 1200, 2175, 975);
    pavements_ = new QButtonGroup(this);
    AddOption(frame2, pavements_, static_cast<int>(Pavement::Asphalt), "optPav1", QStringLiteral("Asphalt"), 480, 240,
              975, 255);
    AddOption(frame2, pavements_, static_cast<int>(Pavement::Concrete), "optPav2", QStringLiteral("Concrete"), 480, 600,
              1215, 255);

    auto* frame3 = AddFrame(picture1_, "Frame3", QStringLiteral(" Type of PCB"), 7560, 1200, 2295, 735);
    auto* barriers = new QButtonGroup(this);
    optPCB1_ = AddOption(frame3, barriers, 1, "optPCB1", QStringLiteral("KELDA F-Type (NJ)"), 240, 360, 1815, 255);
}

void Form1::buildSketch(QWidget* frame4)
{
    const auto line = [frame4](const char* name, QPoint from, QPoint to, Qt::PenStyle style = Qt::SolidLine,
                               int width = 1) { AddLine(frame4, name, from, to, style, width); };
    const auto shape = [frame4](const QString& name, SketchShape::Kind kind, int left, int top, int width, int height) {
        auto* drawn = new SketchShape(kind, frame4);
        drawn->setObjectName(name);
        PlaceInTwips(*drawn, left, top, width, height);
    };

    line("Line1", {840, 480}, {5280, 480}, Qt::SolidLine, 3);
    // The circles along the barrier, named left to right as they were drawn.
    const char* const circles[] = {"Shape4",  "Shape1",  "Shape2",  "Shape3",  "Shape5",  "Shape6",
                                   "Shape7",  "Shape8",  "Shape9",  "Shape10", "Shape11", "Shape12",
                                   "Shape13", "Shape14", "Shape15", "Shape16", "Shape17", "Shape18"};
    int left = 960;
    for (const char* name : circles) {
        shape(QLatin1String(name), SketchShape::Kind::Circle, left, 360, 135, 135);
        left += 240;
    }
    line("Line2", {5280, 480}, {5520, 240});
    AddLabel(frame4, "Label7", QStringLiteral("PCB"), 5520, 120, 495, 255);
    line("Line3", {840, 840}, {5280, 840});
    line("Line4", {840, 1440}, {5280, 1440}, Qt::DashLine);
    line("Line5", {840, 2040}, {5280, 2040});
    shape(QStringLiteral("Shape19"), SketchShape::Kind::Rectangle, 3360, 1080, 615, 255);
    line("Line6", {3360, 1080}, {3240, 1200});
    line("Line7", {3360, 1320}, {3240, 1200});
    shape(QStringLiteral("Shape20"), SketchShape::Kind::Rectangle, 3360, 1560, 615, 255);
    line("Line8", {3360, 1560}, {3240, 1680});
    line("Line9", {3360, 1800}, {3240, 1680});
    line("Line10", {1080, 480}, {1080, 840}, Qt::DotLine);
    line("Line11", {1080, 600}, {600, 720});
    AddLabel(frame4, "Label8", QStringLiteral("Offset (L)"), 120, 600, 735, 255);
    line("Line12", {1080, 840}, {1080, 1440}, Qt::DotLine);
    line("Line13", {1080, 1440}, {1080, 2040}, Qt::DotLine);
    line("Line14", {1080, 1080}, {600, 1320});
    line("Line15", {1080, 1800}, {600, 1560});
    AddLabel(frame4, "Label10", QStringLiteral("Lane Widths"), 120, 1200, 495, 495);

    // Its lines, circles and labels are one picture to a screen reader.
    AccessibleGraphic::present(
        *frame4, QStringLiteral("Sketch of the barrier offset and lane widths"),
        QStringLiteral("Plan view of a portable concrete barrier (PCB) beside two traffic lanes: the offset (L) runs "
                       "from the barrier to the edge of the nearer lane, a lane width (w) across each lane"));
}

void Form1::chainTabOrder()
{
    // Labels and frames take no focus; the rest follow their designed order.
    const char* const order[] = {"optLane1", "optLane2", "optLane3", "optLane4", "optLane5", "optPav1",
                                 "optPav2",  "optPCB1",  "txtLane",  "txtWidth", "txtL",     "txtVd",
                                 "Command1", "Command2", "Text1",    "Command3"};
    QWidget* previous = picture1_;
    for (const char* name : order) {
        QWidget* next = picture1_->findChild<QWidget*>(QLatin1String(name));
        setTabOrder(previous, next);
        previous = next;
    }
    QWidget* const tail[] = {panned_.vertical(), panned_.horizontal(), picture2_, txtPro_};
    for (QWidget* next : tail) {
        setTabOrder(previous, next);
        previous = next;
    }
}

CalculationInputs Form1::inputs() const
{
    CalculationInputs inputs;
    inputs.laneCountText = Utf8(txtLane_);
    inputs.laneWidthText = Utf8(txtWidth_);
    inputs.barrierOffsetText = Utf8(txtL_);
    inputs.designSpeedText = Utf8(txtVd_);
    // An empty group reports -1, which is no selection.
    inputs.configuration = static_cast<Configuration>(std::max(0, configurations_->checkedId()));
    inputs.pavement = static_cast<Pavement>(std::max(0, pavements_->checkedId()));
    inputs.barrierTypeSelected = optPCB1_->isChecked();
    return inputs;
}

QLineEdit* Form1::box(InputBox box) const
{
    QLineEdit* const boxes[] = {txtLane_, txtWidth_, txtL_, txtVd_};
    return boxes[static_cast<std::size_t>(box)];
}

QString Form1::text(InputBox box) const
{
    return this->box(box)->text();
}

void Form1::focusBox(InputBox box)
{
    this->box(box)->setFocus();
}

QString Form1::projectNumber() const
{
    return txtPro_->text();
}

void Form1::explain()
{
    services_.showMessage(ExplanationsNote);
}

void Form1::bringToFront()
{
    show();
    raise();
    activateWindow();
}

void Form1::closeEvent(QCloseEvent* event)
{
    event->accept();
    services_.endProgram();
}

void Form1::panHorizontally(int value)
{
    // Picture2's width counts in the panel's own scale, the panel's in twips.
    const double panelWidth = PixelsToTwips(picture1_->width());
    const double innerWidth = PixelsToTwips(picture1_->contentsRect().width());
    const double picture2Width = PixelsToTwips(picture2_->width()) / innerWidth * PanelScaleWidth;
    panned_.setLeft(-(value * (panelWidth - picture2Width) / PanDivisor));
}

void Form1::panVertically(int value)
{
    const double panelHeight = PixelsToTwips(picture1_->height());
    const double innerHeight = PixelsToTwips(picture1_->contentsRect().height());
    const double picture2Height = PixelsToTwips(picture2_->height()) / innerHeight * PanelScaleHeight;
    panned_.setTop(-(value * (panelHeight - picture2Height) / PanDivisor));
}
