#include "Application.h"

Application::Application(PlatformServices& services, PrintDialog& printDialog)
    : runner_(services)
    , printer_(printDialog, services)
    , form1_(runner_, services, printer_)
{
}

void Application::start()
{
    form1_.show();
}
