#include "desktop/WindowActivation.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

#include <xcb/xcb.h>

namespace pebblenix {
namespace {

/// The startup notification protocol sends a message in pieces of this size.
constexpr qsizetype pieceSize = 20;
/// Of `_NET_ACTIVE_WINDOW`: the request comes from the application itself.
constexpr std::uint32_t fromApplication = 1;

/// xcb allocates its replies with malloc.
template <class Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool windowManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature) {
    constexpr std::uint32_t longest = 4096;
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, root, atom(connection, "_NET_SUPPORTED"),
                                                XCB_ATOM_ATOM, 0, longest),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return false;
    const std::span atoms(static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get())),
                          static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) /
                              sizeof(xcb_atom_t));
    return std::ranges::find(atoms, feature) != atoms.end();
}

/// When the user asked for the start, as the launcher wrote it into the startup ID; else "now".
xcb_timestamp_t launchTime(const QByteArray& startupID) {
    static const QRegularExpression time("_TIME([0-9]+)$");
    const QRegularExpressionMatch match = time.match(QString::fromLatin1(startupID));
    return match.hasMatch() ? match.captured(1).toUInt() : XCB_CURRENT_TIME;
}

void sendToRoot(xcb_connection_t* connection, xcb_window_t root, std::uint32_t mask,
                const xcb_client_message_event_t& message) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): xcb sends every event as bytes.
    xcb_send_event(connection, 0, root, mask, reinterpret_cast<const char*>(&message));
}

/// A value of the startup notification protocol, quoted where it must be.
QByteArray quoted(const QByteArray& value) {
    if (!value.contains(' ') && !value.contains('"') && !value.contains('\\'))
        return value;
    QByteArray escaped = value;
    escaped.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + escaped + '"';
}

void endStartupNotice(xcb_connection_t* connection, xcb_window_t root, const QByteArray& startupID) {
    // The messages must come from a window of their sender.
    const xcb_window_t sender = xcb_generate_id(connection);
    const std::uint32_t overrideRedirect = 1;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, sender, root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT,
                      &overrideRedirect);
    const QByteArray message = "remove: ID=" + quoted(startupID) + '\0';
    const xcb_atom_t first = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t next = atom(connection, "_NET_STARTUP_INFO");
    for (qsizetype offset = 0; offset < message.size(); offset += pieceSize) {
        xcb_client_message_event_t piece{};
        piece.response_type = XCB_CLIENT_MESSAGE;
        piece.format = 8;
        piece.window = sender;
        piece.type = offset == 0 ? first : next;
        std::memcpy(piece.data.data8, message.constData() + offset,
                    std::min(pieceSize, message.size() - offset));
        sendToRoot(connection, root, XCB_EVENT_MASK_PROPERTY_CHANGE, piece);
    }
    xcb_destroy_window(connection, sender);
}

/// Qt would ask with the time of the last event that it saw, which is older than the launch, so the window
/// manager or, without one, the server would keep the focus where it is.
void activateOnX11(xcb_connection_t* connection, QWindow& window, const QByteArray& startupID) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto shown = static_cast<xcb_window_t>(window.winId());
    const xcb_timestamp_t time = launchTime(startupID);
    const xcb_atom_t activeWindow = atom(connection, "_NET_ACTIVE_WINDOW");
    if (windowManagerSupports(connection, root, activeWindow)) {
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = shown;
        request.type = activeWindow;
        request.data.data32[0] = fromApplication;
        request.data.data32[1] = time;
        sendToRoot(connection, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, request);
    } else {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, shown, time);
    }
    if (!startupID.isEmpty())
        endStartupNotice(connection, root, startupID);
    xcb_flush(connection);
}

} // namespace

void bringForward(QWindow& window, const QByteArray& launcherToken) {
    if (window.windowStates().testFlag(Qt::WindowMinimized))
        window.showNormal();
    else
        window.show();
    window.raise();
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        activateOnX11(x11->connection(), window, launcherToken);
        return;
    }
    // Where the compositor knows the protocol, Qt hands it this token with the next activation.
    if (!launcherToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", launcherToken);
    window.requestActivate();
}

} // namespace pebblenix
