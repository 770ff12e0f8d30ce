/*
 * The input window. It builds its panned content from InputWindowLayout, grouping the option
 * buttons by frame and making the sketch lines and shapes here. Callers read the text boxes and
 * groups as CalculationInputs. The three command buttons and every change to an input are passed
 * on as signals, except Command3, which shows the explanations note through the platform services.
 * The two scroll bars pan the content by moving the panel through PannedPanel, with offsets worked
 * out from the sizes of the panel and Picture2. Closing the window ends the program.
 */
#include "ui/input/Form1.h"

#include "layout/InputWindowLayout.h"
#include "services/PlatformServices.h"
#include "ui/common/FormControls.h"
#include "ui/common/LayoutBuilder.h"
#include "ui/input/OptionButton.h"
#include "ui/input/SketchLine.h"
#include "ui/input/SketchShape.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <map>

namespace
{

// Lines take their layout coordinates as they are, the end point being left and top plus width and
// height. Any other kind becomes a circle, or a rectangle for every kind but Circle, placed in
// twips. lineStyle indexes styles, so it has to be 0 to 2.
void AddSketchControl(QWidget& container, const ControlLayout& row)
{
    if (row.kind == ControlKind::Line) {
        const QPoint from(row.left, row.top);
        const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine};
        auto* line = new SketchLine(from, from + QPoint(row.width, row.height), row.lineWidth,
                                    styles[static_cast<int>(row.lineStyle)], &container);
        line->setObjectName(LayoutText(row.name));
        return;
    }
    auto* shape = new SketchShape(
        row.kind == ControlKind::Circle ? SketchShape::Kind::Circle : SketchShape::Kind::Rectangle, &container);
    shape->setObjectName(LayoutText(row.name));
    PlaceInTwips(*shape, row.left, row.top, row.width, row.height);
}

std::string Utf8(const QLineEdit* box)
{
    return box->text().toStdString();
}

}  // namespace

// picture1_ is taken from panned_, so panned_ has to be initialized first.
Form1::Form1(PlatformServices& services)
    : services_(services)
    , panned_(*this, InputWindowLayout)
    , picture1_(panned_.panel())
{
    buildContent();

    // A committed change and each step of a drag pan alike.
    connect(panned_.horizontal(), &QScrollBar::valueChanged, this, &Form1::panHorizontally);
    // During a drag both signals can fire for the same value. Panning depends only on the value,
    // so the repeat just places the panel again where it already is.
    connect(panned_.horizontal(), &QScrollBar::sliderMoved, this, &Form1::panHorizontally);
    connect(panned_.vertical(), &QScrollBar::valueChanged, this, &Form1::panVertically);
    connect(panned_.vertical(), &QScrollBar::sliderMoved, this, &Form1::panVertically);
}

void Form1::buildContent()
{
    // The options of a frame are a group, numbered from 1 in the frame's
    // order as the calculation numbers the configurations and pavements; no
    // option starts selected.
    std::map<QString, QButtonGroup*> groups;
    BuildFromLayout(*this, InputWindowLayout, [this, &groups](QWidget& container, const ControlLayout& row) {
        if (row.kind != ControlKind::Option)
            return AddSketchControl(container, row);
        auto* option = AddControl<OptionButton>(&container, row);
        option->setText(LayoutText(row.caption));
        // Groups are keyed by the container's object name, so options in the same frame share one
        // group; operator[] makes a null entry the first time a frame is seen.
        QButtonGroup*& group = groups[container.objectName()];
        if (!group)
            group = new QButtonGroup(this);
        // Ids run 1, 2, 3 in layout order: the first option added to an empty group gets 0 + 1.
        group->addButton(option, static_cast<int>(group->buttons().size()) + 1);
    });
    // Id 1 has to be the first value the calculation counts, so that casting a checked id gives
    // the matching enumerator and 0 is left for no selection.
    static_assert(static_cast<int>(Configuration::TwoLaneTwoWay) == 1 && static_cast<int>(Pavement::Asphalt) == 1);
    // at throws if the layout put no option in Frame1 or Frame2.
    configurations_ = groups.at(QStringLiteral("Frame1"));
    pavements_ = groups.at(QStringLiteral("Frame2"));
    optPCB1_ = findChild<QRadioButton*>(QStringLiteral("optPCB1"));
    picture2_ = findChild<QFrame*>(QStringLiteral("Picture2"));
    txtPro_ = findChild<QLineEdit*>(QStringLiteral("txtPro"));
    txtLane_ = findChild<QLineEdit*>(QStringLiteral("txtLane"));
    txtWidth_ = findChild<QLineEdit*>(QStringLiteral("txtWidth"));
    txtL_ = findChild<QLineEdit*>(QStringLiteral("txtL"));
    txtVd_ = findChild<QLineEdit*>(QStringLiteral("txtVd"));

    // Every text change and every toggle emits inputsChanged, including the untoggle of the option
    // that loses its check, so one click can emit twice.
    for (QLineEdit* edit : {txtLane_, txtWidth_, txtL_, txtVd_})
        connect(edit, &QLineEdit::textChanged, this, &Form1::inputsChanged);
    for (QButtonGroup* group : findChildren<QButtonGroup*>())
        connect(group, &QButtonGroup::buttonToggled, this, &Form1::inputsChanged);
    connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
            &Form1::calculateRequested);
    connect(findChild<QPushButton*>(QStringLiteral("Command2")), &QPushButton::clicked, this, &Form1::forwardRequested);
    connect(findChild<QPushButton*>(QStringLiteral("Command3")), &QPushButton::clicked, this, &Form1::explain);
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
    // InputBox's values index this array, so they have to follow the order txtLane_, txtWidth_,
    // txtL_, txtVd_.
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
    services_.showMessage(LayoutText(ExplanationsNote));
}

void Form1::bringToFront()
{
    // Shown first, since a hidden window cannot be raised or activated.
    show();
    raise();
    activateWindow();
}

void Form1::closeEvent(QCloseEvent* event)
{
    // Accepted before endProgram is called, so this window closes whatever that call does.
    event->accept();
    services_.endProgram();
}

void Form1::panHorizontally(int value)
{
    // Picture2's width counts in the panel's own scale, the panel's in twips.
    const double panelWidth = PixelsToTwips(picture1_->width());
    const double innerWidth = PixelsToTwips(picture1_->contentsRect().width());
    // Picture2's width is brought into the panel's scale: its twips, over the panel's inner width,
    // times InputPanelScaleWidth. At value 0 the left edge is 0. A value equal to InputPanDivisor
    // moves it left by the whole panel width less that scaled width.
    const double picture2Width = PixelsToTwips(picture2_->width()) / innerWidth * InputPanelScaleWidth;
    panned_.setLeft(-(value * (panelWidth - picture2Width) / InputPanDivisor));
}

void Form1::panVertically(int value)
{
    const double panelHeight = PixelsToTwips(picture1_->height());
    const double innerHeight = PixelsToTwips(picture1_->contentsRect().height());
    // Heights and InputPanelScaleHeight in place of the widths; only the top edge moves.
    const double picture2Height = PixelsToTwips(picture2_->height()) / innerHeight * InputPanelScaleHeight;
    panned_.setTop(-(value * (panelHeight - picture2Height) / InputPanDivisor));
}
