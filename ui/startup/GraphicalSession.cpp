#include "GraphicalSession.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace quorvel::ui {
namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

// The guard's state: one guard at a time, on the main thread before the event loop.
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

void HoldOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt ends with a fatal message when no platform plugin could start.
    if (type == QtFatalMsg) ExitForMissingDisplay();
    heldMessages.push_back({type, context.category ? context.category : "", text});
}

bool Unset(const char* name) {
    return qEnvironmentVariableIsEmpty(name);
}

}  // namespace

bool NoDisplayNamed() {
    return Unset("DISPLAY") && Unset("WAYLAND_DISPLAY") && Unset("QT_QPA_PLATFORM");
}

void ExitForMissingDisplay() {
    std::fputs(kNoDisplayMessage, stderr);
    std::fflush(stderr);
    // Qt is half set up here; nothing of it is to be torn down.
    std::_Exit(kExitNoDisplay);
}

DisplayFailureGuard::DisplayFailureGuard() {
    previousHandler = qInstallMessageHandler(HoldOrExit);
}

DisplayFailureGuard::~DisplayFailureGuard() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}

}  // namespace quorvel::ui
