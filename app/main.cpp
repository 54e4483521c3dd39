#include "platform/app.h"
#include "platform/endrequest.h"
#include "scores/folders.h"
#include "shell/frmMain.h"
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Until the start installs its handlers, a signal asking the program to end waits for them.
    platform::HoldEndRequests();
    const auto app = platform::OpenApplication(argc, argv);
    const auto mainWindow = shell::StartUp(scores::InstalledPlaces(), scores::InstalledClassConfig());
    return app->exec();
}
