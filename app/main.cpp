#include "application.h"
#include "form1.h"
#include "mainwindow.h"
#include "quietnotes.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

#ifdef Q_OS_WIN
constexpr bool IsWindows = true;
#else
constexpr bool IsWindows = false;
#endif

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

// A platform can start with a display, or with one Qt is told to use
// (QT_QPA_PLATFORM, or -platform on the command line, such as offscreen).
bool CanShowAWindow(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

// The program as it was started, quoted for a shell where it needs to be, so
// that the hint works when pasted.
std::string AsStarted(const char* program)
{
    const std::string path = program && *program ? program : "numorika";
    if (path.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/._-+")
        == std::string::npos)
        return path;
    std::string quoted = "'";
    for (const char c : path)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace

int main(int argc, char* argv[])
{
    // Without a display Qt would abort with a long message; say plainly what
    // to do. Windows always has one.
    if (!IsWindows && !CanShowAWindow(argc, argv)) {
        std::fprintf(stderr,
                     "numorika: no display to show the window on; start it from a desktop, "
                     "or without one as: xvfb-run %s\n",
                     AsStarted(argv[0]).c_str());
        return 1;
    }
    KeepQuietAboutNotesNobodyCanActOn();
    QApplication app(argc, argv);
    PrepareApplication(app);
    MainWindow window(Form1::DefaultScheduleFolders());
    window.show();
    return app.exec();
}
