#pragma once

#include <QString>

#include <functional>

namespace brolvax::ui {

// What a message tells: a success or a plain fact, or a failure or refusal
// (a file that could not be read or written, a count the program will not
// take). A warning shows the warning icon, so it cannot pass for a success.
enum class MessageKind { Information, Warning };

// Every modal message of the program: title "Brolvax", the text, one OK
// button; returns when the user has pressed OK. A screen reader reads the
// description, when there is one, with the text: what the window behind the
// message now shows.
void showMessage(const QString& text, MessageKind kind, const QString& description = QString());

using MessageHandler = std::function<void(const QString& text, MessageKind kind, const QString& description)>;

// Use only for testing: routes every message to the handler instead of the
// modal box. An empty handler restores the real box.
void setMessageHandlerForTesting(MessageHandler handler);

}  // namespace brolvax::ui
