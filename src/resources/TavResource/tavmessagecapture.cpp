// SPDX-License-Identifier: LGPL-2.1-or-later
// The engine's message capture, for the programs and tests that show its messages their own way.
// A file of its own so that the library, which never captures, leaves it out of its link.
#include "tavthemeengine_p.h"

#include <cstring>

namespace TavTheme {

namespace {
MessageCapture *currentCapture = nullptr;
} // namespace

MessageCapture::MessageCapture()
    : m_outer(currentCapture)
{
    currentCapture = this;
    m_previous = qInstallMessageHandler(&MessageCapture::handle);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(m_previous);
    currentCapture = m_outer;
}

void MessageCapture::handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    MessageCapture *capture = currentCapture;
    if (!capture)
        return;
    if (context.category && std::strcmp(context.category, lcTheme().categoryName()) == 0) {
        capture->m_messages.append({type, text, QString::fromUtf8(context.file), context.line,
                                    QString::fromUtf8(context.function),
                                    QString::fromUtf8(context.category)});
        return;
    }
    // On to the handler from before the outermost capture.
    for (; capture; capture = capture->m_outer) {
        if (capture->m_previous != &MessageCapture::handle) {
            if (capture->m_previous)
                capture->m_previous(type, context, text);
            return;
        }
    }
}

} // namespace TavTheme
