#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <chrono>

class PlatformServices;
class PrintService;

// Watches a job for a short while after the print service took it, without
// holding up the windows: a timer asks the service now and then how the job
// goes on, and where it stops, is held or the printer gives a reason for not
// printing it by the end, a message says so, naming the printer; once printed,
// the watch ends in silence. A new watch ends the last.
class JobWatch
{
public:
    JobWatch(PrintService& service, PlatformServices& services,
             std::chrono::milliseconds span = std::chrono::seconds(8),
             std::chrono::milliseconds interval = std::chrono::milliseconds(500));
    JobWatch(const JobWatch&) = delete;
    JobWatch& operator=(const JobWatch&) = delete;

    void start(const QString& printer);
    bool watching() const { return timer_.isActive(); }

private:
    void look();

    PrintService& service_;
    PlatformServices& services_;
    std::chrono::milliseconds span_;
    QTimer timer_;
    QElapsedTimer since_;
    QString printer_;
};
