#pragma once

#include "calculation/Figure.h"
#include "ui/common/PannedPanel.h"

#include <QWidget>

#include <array>
#include <optional>

class FigureBox;
class PlatformServices;
class QFrame;
class QLabel;
class QLineEdit;
class ResultBox;

// The output window: the result box beside the figure of the chosen highway
// configuration, with Back, Print and Exit, and two scroll bars that pan the
// content. It is created hidden with an empty result and no figure shown.
class Form2 : public QWidget
{
    Q_OBJECT

public:
    explicit Form2(PlatformServices& services);

    // Shows the figure's box and hides the other eight; none hides all nine.
    void showFigure(std::optional<Figure> figure);
    // The figure set visible, whether or not the window is shown.
    std::optional<Figure> shownFigure() const { return shownFigure_; }

    // The result of a calculation with its notes, shown in a line below the
    // result; the empty text clears both.
    void setResultText(const QString& text, const QString& notes = QString());
    QString resultText() const;

    // Shows the window, not modal, in front; a result there takes the focus,
    // so that a screen reader reads it at once.
    void bringToFront();

signals:
    void backRequested();
    void printRequested();

private:
    void buildContent();
    void showNotes(const QString& notes);
    // A committed value change: the value itself is the offset in twips.
    void changeHorizontally();
    void changeVertically();
    // A thumb drag: the value is scaled to the panel's travel.
    void panHorizontally(int value);
    void panVertically(int value);

    PlatformServices& services_;
    PannedPanel panned_;
    QFrame* picture1_ = nullptr;
    QFrame* picture2_ = nullptr;
    ResultBox* txtdef_ = nullptr;
    QLabel* lblNotes_ = nullptr;
    std::array<FigureBox*, AllFigures.size()> figureBoxes_{};
    std::optional<Figure> shownFigure_;
};
