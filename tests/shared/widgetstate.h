// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef WIDGETSTATE_H
#define WIDGETSTATE_H

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QString>
#include <QStringList>
#include <QWidget>

// The widget states that style-sheet rules test, as the rows of the look tables name them.
enum WidgetState {
    Normal = 0,
    Hover = 1,
    Pressed = 2,
    Disabled = 4,
    Checked = 8,
    Focus = 16,
    Open = 32, // a combo box with its pop-up list shown
    Full = 64, // a progress bar or slider at its maximum
};

// "normal", or the states of @p state in a fixed order, e.g. "checked hover".
inline QString stateName(int state)
{
    static const QList<QPair<int, const char *>> names {
        {Checked, "checked"}, {Disabled, "disabled"}, {Hover, "hover"}, {Focus, "focus"},
        {Pressed, "pressed"}, {Open, "open"},         {Full, "full"}};
    QStringList parts;
    for (const auto &name : names) {
        if (state & name.first)
            parts << QLatin1String(name.second);
    }
    return parts.isEmpty() ? QStringLiteral("normal") : parts.join(QLatin1Char(' '));
}

// The name of a table row that probes @p subject in @p state, e.g. "TitleBarView hover".
inline QByteArray rowName(const QString &subject, int state)
{
    return (subject + QLatin1Char(' ') + stateName(state)).toUtf8();
}

// The same for a widget of @p type with the style name @p style (none when empty), e.g.
// "QPushButton_NormalGreenBg QPushButton pressed".
inline QByteArray rowName(const QString &style, const QString &type, int state)
{
    return rowName(style.isEmpty() ? type : style + QLatin1Char(' ') + type, state);
}

// Puts @p widget into @p state as a user would: only buttons can be checked or pressed. Focus,
// an open pop-up and a full range are left to the tests that need them.
inline void applyWidgetState(QWidget *widget, int state)
{
    if (state & (Focus | Open | Full))
        qFatal("focus, open and full states are put by the test itself");
    auto *button = qobject_cast<QAbstractButton *>(widget);
    if ((state & (Checked | Pressed)) && !button)
        qFatal("only buttons can be checked or pressed here");
    if (state & Checked) {
        button->setCheckable(true);
        button->setChecked(true);
    }
    if (state & Disabled)
        widget->setEnabled(false);
    if (state & Pressed)
        button->setDown(true);
    if (state & Hover) {
        // What entering the widget does; a button also tracks whether the pointer is over the
        // button itself, from mouse moves.
        widget->ensurePolished();
        widget->setAttribute(Qt::WA_UnderMouse, true);
        const QPointF centre = QRectF(widget->rect()).center();
        QMouseEvent move(QEvent::MouseMove, centre, widget->mapToGlobal(centre.toPoint()),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    }
}

#endif // WIDGETSTATE_H
