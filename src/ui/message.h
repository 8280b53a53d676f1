#pragma once

#include <QString>

#include <functional>

namespace brolvax::ui {

// Every modal message of the program: title "Brolvax", the text, one OK
// button; returns when the user has pressed OK.
void showMessage(const QString& text);

using MessageHandler = std::function<void(const QString&)>;

// Use only for testing: routes every message to the handler instead of the
// modal box. An empty handler restores the real box.
void setMessageHandlerForTesting(MessageHandler handler);

}  // namespace brolvax::ui
