#ifndef WIDGETSTATE_H
#define WIDGETSTATE_H

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

// The widget states that style-sheet rules test, as the rows of the look tables name them.
enum WidgetState { Normal = 0, Hover = 1, Pressed = 2, Disabled = 4, Checked = 8 };

// Puts @p widget into @p state as a user would: only buttons can be checked or pressed.
inline void applyWidgetState(QWidget *widget, int state)
{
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
