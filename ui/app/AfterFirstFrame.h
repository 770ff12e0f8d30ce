#pragma once

#include <QObject>

#include <chrono>
#include <functional>

// Runs an action once, as soon as the first window has been drawn and its
// frame handed to the window system, for what that window can be drawn
// without. Should no window be drawn, as when the first one starts minimised,
// the action runs after the fallback wait instead.
class AfterFirstFrame : public QObject
{
public:
    AfterFirstFrame(std::chrono::milliseconds fallback, std::function<void()> action, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run();

    std::function<void()> action_;
    bool done_ = false;
};
