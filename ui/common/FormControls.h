#pragma once

#include "ui/common/CommandButton.h"
#include "ui/common/FirstCellPaste.h"
#include "ui/common/PictureBox.h"
#include "ui/common/Twips.h"
#include "ui/common/WindowFont.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

// Building blocks shared by the two windows, which place every control by its
// layout position in twips and name it so it can be found by name. Controls
// that show no caption of their own get an accessible name here or from their
// label, so that a screen reader can tell what each one is.

// A fixed-size top-level window with a title bar and a close button only.
inline void MakeFixedWindow(QWidget& window, const QString& name, int widthTwips, int heightTwips)
{
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    window.setObjectName(name);
    window.setWindowTitle(name);
    window.setFont(WindowFont::make(8.25, false));
    window.setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
}

template <typename Control>
Control* AddControl(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    PlaceInTwips(*control, left, top, width, height);
    return control;
}

// Labels keep their text at the top and wrap it at their width.
inline QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                        int height, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* label = AddControl<QLabel>(parent, name, left, top, width, height);
    label->setText(caption);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(true);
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

// A text box that takes the first cell of what is pasted into it.
inline QLineEdit* AddTextBox(QWidget* parent, const char* name, int left, int top, int width, int height,
                             Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* box = AddControl<QLineEdit>(parent, name, left, top, width, height);
    box->setAlignment(alignment);
    new FirstCellPaste(box);
    return box;
}

// A button that acts on Space and on Enter.
inline QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                              int height)
{
    auto* button = AddControl<CommandButton>(parent, name, left, top, width, height);
    button->setText(caption);
    button->setFont(WindowFont::make(9.75, true));
    return button;
}

// Range 0 to 100 in steps of 10, both for the arrows and for the track; named
// after the way it moves the window's content.
inline QScrollBar* AddScrollBar(QWidget* parent, const char* name, Qt::Orientation orientation, int left, int top,
                                int width, int height)
{
    auto* bar = AddControl<QScrollBar>(parent, name, left, top, width, height);
    bar->setOrientation(orientation);
    bar->setAccessibleName(orientation == Qt::Horizontal ? QStringLiteral("Scroll Left and Right")
                                                         : QStringLiteral("Scroll Up and Down"));
    bar->setRange(0, 100);
    bar->setSingleStep(10);
    bar->setPageStep(10);
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

// A picture box, bordered or not.
inline PictureBox* AddPictureBox(QWidget* parent, const char* name, int left, int top, int width, int height,
                                 bool bordered)
{
    auto* box = new PictureBox(bordered, parent);
    box->setObjectName(QLatin1String(name));
    PlaceInTwips(*box, left, top, width, height);
    return box;
}
