#include "ui/app/AfterFirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

AfterFirstFrame::AfterFirstFrame(std::chrono::milliseconds fallback, std::function<void()> action, QObject* parent)
    : QObject(parent)
    , action_(std::move(action))
{
    QCoreApplication::instance()->installEventFilter(this);
    QTimer::singleShot(fallback, this, [this] { run(); });
}

bool AfterFirstFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
        QCoreApplication::instance()->removeEventFilter(this);
        // Queued: the window's children are painted and the frame flushed
        // before the event loop turns again.
        QTimer::singleShot(0, this, [this] { run(); });
    }
    return false;
}

void AfterFirstFrame::run()
{
    // The frame and the fallback may both come.
    if (std::exchange(done_, true))
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    action_();
}
