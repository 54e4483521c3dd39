#include "platform/app.h"

#include "platform/accessible.h"
#include "platform/language.h"

#include <QApplication>
#include <QFont>
#include <QMutex>
#include <QPaintEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

// What Qt says while the application connects to the display, held back until it is known
// whether the connection was made: said as it would have been when it was, replaced by the one
// line of the game's own when it was not.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};
// Globals, as the next two below: Qt's message handler is a plain function pointer without context.
QMutex g_heldLock;
QList<HeldMessage> g_held;

QString Tr(const char* text) { return Translated("Display", text); }

// The display a platform plugin that could not be loaded would have used, as the player set it.
QString DisplayOf(const QString& plugin, bool installed)
{
    if (!installed)
        return Tr(QT_TRANSLATE_NOOP("Display", "the \"%1\" platform (not installed)")).arg(plugin);
    const auto named = [](const char* variable, const char* unnamed, const char* kind) {
        const QString name = qEnvironmentVariable(variable);
        return name.isEmpty() ? Tr(QT_TRANSLATE_NOOP("Display", "%1 (%2 is not set)")).arg(Tr(unnamed), QLatin1String(variable))
                              : Tr(kind).arg(name);
    };
    if (plugin == QLatin1String("xcb"))
        return named("DISPLAY", QT_TRANSLATE_NOOP("Display", "an X display"), QT_TRANSLATE_NOOP("Display", "the X display \"%1\""));
    if (plugin.startsWith(QLatin1String("wayland")))
        return named("WAYLAND_DISPLAY", QT_TRANSLATE_NOOP("Display", "a Wayland display"),
                     QT_TRANSLATE_NOOP("Display", "the Wayland display \"%1\""));
    return Tr(QT_TRANSLATE_NOOP("Display", "the display of the \"%1\" platform")).arg(plugin);
}

// The displays tried, in the order Qt tried them, from its own reports of the plugins it could not load.
QString DisplaysTried()
{
    static const QRegularExpression failedPlugin(QStringLiteral("Could not (find|load) the Qt platform plugin \"([^\"]+)\""));
    QStringList displays;
    for (const HeldMessage& message : g_held) {
        const QRegularExpressionMatch match = failedPlugin.match(message.text);
        const QString display = DisplayOf(match.captured(2), match.captured(1) == QLatin1String("load"));
        if (match.hasMatch() && !displays.contains(display))
            displays << display;
    }
    return displays.isEmpty() ? Tr(QT_TRANSLATE_NOOP("Display", "a display"))
                               : displays.join(Tr(QT_TRANSLATE_NOOP("Display", " nor ")));
}

void SayHeldMessages()
{
    for (const HeldMessage& message : std::exchange(g_held, {})) {
        const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                         message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

QtMessageHandler g_previous = nullptr; // global: the plain-function handler below passes on to it
bool g_holding = false;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const QMutexLocker locker(&g_heldLock);
    if (!g_holding) // another thread's message, come after the connection was made
        return g_previous(type, context, text);
    if (type == QtFatalMsg && text.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
        // Said in the player's language, from its translation: the application is not there yet.
        const QString line =
            Tr(QT_TRANSLATE_NOOP("Display", "velmor08: cannot open %1: is a graphical session running?")).arg(DisplaysTried())
            + QLatin1Char('\n');
        std::fputs(line.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1); // no abort, no core dump: nothing is wrong with the program
    }
    g_held.append({type, context.file, context.function, context.category, context.line, text});
    if (type == QtFatalMsg) { // any other fatal error aborts as before, after what led to it
        g_holding = false;
        qInstallMessageHandler(g_previous);
        SayHeldMessages();
    }
}

// Qt's X11 windows send themselves an expose of the whole window whenever one shrinks (the server
// sends none: a window keeps its pixels from its top-left corner). The shrink itself has by then
// had the whole window painted again and put on the server, or has it marked to be, so that expose
// only puts the same frame on the server a second time: 33 MB on a 3840x2160 screen, several ms of
// the server's at every size of a drag, and a wait of the game's for it. This lets that one paint
// of the whole window go, for a widget window: none of the game's keeps static contents, so a
// resize paints all of it again. Exposes the server sends (a window that covered this one went
// away) are not the first paint after a shrink, or not of the whole window, and pass.
// Measured on Qt 6.4.2 only (Debian 12's qt6-base, X11 through xcb); the filter is installed only
// when that is the Qt the program runs with (QtRepeatsShrunkFrame), since on another version Qt
// may no longer send that expose, or send exposes this would take for it.
class RepeatedFrameFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Resize && type != QEvent::Paint) || !watched->isWindowType())
            return false;
        auto* window = static_cast<QWindow*>(watched);
        if (type == QEvent::Resize) {
            const auto* resize = static_cast<const QResizeEvent*>(event);
            const bool shrank = resize->size().width() < resize->oldSize().width()
                                || resize->size().height() < resize->oldSize().height();
            // Only a widget window paints itself again at a resize; Qt's own windows (the picture
            // a drag carries) paint only when exposed.
            shrunk_ = shrank && window->isExposed() && window->inherits("QWidgetWindow") ? window : nullptr;
            // Qt queues its expose together with the new size; a paint that comes after the events
            // queued meanwhile (the next turn of the event loop) is not that expose.
            if (shrunk_)
                QMetaObject::invokeMethod(this, [this] { shrunk_ = nullptr; }, Qt::QueuedConnection);
            return false;
        }
        if (window != shrunk_)
            return false;
        shrunk_ = nullptr;
        const QRegion whole(QRect(QPoint(), window->size()));
        return (whole - static_cast<const QPaintEvent*>(event)->region()).isEmpty();
    }

private:
    QPointer<QWindow> shrunk_; // shrank while shown, and has had no paint since
};

// Whether the Qt loaded is the one the repeated frame was measured on: 6.4.2, checked at run time
// since the library may be updated without the program being built again.
bool QtRepeatsShrunkFrame() { return QLatin1String(qVersion()) == QLatin1String("6.4.2"); }

} // namespace

Version AppVersion() { return {VELMOR08_VERSION_MAJOR, VELMOR08_VERSION_MINOR, VELMOR08_VERSION_PATCH}; }

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv)
{
    // Qt chooses the platform and connects to its display inside the constructor, and aborts when
    // none can be had; its own reports of each attempt are what the one line is made of.
    g_holding = true;
    g_previous = qInstallMessageHandler(HoldMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    const QMutexLocker locker(&g_heldLock);
    g_holding = false;
    qInstallMessageHandler(g_previous);
    SayHeldMessages();
    PrepareApplication();
    return app;
}

void PrepareApplication()
{
    QCoreApplication::setApplicationName(kAppTitle);
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(AppVersion().major)
                                            .arg(AppVersion().minor)
                                            .arg(AppVersion().revision));
    // Lets desktops match the window to its installed menu entry, named with the same id.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELMOR08_APP_ID));
    DescribeControls();
    // The layout is drawn for "MS Sans Serif"; a metric-compatible free face stands in for it.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    if (QGuiApplication::platformName() == QLatin1String("xcb") && QtRepeatsShrunkFrame()) {
        qApp->installEventFilter(new RepeatedFrameFilter(qApp)); // it goes with the application
    }
}

} // namespace platform
