#pragma once

#include "calculation/CalculationOutcome.h"
#include "calculation/Figure.h"

#include <QWidget>

#include <array>
#include <vector>

class FigureBox;
class PlatformServices;
class QFrame;
class QLineEdit;
class QScrollBar;

// The output window: the result box beside the figure of the chosen highway
// configuration, with Back, Print and Exit, and two scroll bars that pan the
// content. It is created hidden with an empty result and no figure shown.
class Form2 : public QWidget
{
    Q_OBJECT

public:
    explicit Form2(PlatformServices& services);

    void showOnlyFigure(Figure figure);
    void hideAllFigures();
    // Whether the figure's box is set visible, whether or not the window is shown.
    bool isFigureShown(Figure figure) const;

    // The result of a calculation with the notes of the texts it did not read whole.
    void setResultText(const QString& text, std::vector<ReadingNote> notes = {});
    QString resultText() const;
    const std::vector<ReadingNote>& readingNotes() const { return readingNotes_; }

signals:
    void backRequested();
    void printRequested();

private:
    void buildContent();
    void chainTabOrder();
    // A committed value change: the value itself is the offset in twips.
    void changeHorizontally();
    void changeVertically();
    // A thumb drag: the value is scaled to the panel's travel.
    void panHorizontally(int value);
    void panVertically(int value);
    void placePanel();

    PlatformServices& services_;
    QScrollBar* hScroll2_ = nullptr;
    QScrollBar* vScroll2_ = nullptr;
    QFrame* picture1_ = nullptr;
    QFrame* picture2_ = nullptr;
    QLineEdit* txtdef_ = nullptr;
    std::array<FigureBox*, AllFigures.size()> figureBoxes_{};
    std::vector<ReadingNote> readingNotes_;
    // The panel's position in twips, kept in single precision as the layout units are.
    float panelLeft_ = 0;
    float panelTop_ = 0;
};
