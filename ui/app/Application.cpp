#include "ui/app/Application.h"

Application::Application(PlatformServices& services, PrintDialog& printDialog, PrintService& printService)
    : runner_(services)
    , printer_(printDialog, printService, services)
    , form1_(runner_, services, printer_)
{
}

void Application::start()
{
    form1_.show();
}
