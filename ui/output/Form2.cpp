/*
 * Builds the output window from its layout table, with a result box and one hidden figure box per
 * figure, and shows at most one figure at a time. Results go through the result box, and the notes
 * line and the box's accessible description follow them. The two scroll bars pan the panel in two
 * ways. A committed value is the offset in twips itself, while a thumb drag scales its value by
 * the panel's travel over a divisor. Releasing the thumb commits the plain value.
 */
#include "ui/output/Form2.h"

#include "ui/output/ResultBox.h"

#include "assets/FigureResource.h"
#include "layout/OutputWindowLayout.h"
#include "services/PlatformServices.h"
#include "ui/common/FormControls.h"
#include "ui/common/LayoutBuilder.h"
#include "ui/output/FigureBox.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

Form2::Form2(PlatformServices& services)
    : services_(services)
    , panned_(*this, OutputWindowLayout)
    , picture1_(panned_.panel())
{
    // Closing through the title bar discards the window; its next use builds it afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    // Until this runs, txtdef_ and figureBoxes_ stay null, so no result or figure call may come
    // before it.
    buildContent();

    QScrollBar* const hScroll2 = panned_.horizontal();
    QScrollBar* const vScroll2 = panned_.vertical();

    connect(hScroll2, &QScrollBar::valueChanged, this, [this, hScroll2] {
        // While the thumb is held, each value change is left to sliderMoved, so a drag is not
        // applied twice with two different scales.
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
    BuildFromLayout(*this, OutputWindowLayout, [this](QWidget& container, const ControlLayout& row) {
        if (row.kind == ControlKind::ResultBox) {
            txtdef_ = AddControl<ResultBox>(&container, row);
            txtdef_->setAlignment(Qt::AlignCenter);
            return;
        }
        // Any row other than the result box is a figure: its name picks the Figure, and that
        // Figure's index in figureBoxes_ holds the box.
        const Figure figure = *std::ranges::find(AllFigures, row.name, FigureName);
        auto* box = new FigureBox(QPixmap(FigureResourcePath(figure)), LayoutText(row.description), &container);
        box->setObjectName(LayoutText(row.name));
        PlaceInTwips(*box, row.left, row.top, row.width, row.height);
        // It stays hidden until showFigure picks it.
        box->hide();
        figureBoxes_[static_cast<std::size_t>(figure)] = box;
    });
    picture2_ = findChild<QFrame*>(QStringLiteral("Picture2"));
    lblNotes_ = findChild<QLabel*>(QStringLiteral("lblNotes"));

    connect(findChild<QPushButton*>(QStringLiteral("Back")), &QPushButton::clicked, this, &Form2::backRequested);
    connect(findChild<QPushButton*>(QStringLiteral("cmdPrinter")), &QPushButton::clicked, this, &Form2::printRequested);
    connect(findChild<QPushButton*>(QStringLiteral("Exit")), &QPushButton::clicked, this,
            [this] { services_.endProgram(); });
}

void Form2::showFigure(std::optional<Figure> figure)
{
    shownFigure_ = figure;
    for (Figure each : AllFigures)
        figureBoxes_[static_cast<std::size_t>(each)]->setVisible(each == figure);
}

void Form2::setResultText(const QString& text, const QString& notes)
{
    txtdef_->showResult(text);
    // An empty result clears the notes too, whatever notes were passed.
    showNotes(text.isEmpty() ? QString() : notes);
    // Should a result not fit the box after all (another font), it shows its
    // leading digits, never its tail alone.
    txtdef_->setCursorPosition(0);
}

void Form2::showNotes(const QString& notes)
{
    // One line in a band 13 pixels high: a longer text ends in "…", and the
    // tooltip and the result's description carry it whole.
    lblNotes_->setText(lblNotes_->fontMetrics().elidedText(notes, Qt::ElideRight, lblNotes_->width()));
    lblNotes_->setToolTip(notes);
    const QString unit = findChild<QLabel*>(QStringLiteral("Label3"))->text();
    // The unit label's text leads the description in both cases, and any notes follow it after a
    // semicolon.
    txtdef_->setAccessibleDescription(notes.isEmpty() ? unit : unit + QStringLiteral("; ") + notes);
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
    // Travel is how far the panel outruns Picture2, in twips. For example, with a travel of 600
    // twips, a value equal to OutputDragDivisor gives an offset of -600.
    const double travel = PixelsToTwips(picture1_->width()) - PixelsToTwips(picture2_->width());
    panned_.setLeft(-(value * travel / OutputDragDivisor));
}

void Form2::panVertically(int value)
{
    const double travel = PixelsToTwips(picture1_->height()) - PixelsToTwips(picture2_->height());
    panned_.setTop(-(value * travel / OutputDragDivisor));
}
