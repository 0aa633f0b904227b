// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef MESSAGERECORDER_H
#define MESSAGERECORDER_H

#include "tavthemeengine_p.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// Records every message of Qt's logger, with its context, while it exists.
class MessageRecorder
{
public:
    using Message = TavTheme::MessageCapture::Message;

    MessageRecorder()
    {
        current = this;
        previous = qInstallMessageHandler(&MessageRecorder::handle);
    }
    ~MessageRecorder()
    {
        qInstallMessageHandler(previous);
        current = nullptr;
    }
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    QList<Message> messages;

    QStringList texts(QtMsgType type) const
    {
        QStringList result;
        for (const Message &message : messages) {
            if (message.type == type)
                result.append(message.text);
        }
        return result;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (current)
            current->messages.append({type, text, QString::fromUtf8(context.file), context.line,
                                      QString::fromUtf8(context.function),
                                      QString::fromUtf8(context.category)});
    }

    static inline MessageRecorder *current = nullptr;
    QtMessageHandler previous = nullptr;
};

#endif // MESSAGERECORDER_H
