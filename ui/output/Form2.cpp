#include "ui/output/Form2.h"

#include "ui/output/ResultBox.h"

#include "assets/FigureResource.h"
#include "services/PlatformServices.h"
#include "ui/common/FormControls.h"
#include "ui/output/FigureBox.h"

#include <QLineEdit>

namespace
{

struct FigurePlace
{
    Figure figure;
    int left, top, width, height;
    const char* road;  // told to those who cannot see the figure
};

// Where each figure box sits on the panel, in twips, and the road its figure shows.
constexpr std::array<FigurePlace, AllFigures.size()> FigurePlaces = {{
    {Figure::Pic1, 960, 3600, 10335, 1215, "2 Lane 2 Way Road, one lane each way"},
    {Figure::Pic2, 3480, 1680, 5175, 3255, "3-lane Undivided Road, one lane each way and a shared turn lane"},
    {Figure::Pic3, 3480, 1680, 5175, 4815, "4-lane Undivided Road, two lanes each way"},
    {Figure::Pic4, 3480, 1680, 5295, 5655, "5-lane Undivided Road, two lanes each way and a shared turn lane"},
    {Figure::M1, 960, 2400, 10455, 1335, "Multilane divided highway, 1 lane per direction"},
    {Figure::M2, 960, 2400, 10455, 1695, "Multilane divided highway, 2 lanes per direction"},
    {Figure::M3, 960, 2400, 10455, 1815, "Multilane divided highway, 3 lanes per direction"},
    {Figure::M4, 960, 2400, 10455, 2055, "Multilane divided highway, 4 lanes per direction"},
    {Figure::M5, 840, 2400, 10575, 2535, "Multilane divided highway, 5 lanes per direction"},
}};

// The result box is wide enough for the longest result text, a negative
// number in exponent form ("-3.402823E+38"), in its bold window font; the
// controls to its right stand this much further right to make room for it.
constexpr int ResultBoxWidth = 1470;
constexpr int RoomForResult = ResultBoxWidth - 615;

// A thumb drag moves the panel by value × travel / 750 twips.
constexpr double DragDivisor = 750.0;

}  // namespace

Form2::Form2(PlatformServices& services)
    : services_(services)
    , panned_(*this, {.windowName = QStringLiteral("Form2"),
                      .windowWidth = 12390,
                      .windowHeight = 7830,
                      .panelName = QStringLiteral("Output Form"),
                      .panelWidth = 12135,
                      .panelHeight = 7575,
                      .horizontalName = "HScroll2",
                      .horizontalTop = 7560,
                      .horizontalHeight = 255,
                      .verticalName = "VScroll2",
                      .verticalLeft = 12120,
                      .verticalWidth = 255})
    , picture1_(panned_.panel())
{
    // Closing through the title bar discards the window; its next use builds it afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    buildContent();
    chainTabOrder();

    QScrollBar* const hScroll2 = panned_.horizontal();
    QScrollBar* const vScroll2 = panned_.vertical();

    connect(hScroll2, &QScrollBar::valueChanged, this, [this, hScroll2] {
        if (!hScroll2->isSliderDown())
            changeHorizontally();
    });
    connect(hScroll2, &QScrollBar::sliderMoved, this, &Form2::panHorizontally);
    connect(hScroll2, &QScrollBar::sliderReleased, this, &Form2::changeHorizontally);
    connect(vScroll2, &QScrollBar::valueChanged, this, [this, vScroll2] {
        if (!vScroll2->isSliderDown())
            changeVertically();
    });
    connect(vScroll2, &QScrollBar::sliderMoved, this, &Form2::panVertically);
    connect(vScroll2, &QScrollBar::sliderReleased, this, &Form2::changeVertically);
}

