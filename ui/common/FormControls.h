#pragma once

#include "layout/ControlLayout.h"
#include "ui/common/CommandButton.h"
#include "ui/common/FirstCellPaste.h"
#include "ui/common/PictureBox.h"
#include "ui/common/Twips.h"
#include "ui/common/WindowFont.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <string_view>

// Building blocks shared by the two windows, which place every control by its
// row of the window's layout, in twips, and name it so it can be found by
// name. Controls that show no caption of their own get an accessible name
// from their row or from their label, so that a screen reader can tell what
// each one is.

inline QString LayoutText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A fixed-size top-level window with a title bar and a close button only.
inline void MakeFixedWindow(QWidget& window, const ControlLayout& row)
{
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    window.setObjectName(LayoutText(row.name));
    window.setWindowTitle(LayoutText(row.name));
    window.setFont(WindowFont::make(WindowDefaultFont.points, WindowDefaultFont.bold));
    window.setFixedSize(TwipsToPixels(row.width), TwipsToPixels(row.height));
}

// Named, placed, and in the row's font where it is not the window's.
template <typename Control>
Control* AddControl(QWidget* parent, const ControlLayout& row)
{
    auto* control = new Control(parent);
    control->setObjectName(LayoutText(row.name));
    PlaceInTwips(*control, row.left, row.top, row.width, row.height);
    if (row.font != WindowDefaultFont)
        control->setFont(WindowFont::make(row.font.points, row.font.bold));
    return control;
}

// Labels keep their text at the top and wrap it at their width; a bordered
// one is sunken on the window colour of a text box.
inline QLabel* AddLabel(QWidget* parent, const ControlLayout& row)
{
    auto* label = AddControl<QLabel>(parent, row);
    label->setText(LayoutText(row.caption));
    const Qt::Alignment alignment[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    label->setAlignment(alignment[static_cast<int>(row.alignment)] | Qt::AlignTop);
    label->setWordWrap(true);
    if (row.bordered) {
        label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        label->setBackgroundRole(QPalette::Base);
        label->setAutoFillBackground(true);
    }
    return label;
}

// Makes label the caption of control, as a label names its buddy: to
// assistive technology the control is called by the caption without its
// trailing colon and spaces ("Project No:" names "Project No"), and described
// by description (a unit, say). The caption shows as it is, without a mnemonic.
inline void LabelControl(QLabel* label, QWidget* control, const QString& description = {})
{
    label->setBuddy(control);
    QString name = label->text().trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    control->setAccessibleName(name.trimmed());
    control->setAccessibleDescription(description);
}

// A text box, its text shown from the start, that takes the first cell of
// what is pasted into it.
inline QLineEdit* AddTextBox(QWidget* parent, const ControlLayout& row)
{
    auto* box = AddControl<QLineEdit>(parent, row);
    box->setAlignment(row.alignment == Alignment::Centre ? Qt::AlignCenter : Qt::AlignLeft);
    new FirstCellPaste(box);
    if (!row.caption.empty()) {
        box->setText(LayoutText(row.caption));
        box->setCursorPosition(0);
    }
    return box;
}

// A button that acts on Space and on Enter.
inline QPushButton* AddButton(QWidget* parent, const ControlLayout& row)
{
    auto* button = AddControl<CommandButton>(parent, row);
    button->setText(LayoutText(row.caption));
    return button;
}

inline QGroupBox* AddFrame(QWidget* parent, const ControlLayout& row)
{
    auto* frame = AddControl<QGroupBox>(parent, row);
    frame->setTitle(LayoutText(row.caption));
    // The caption's padding is for the eye only.
    frame->setAccessibleName(frame->title().trimmed());
    return frame;
}

inline QScrollBar* AddScrollBar(QWidget* parent, const ControlLayout& row)
{
    auto* bar = AddControl<QScrollBar>(parent, row);
    bar->setOrientation(row.kind == ControlKind::HorizontalScrollBar ? Qt::Horizontal : Qt::Vertical);
    bar->setRange(0, ScrollBarMaximum);
    bar->setSingleStep(ScrollBarStep);
    bar->setPageStep(ScrollBarStep);
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

// A picture box, bordered or not.
inline PictureBox* AddPictureBox(QWidget* parent, const ControlLayout& row)
{
    auto* box = new PictureBox(row.bordered, parent);
    box->setObjectName(LayoutText(row.name));
    PlaceInTwips(*box, row.left, row.top, row.width, row.height);
    return box;
}
