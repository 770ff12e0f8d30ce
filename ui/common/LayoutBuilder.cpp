/*
 * Builds a window from its layout rows in three passes. First it creates each control that the
 * window's own code does not build, inside the control that the row names as its container. Then
 * it gives each control its accessible name and description, and last it chains the tab order.
 * Every lookup goes by object name through FindControl.
 */
#include "ui/common/LayoutBuilder.h"

#include "ui/common/AccessibleGraphic.h"
#include "ui/common/FormControls.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace
{

// The window's own code makes these, so both passes skip them.
bool BuiltByPanel(ControlKind kind)
{
    return kind == ControlKind::Window || kind == ControlKind::Panel || kind == ControlKind::HorizontalScrollBar ||
           kind == ControlKind::VerticalScrollBar;
}

QWidget* AddShared(QWidget& container, const ControlLayout& row)
{
    switch (row.kind) {
    case ControlKind::Label:
        return AddLabel(&container, row);
    case ControlKind::TextBox:
        return AddTextBox(&container, row);
    case ControlKind::Button:
        return AddButton(&container, row);
    case ControlKind::Frame:
    case ControlKind::Sketch:
        return AddFrame(&container, row);
    case ControlKind::PictureBox:
        return AddPictureBox(&container, row);
    // Null hands the row to ownControl.
    default:
        return nullptr;
    }
}

// The captions of the controls named in names, separated by blanks.
QString Captions(QWidget& window, std::string_view names)
{
    QStringList captions;
    // A label empty for now (the result's notes) adds nothing.
    for (const QString& name : LayoutText(names).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString caption = static_cast<QLabel*>(FindControl(window, name.toStdString()))->text();
        if (!caption.isEmpty())
            captions << caption;
    }
    // For names "Unit Note" whose captions are "mm" and "", this gives just "mm".
    return captions.join(QStringLiteral("; "));
}

void Present(QWidget& window, const ControlLayout& row)
{
    QWidget* control = FindControl(window, row.name);
    // With a label, its caption names the control and describedBy's captions describe it; a sketch
    // becomes one image; other rows set only what they give.
    if (!row.labelledBy.empty()) {
        LabelControl(static_cast<QLabel*>(FindControl(window, row.labelledBy)), control,
                     Captions(window, row.describedBy));
    } else if (row.kind == ControlKind::Sketch) {
        AccessibleGraphic::present(*control, LayoutText(row.accessibleName), LayoutText(row.description));
    } else {
        if (!row.accessibleName.empty())
            control->setAccessibleName(LayoutText(row.accessibleName));
        if (!row.description.empty())
            control->setAccessibleDescription(LayoutText(row.description));
    }
}

void ChainTabOrder(QWidget& window, std::span<const ControlLayout> layout)
{
    std::vector<const ControlLayout*> chain;
    for (const ControlLayout& row : layout) {
        if (TakesFocus(row.kind))
            chain.push_back(&row);
    }
    // Stable, so rows with equal tabIndex keep their layout order.
    std::ranges::stable_sort(chain, {}, &ControlLayout::tabIndex);
    // Each call puts one control right after the one before it.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(FindControl(window, chain[i - 1]->name), FindControl(window, chain[i]->name));
}

}  // namespace

void BuildFromLayout(QWidget& window, std::span<const ControlLayout> layout, const OwnControl& ownControl)
{
    for (const ControlLayout& row : layout) {
        if (BuiltByPanel(row.kind))
            continue;
        QWidget& container = *FindControl(window, row.container);
        if (!AddShared(container, row))
            ownControl(container, row);
    }
    for (const ControlLayout& row : layout) {
        // Runs after the first pass, so every label a row names already exists.
        if (!BuiltByPanel(row.kind))
            Present(window, row);
    }
    ChainTabOrder(window, layout);
}

QWidget* FindControl(QWidget& window, std::string_view name)
{
    const QString wanted = LayoutText(name);
    // Checks the window's own name first, so a row's container can be the window itself.
    return window.objectName() == wanted ? &window : window.findChild<QWidget*>(wanted);
}