void Form2::buildContent()
{
    AddLabel(picture1_, "Label2", QStringLiteral("Output Form"), 5280, 120, 1575, 375)
        ->setFont(WindowFont::make(12, true));
    auto* back = AddButton(picture1_, "Back", QStringLiteral("Back"), 1200, 960, 1815, 495);
    back->setAccessibleDescription(QStringLiteral("Shows the input window"));
    auto* label1 = AddLabel(picture1_, "Label1", QStringLiteral("Maximum Barrier Deflection"), 3240, 1080, 2895, 375);
    label1->setFont(WindowFont::make(9.75, true));
    txtdef_ = AddControl<ResultBox>(picture1_, "txtdef", 6120, 960, ResultBoxWidth, 525);
    txtdef_->setAlignment(Qt::AlignCenter);
    txtdef_->setFont(WindowFont::make(9.75, true));
    auto* label3 = AddLabel(picture1_, "Label3", QStringLiteral("in"), 6840 + RoomForResult, 1080, 255, 255);
    label3->setFont(WindowFont::make(9.75, true));
    LabelControl(label1, txtdef_, label3->text());
    auto* print = AddButton(picture1_, "cmdPrinter", QStringLiteral("Print"), 7200 + RoomForResult, 960, 1695, 495);
    print->setAccessibleDescription(QStringLiteral("Prints a report of the calculation"));
    auto* exit = AddButton(picture1_, "Exit", QStringLiteral("Exit"), 9000 + RoomForResult, 960, 1695, 495);
    exit->setAccessibleDescription(QStringLiteral("Ends the program"));
    picture2_ = AddPictureBox(picture1_, "Picture2", 960, 5400, 1695, 1575, false);
    picture2_->setAccessibleName(QStringLiteral("Blank Picture"));

    for (const FigurePlace& place : FigurePlaces) {
        auto* box =
            new FigureBox(QPixmap(FigureResourcePath(place.figure)), QString::fromLatin1(place.road), picture1_);
        box->setObjectName(FigureQtName(place.figure));
        PlaceInTwips(*box, place.left, place.top, place.width, place.height);
        box->hide();
        figureBoxes_[static_cast<std::size_t>(place.figure)] = box;
    }

    connect(back, &QPushButton::clicked, this, &Form2::backRequested);
    connect(print, &QPushButton::clicked, this, &Form2::printRequested);
    connect(exit, &QPushButton::clicked, this, [this] { services_.endProgram(); });
}

void Form2::chainTabOrder()
{
    const auto box = [this](Figure figure) { return figureBoxes_[static_cast<std::size_t>(figure)]; };
    QWidget* const chain[] = {
        picture1_,
        box(Figure::M1),
        box(Figure::M4),
        box(Figure::M3),
        box(Figure::M2),
        box(Figure::Pic4),
        box(Figure::Pic3),
        box(Figure::Pic2),
        box(Figure::Pic1),
        picture1_->findChild<QPushButton*>(QStringLiteral("Back")),
        txtdef_,
        picture1_->findChild<QPushButton*>(QStringLiteral("Exit")),
        picture1_->findChild<QPushButton*>(QStringLiteral("cmdPrinter")),
        panned_.horizontal(),
        panned_.vertical(),
        picture2_,
        box(Figure::M5),
    };
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void Form2::showFigure(std::optional<Figure> figure)
{
    shownFigure_ = figure;
    for (Figure each : AllFigures)
        figureBoxes_[static_cast<std::size_t>(each)]->setVisible(each == figure);
}

void Form2::setResultText(const QString& text, std::vector<ReadingNote> notes, std::vector<RangeNote> rangeNotes)
{
    readingNotes_ = std::move(notes);
    rangeNotes_ = std::move(rangeNotes);
    txtdef_->showResult(text);
    // Should a result not fit the box after all (another font), it shows its
    // leading digits, never its tail alone.
    txtdef_->setCursorPosition(0);
}

QString Form2::resultText() const
{
    return txtdef_->text();
}

void Form2::bringToFront()
{
    show();
    raise();
    activateWindow();
    if (!txtdef_->text().isEmpty())
        txtdef_->setFocus();
}

void Form2::changeHorizontally()
{
    panned_.setLeft(-panned_.horizontal()->value());
}

void Form2::changeVertically()
{
    panned_.setTop(-panned_.vertical()->value());
}

void Form2::panHorizontally(int value)
{
    const double travel = PixelsToTwips(picture1_->width()) - PixelsToTwips(picture2_->width());
    panned_.setLeft(-(value * travel / DragDivisor));
}

void Form2::panVertically(int value)
{
    const double travel = PixelsToTwips(picture1_->height()) - PixelsToTwips(picture2_->height());
    panned_.setTop(-(value * travel / DragDivisor));
}
